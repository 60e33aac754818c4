#pragma once

#include <cstdint>

#include "framework/graphics/Geometry.h"
#include "framework/gui/controls/JLook.h"

class JBitmap;
class JCanvas;

/// Frames stacked from top to bottom in one bitmap.
struct JFilmStrip {
    /// A plain strip is copied pixel for pixel, a scaled one stretched over the target.
    enum class Kind : uint32_t { kNone, kStrip, kScaled };

    Kind kind = Kind::kNone;
    const JBitmap* bitmap = nullptr;
    int32_t frameCount = 0;
    int32_t frameWidth = 0;   ///< Of a scaled strip; 0 means that of the target.
    int32_t frameHeight = 0;  ///< 0 means that of the target.
    JPoint origin;            ///< Top-left corner of frame 0.
};

void setFilmStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin, JFilmStrip& strip);
void setScaledFilmStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameWidth, int32_t frameHeight,
                        JPoint origin, JFilmStrip& strip);
/// A frame beyond either end of the strip shows that end.
void drawFilmStripFrame(JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame, const JFilmStrip& strip);

/// Draws one frame of a film strip.
class JDrawAnim : public JDrawMixIn<JFilmStrip> {
public:
    void setEnabledStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin) {
        setFilmStrip(bitmap, frameCount, frameHeight, origin, looks.enabled);
    }
    void setDisabledStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin) {
        setFilmStrip(bitmap, frameCount, frameHeight, origin, looks.disabled);
    }
    void setEnabledScaledStrip(const JBitmap* bitmap, int32_t frameCount, int32_t width, int32_t height,
                               JPoint origin) {
        setScaledFilmStrip(bitmap, frameCount, width, height, origin, looks.enabled);
    }
    void setDisabledScaledStrip(const JBitmap* bitmap, int32_t frameCount, int32_t width, int32_t height,
                                JPoint origin) {
        setScaledFilmStrip(bitmap, frameCount, width, height, origin, looks.disabled);
    }

    void setEnabledStripInfo(const JFilmStrip& strip) { looks.enabled = strip; }
    void setDisabledStripInfo(const JFilmStrip& strip) { looks.disabled = strip; }
    const JFilmStrip& getStripInfo(JLook look) const { return looks[look]; }
    const JFilmStrip& getEnabledStripInfo() const { return looks.enabled; }
    const JFilmStrip& getDisabledStripInfo() const { return looks.disabled; }

    void setEnabledKindStrip() { looks.enabled.kind = Kind::kStrip; }
    void setDisabledKindStrip() { looks.disabled.kind = Kind::kStrip; }
    void setEnabledKindScaled() { looks.enabled.kind = Kind::kScaled; }
    void setDisabledKindScaled() { looks.disabled.kind = Kind::kScaled; }

    void drawFrame(JLook look, JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame) const {
        drawFilmStripFrame(canvas, flags, rect, frame, looks[look]);
    }
    void drawEnabledFrame(JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame) const {
        drawFrame(JLook::kEnabled, canvas, flags, rect, frame);
    }
    void drawDisabledFrame(JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame) const {
        drawFrame(JLook::kDisabled, canvas, flags, rect, frame);
    }
};
