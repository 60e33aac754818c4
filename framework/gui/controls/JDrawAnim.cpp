/*
 * Fills in film strip descriptions and draws one frame by finding its top-left corner in the
 * bitmap. A strip without a bitmap, or of kind kNone, draws nothing.
 */
#include "framework/gui/controls/JDrawAnim.h"

#include <algorithm>

#include "framework/graphics/JCanvas.h"

using Kind = JFilmStrip::Kind;

void setFilmStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin, JFilmStrip& strip) {
    // The old frame width is kept, so a later switch to the scaled kind finds it again.
    strip = {Kind::kStrip, bitmap, frameCount, strip.frameWidth, frameHeight, origin};
}

void setScaledFilmStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameWidth, int32_t frameHeight,
                        JPoint origin, JFilmStrip& strip) {
    strip = {Kind::kScaled, bitmap, frameCount, frameWidth, frameHeight, origin};
}

void drawFilmStripFrame(JCanvas& canvas, uint32_t, const JRect& rect, int32_t frame, const JFilmStrip& strip) {
    if (!strip.bitmap) return;
    const int32_t width = strip.frameWidth != 0 ? strip.frameWidth : rect.width();
    const int32_t height = strip.frameHeight != 0 ? strip.frameHeight : rect.height();
    // Never below 0, so the clamp has valid bounds for an empty strip. With 5 frames of height 40,
    // frame 7 becomes frame 4, 160 pixels below the origin.
    const int32_t lastFrame = std::max(strip.frameCount - 1, 0);
    const JPoint source = strip.origin + JPoint{0, std::clamp(frame, 0, lastFrame) * height};

    if (strip.kind == Kind::kStrip) {
        canvas.drawBitmap(*strip.bitmap, rect, source);
    } else if (strip.kind == Kind::kScaled) {
        canvas.drawBitmapScaled(*strip.bitmap, rect, JRect::fromSize(source, width, height));
    }
}
