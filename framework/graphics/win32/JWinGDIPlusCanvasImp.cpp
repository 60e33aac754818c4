/*
 * Draws on one surface by two routes: `drawDirectly` changes the pixels for each part of the clip,
 * and `drawThroughGdiPlus` runs a GDI+ call under a clip guard. Both report through `changed`
 * afterwards. The GDI+ route calls `needBackdrop` itself, while users of the direct route call it
 * first, which lets an image that hides everything beneath it skip the call. Colour and line
 * settings are kept both in the GDI+ objects and in fields of the canvas, so that each route finds
 * them.
 */
#include "framework/graphics/win32/JWinGDIPlusCanvasImp.h"

#include <utility>

#include "framework/core/Containers.h"
#include "framework/core/JText.h"
#include "framework/graphics/win32/JWinGDIPlusBitmapImp.h"

namespace {

// The cast is unchecked, so the source must be a canvas of this same back end.
JGdiPlusPixels* imageOf(JCanvasImp& canvas) { return static_cast<JWinGDIPlusCanvasImp&>(canvas).getBitmap(); }

JGdiPlusPixels* imageOf(JBitmapImp& bitmap) { return &static_cast<JWinGDIPlusBitmapImp&>(bitmap).getImage(); }

}  // namespace

JWinGDIPlusCanvasImp::JWinGDIPlusCanvasImp(const JRect& size, JTextWidth width)
    : surface(JPixels(size.width(), size.height())), textWidth(width) {
    pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
}

std::unique_ptr<JCanvasImp> JWinGDIPlusCanvasImp::createOffscreenImp(const JRect& size) const {
    return std::make_unique<JWinGDIPlusOffscreenCanvasImp>(size, textWidth);
}

/// Calls `draw` with each piece of `rect` that the clip lets through.
template <typename Draw>
void JWinGDIPlusCanvasImp::drawDirectly(const JRect& rect, Draw draw) {
    // A clip may reach beyond the surface; this cut keeps each piece inside it, as `changed`
    // promises.
    const JRect onSurface = rect.clippedTo(surface.pixels.getBounds());
    for (const JRect& part : clip.getParts()) {
        const JRect piece = part.clippedTo(onSurface);
        draw(piece);
        changed(piece);
    }
}

template <typename Draw>
void JWinGDIPlusCanvasImp::drawThroughGdiPlus(const JGdiPlusClip& limit, Draw draw) {
    needBackdrop();
    {
        // The inner block ends the guard before `changed` is called, so GDI+ has finished writing
        // by the time anyone uses the pixels.
        const JGdiPlusClipGuard guard(graphics, limit);
        draw();
    }
    changed(limit.getBounds().clippedTo(surface.pixels.getBounds()));
}

void JWinGDIPlusCanvasImp::eraseRect(const JRect& rect) {
    needBackdrop();
    drawDirectly(rect, [&](const JRect& piece) { surface.pixels.erase(piece); });
}

void JWinGDIPlusCanvasImp::setColour(JColour colour, uint8_t alpha) {
    const Gdiplus::Color argb(alpha, colour.red, colour.green, colour.blue);
    pen.SetColor(argb);
    brush.SetColor(argb);
    // GDI+ takes the colour and the alpha apart, whereas the direct route needs them multiplied.
    ink = toPixel(colour, alpha);
}

void JWinGDIPlusCanvasImp::setLineWidth(int32_t width) {
    lineWidth = width;
    pen.SetWidth(static_cast<Gdiplus::REAL>(width));
}

void JWinGDIPlusCanvasImp::setLineStyle(JLineStyle style) {
    lineStyle = style;
    pen.SetDashStyle(style == JLineStyle::kDashed ? Gdiplus::DashStyleDash : Gdiplus::DashStyleSolid);
}

void JWinGDIPlusCanvasImp::lineTo(JPoint point) {
    // The current point moves on whichever route is taken, so successive calls draw a connected
    // line.
    const JPoint from = std::exchange(currentPoint, point);
    if (lineWidth > 1 || lineStyle == JLineStyle::kDashed) {
        drawThroughGdiPlus(clip, [&] { graphics.DrawLine(&pen, from.x, from.y, point.x, point.y); });
    } else {
        needBackdrop();
        // Each piece gets the whole line and takes its own share. The clip does not alter which
        // pixels a line has, and the pieces do not overlap, so the shares join without gaps and no
        // translucent pixel is laid twice.
        drawDirectly(clip.getBounds(), [&](const JRect& piece) { surface.pixels.drawLine(from, point, ink, piece); });
    }
}

void JWinGDIPlusCanvasImp::frameRect(const JRect& rect) {
    if (rect.isEmpty()) return;
    // GDI+ draws the far edges at left + width and top + height, hence the 1 taken off: with a
    // thin pen, a rectangle from 5 to 15 has its edges in columns 5 and 14.
    drawThroughGdiPlus(clip,
                       [&] { graphics.DrawRectangle(&pen, rect.left, rect.top, rect.width() - 1, rect.height() - 1); });
}

void JWinGDIPlusCanvasImp::fillRect(const JRect& rect) {
    needBackdrop();
    drawDirectly(rect, [&](const JRect& piece) { surface.pixels.fill(piece, ink); });
}

const Gdiplus::Point* JWinGDIPlusCanvasImp::buffered(std::span<const JPoint> points) {
    // Clearing keeps the memory for the next polygon. The pointer returned holds only until the
    // next call.
    pointBuffer.clear();
    for (const JPoint point : points) pointBuffer.emplace_back(point.x, point.y);
    return pointBuffer.data();
}

void JWinGDIPlusCanvasImp::framePolygon(std::span<const JPoint> points) {
    drawThroughGdiPlus(clip, [&] { graphics.DrawPolygon(&pen, buffered(points), countOf(points)); });
}

void JWinGDIPlusCanvasImp::fillPolygon(std::span<const JPoint> points) {
    drawThroughGdiPlus(
        clip, [&] { graphics.FillPolygon(&brush, buffered(points), countOf(points), Gdiplus::FillModeAlternate); });
}

void JWinGDIPlusCanvasImp::setFont(std::string_view name, int32_t size, JFontStyle style) {
    font = {toWide(name, textWidth).substr(0, kMaxTextLength), size, style};
}

void JWinGDIPlusCanvasImp::drawText(std::string_view text, const JRect& rect, JTextAlignment alignment) {
    // The text is held to `rect`, not to the canvas's own clip.
    drawThroughGdiPlus(JGdiPlusClip(rect),
                       [&] { font.draw(graphics, brush, toWide(text, textWidth), rect, alignment); });
}

void JWinGDIPlusCanvasImp::drawImage(const JGdiPlusPixels* source, const JRect& to, JPoint from,
                                     const JImageStyle& style) {
    if (!source) return;
    // `isOpaque` is also false when the area reaches outside the source, where the old content
    // would stay visible.
    const bool hidesAll = !style.key && style.alpha == kOpaque && source->pixels.isOpaque(to.movedTo(from));
    if (!hidesAll) needBackdrop();
    // The source is placed so that its pixel `from` lands on the corner of `to`: for (50, 20) and
    // (10, 0), its own corner goes to (40, 20).
    drawDirectly(
        to, [&](const JRect& piece) { surface.pixels.drawImage(source->pixels, to.topLeft() - from, style, piece); });
}

void JWinGDIPlusCanvasImp::drawImageScaled(JGdiPlusPixels* source, const JRect& to, const JRect& from) {
    if (!source) return;
    drawThroughGdiPlus(clip, [&] {
        graphics.DrawImage(&source->bitmap, toGdiPlus(to), from.left, from.top, from.width(), from.height(),
                           Gdiplus::UnitPixel);
    });
}

// The default style has no key and full alpha, but the source's own alpha still counts, so its
// transparent pixels leave what is there.
void JWinGDIPlusCanvasImp::drawCanvasOpaque(JCanvasImp& source, const JRect& to, JPoint from) {
    drawImage(imageOf(source), to, from, {});
}

void JWinGDIPlusCanvasImp::drawCanvasKeyed(JCanvasImp& source, const JRect& to, JPoint from, JColour key) {
    drawImage(imageOf(source), to, from, {.key = key});
}

void JWinGDIPlusCanvasImp::drawCanvasAlpha(JCanvasImp& source, const JRect& to, JPoint from, uint8_t alpha) {
    drawImage(imageOf(source), to, from, {.alpha = alpha});
}

void JWinGDIPlusCanvasImp::drawCanvasScaled(JCanvasImp& source, const JRect& to, const JRect& from) {
    drawImageScaled(imageOf(source), to, from);
}

void JWinGDIPlusCanvasImp::drawBitmapOpaque(JBitmapImp& source, const JRect& to, JPoint from) {
    drawImage(imageOf(source), to, from, {});
}

void JWinGDIPlusCanvasImp::drawBitmapKeyed(JBitmapImp& source, const JRect& to, JPoint from, JColour key) {
    drawImage(imageOf(source), to, from, {.key = key});
}

void JWinGDIPlusCanvasImp::drawBitmapAlpha(JBitmapImp& source, const JRect& to, JPoint from, uint8_t alpha) {
    drawImage(imageOf(source), to, from, {.alpha = alpha});
}

void JWinGDIPlusCanvasImp::drawBitmapScaled(JBitmapImp& source, const JRect& to, const JRect& from) {
    drawImageScaled(imageOf(source), to, from);
}
