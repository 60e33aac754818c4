/*
 * Converts polygon and image operations from local to device coordinates and passes them to the
 * back end. A destination rectangle is shifted by this canvas's origin, while a position in a
 * source canvas is shifted by the source's own. Image calls with an empty rectangle stop before
 * `drawing()`, so they do not mark the canvas dirty.
 */
#include "framework/graphics/JCanvas.h"

#include <vector>

#include "framework/graphics/JBitmap.h"

namespace {

// Works on a copy because the span is read-only. The vector is a temporary in the callers, so the
// points are valid only until the back end's call returns.
std::vector<JPoint> pointsToDevice(const JCanvas& canvas, std::span<const JPoint> local) {
    std::vector<JPoint> device(local.begin(), local.end());
    for (JPoint& point : device) point = canvas.pointToDevice(point);
    return device;
}

}  // namespace

void JCanvas::framePolygon(std::span<const JPoint> points) { drawing().framePolygon(pointsToDevice(*this, points)); }

void JCanvas::fillPolygon(std::span<const JPoint> points) { drawing().fillPolygon(pointsToDevice(*this, points)); }

void JCanvas::drawCanvas(const JCanvas& source, const JRect& to, JPoint from) {
    if (source.isTransparentColourEnabled()) {
        drawCanvasKeyed(source, to, from, source.getTransparentColour());
    } else {
        drawCanvasOpaque(source, to, from);
    }
}

// If `source` is an offscreen canvas made for a rectangle at (40, 10), its origin is (-40, -10),
// so `from` (50, 15) reads from pixel (10, 5).
void JCanvas::drawCanvasOpaque(const JCanvas& source, const JRect& to, JPoint from) {
    if (!to.isEmpty()) drawing().drawCanvasOpaque(source.getImp(), rectToDevice(to), source.pointToDevice(from));
}

void JCanvas::drawCanvasKeyed(const JCanvas& source, const JRect& to, JPoint from, JColour key) {
    if (!to.isEmpty()) drawing().drawCanvasKeyed(source.getImp(), rectToDevice(to), source.pointToDevice(from), key);
}

void JCanvas::drawCanvasAlpha(const JCanvas& source, const JRect& to, JPoint from, uint8_t alpha) {
    if (!to.isEmpty()) drawing().drawCanvasAlpha(source.getImp(), rectToDevice(to), source.pointToDevice(from), alpha);
}

void JCanvas::drawCanvasScaled(const JCanvas& source, const JRect& to, const JRect& from) {
    if (to.isEmpty() || from.isEmpty()) return;
    drawing().drawCanvasScaled(source.getImp(), rectToDevice(to), source.rectToDevice(from));
}

void JCanvas::drawBitmap(const JBitmap& source, const JRect& to, JPoint from) {
    if (source.isTransparentColourEnabled()) {
        drawBitmapKeyed(source, to, from, source.getTransparentColour());
    } else {
        drawBitmapOpaque(source, to, from);
    }
}

// `from` goes through unchanged: a bitmap has no origin, so its coordinates are already its
// pixels.
void JCanvas::drawBitmapOpaque(const JBitmap& source, const JRect& to, JPoint from) {
    if (!to.isEmpty()) drawing().drawBitmapOpaque(source.getImp(), rectToDevice(to), from);
}

void JCanvas::drawBitmapKeyed(const JBitmap& source, const JRect& to, JPoint from, JColour key) {
    if (!to.isEmpty()) drawing().drawBitmapKeyed(source.getImp(), rectToDevice(to), from, key);
}

void JCanvas::drawBitmapAlpha(const JBitmap& source, const JRect& to, JPoint from, uint8_t alpha) {
    if (!to.isEmpty()) drawing().drawBitmapAlpha(source.getImp(), rectToDevice(to), from, alpha);
}

void JCanvas::drawBitmapScaled(const JBitmap& source, const JRect& to, const JRect& from) {
    if (!to.isEmpty() && !from.isEmpty()) drawing().drawBitmapScaled(source.getImp(), rectToDevice(to), from);
}
