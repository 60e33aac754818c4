/*
 * Keeps one knob image per look and paints the one asked for into a rectangle from the caller. The
 * class knows neither the slider's value nor where the knob stands, so `knobRect` has to come with
 * each draw.
 */
#pragma once

#include <cstdint>

#include "framework/graphics/Geometry.h"
#include "framework/gui/controls/JLook.h"

class JBitmap;
class JCanvas;

struct JKnobImage {
    enum class Kind : uint32_t { kNone, kBitmap };

    Kind kind = Kind::kNone;
    const JBitmap* bitmap = nullptr;
    JPoint source;  ///< Top-left corner of the knob in the bitmap.
};

void drawKnobImage(JCanvas& canvas, uint32_t flags, const JRect& knobRect, const JKnobImage& knob);

/// Draws the knob of a slider.
class JDrawKnob : public JDrawMixIn<JKnobImage> {
public:
    // Overwrites the whole record. The braces follow the field order of JKnobImage, so a change to
    // that order must be made here too.
    void setEnabledKnob(const JBitmap* bitmap, JPoint source) { looks.enabled = {Kind::kBitmap, bitmap, source}; }
    void setDisabledKnob(const JBitmap* bitmap, JPoint source) { looks.disabled = {Kind::kBitmap, bitmap, source}; }

    void setEnabledKnobInfo(const JKnobImage& knob) { looks.enabled = knob; }
    void setDisabledKnobInfo(const JKnobImage& knob) { looks.disabled = knob; }
    const JKnobImage& getEnabledKnobInfo() const { return looks.enabled; }
    const JKnobImage& getDisabledKnobInfo() const { return looks.disabled; }

    // Changes the kind only: a record whose bitmap is still null goes on drawing nothing.
    void setEnabledKindBitmap() { looks.enabled.kind = Kind::kBitmap; }
    void setDisabledKindBitmap() { looks.disabled.kind = Kind::kBitmap; }

    void drawKnob(JLook look, JCanvas& canvas, uint32_t flags, const JRect& knobRect) const {
        drawKnobImage(canvas, flags, knobRect, looks[look]);
    }
    void drawEnabledKnob(JCanvas& canvas, uint32_t flags, const JRect& knobRect) const {
        drawKnob(JLook::kEnabled, canvas, flags, knobRect);
    }
    void drawDisabledKnob(JCanvas& canvas, uint32_t flags, const JRect& knobRect) const {
        drawKnob(JLook::kDisabled, canvas, flags, knobRect);
    }
};
