/*
 * Holds the background of a control as one record per look and paints the record that a look
 * selects. The bitmap and colour setters go through the free functions, which change a record in
 * place; drawEnabled and drawDisabled go through drawBackground, which indexes `looks`. The free
 * functions need no JDrawBack, so a record kept elsewhere can be filled and painted in the same
 * way.
 */
#pragma once

#include <cstdint>

#include "framework/core/JColour.h"
#include "framework/graphics/Geometry.h"
#include "framework/gui/controls/JLook.h"

class JBitmap;
class JCanvas;

// The kind decides which fields count: `bitmap` and `source` for kBitmap, `colour` for both colour
// kinds, and `alpha` for kColourAlpha alone.
struct JBackgroundStyle {
    enum class Kind : uint32_t { kNone, kBitmap, kColour, kColourAlpha };

    Kind kind = Kind::kNone;
    // Must stay alive for as long as the record may be drawn.
    const JBitmap* bitmap = nullptr;
    JPoint source;  ///< Top-left corner of the part of the bitmap that is drawn.
    JColour colour;
    // Starts at 0, so a fresh record that is only switched to kColourAlpha fills with alpha 0
    // until an alpha is set.
    uint8_t alpha = 0;
};

void setBackgroundBitmap(const JBitmap* bitmap, JPoint source, JBackgroundStyle& style);
void setBackgroundColour(JColour colour, JBackgroundStyle& style);
void setBackgroundColourAlpha(JColour colour, uint8_t alpha, JBackgroundStyle& style);
void drawBackgroundStyle(JCanvas& canvas, uint32_t flags, const JRect& rect, const JBackgroundStyle& style);

/// Draws a background: part of a bitmap, a solid colour or a translucent one.
class JDrawBack : public JDrawMixIn<JBackgroundStyle> {
public:
    void setEnabledBitmap(const JBitmap* bitmap, JPoint source) { setBackgroundBitmap(bitmap, source, looks.enabled); }
    void setDisabledBitmap(const JBitmap* bitmap, JPoint source) {
        setBackgroundBitmap(bitmap, source, looks.disabled);
    }
    void setEnabledColour(JColour colour) { setBackgroundColour(colour, looks.enabled); }
    void setDisabledColour(JColour colour) { setBackgroundColour(colour, looks.disabled); }
    void setEnabledColourAlpha(JColour colour, uint8_t alpha) {
        setBackgroundColourAlpha(colour, alpha, looks.enabled);
    }
    void setDisabledColourAlpha(JColour colour, uint8_t alpha) {
        setBackgroundColourAlpha(colour, alpha, looks.disabled);
    }

    // Replaces the whole record, including the fields that its kind doesn't read.
    void setEnabledStyle(const JBackgroundStyle& style) { looks.enabled = style; }
    void setDisabledStyle(const JBackgroundStyle& style) { looks.disabled = style; }
    const JBackgroundStyle& getEnabledStyle() const { return looks.enabled; }
    const JBackgroundStyle& getDisabledStyle() const { return looks.disabled; }

    // Takes up the bitmap and source that the record already has. After setEnabledBitmap and then
    // setEnabledColour, this call shows the bitmap again.
    void setEnabledKindBitmap() { looks.enabled.kind = Kind::kBitmap; }
    void setDisabledKindBitmap() { looks.disabled.kind = Kind::kBitmap; }
    void setEnabledKindColour() { looks.enabled.kind = Kind::kColour; }
    void setDisabledKindColour() { looks.disabled.kind = Kind::kColour; }
    void setEnabledKindColourAlpha() { looks.enabled.kind = Kind::kColourAlpha; }
    void setDisabledKindColourAlpha() { looks.disabled.kind = Kind::kColourAlpha; }

    void drawBackground(JLook look, JCanvas& canvas, uint32_t flags, const JRect& rect) const {
        drawBackgroundStyle(canvas, flags, rect, looks[look]);
    }
    void drawEnabled(JCanvas& canvas, uint32_t flags, const JRect& rect) const {
        drawBackground(JLook::kEnabled, canvas, flags, rect);
    }
    void drawDisabled(JCanvas& canvas, uint32_t flags, const JRect& rect) const {
        drawBackground(JLook::kDisabled, canvas, flags, rect);
    }
};
