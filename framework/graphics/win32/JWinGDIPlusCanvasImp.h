/*
 * Keeps what a canvas remembers between calls: the surface, the drawing tools, the clip and the
 * current point. The GDI+ objects and the direct pixel operations work on the same memory, so
 * their results mix freely in the order of the calls. A derived class decides through `getBitmap`
 * whether others may draw from it, and can act before and after drawing by overriding the two
 * hooks. The offscreen canvas leaves the hooks empty and hands out its surface.
 */
#pragma once

#include <vector>

#include "framework/graphics/JCanvasImp.h"
#include "framework/graphics/win32/JGdiPlusClip.h"
#include "framework/graphics/win32/JGdiPlusFont.h"
#include "framework/graphics/win32/JGdiPlusPixels.h"
#include "framework/graphics/win32/JWinText.h"

/// A canvas on 32-bit pixels in memory. Unscaled images, filled rectangles and thin solid lines, which a panel draws
/// by the thousand, go straight to the pixels; everything else goes through GDI+.
class JWinGDIPlusCanvasImp : public JCanvasImp {
public:
    // Only the width and the height of `size` count; the new canvas has its corner at (0, 0) and
    // starts transparent.
    std::unique_ptr<JCanvasImp> createOffscreenImp(const JRect& size) const override;

    // Replaces the previous clip rather than narrowing it. The rectangle is cut to the surface
    // only when something is drawn.
    void setClipRect(const JRect& rect) override { clip = JGdiPlusClip(rect); }
    void setClipEllipse(const JRect& rect) override { clip = JGdiPlusClip::ellipse(rect); }
    void clearClip() override { setClipRect(surface.pixels.getBounds()); }
    void eraseRect(const JRect& rect) override;

    void setColour(JColour colour, uint8_t alpha) override;
    void setLineWidth(int32_t width) override;
    void setLineStyle(JLineStyle style) override;
    void moveTo(JPoint point) override { currentPoint = point; }
    void lineTo(JPoint point) override;
    void frameRect(const JRect& rect) override;
    void fillRect(const JRect& rect) override;
    void framePolygon(std::span<const JPoint> points) override;
    void fillPolygon(std::span<const JPoint> points) override;

    void setFont(std::string_view name, int32_t size, JFontStyle style) override;
    int32_t getFontSize() const override { return font.size; }
    int32_t getTextWidth(std::string_view text) override { return font.widthOf(graphics, toWide(text, textWidth)); }
    void drawText(std::string_view text, const JRect& rect, JTextAlignment alignment) override;

    void drawCanvasOpaque(JCanvasImp& source, const JRect& to, JPoint from) override;
    void drawCanvasKeyed(JCanvasImp& source, const JRect& to, JPoint from, JColour key) override;
    void drawCanvasAlpha(JCanvasImp& source, const JRect& to, JPoint from, uint8_t alpha) override;
    void drawCanvasScaled(JCanvasImp& source, const JRect& to, const JRect& from) override;
    void drawBitmapOpaque(JBitmapImp& source, const JRect& to, JPoint from) override;
    void drawBitmapKeyed(JBitmapImp& source, const JRect& to, JPoint from, JColour key) override;
    void drawBitmapAlpha(JBitmapImp& source, const JRect& to, JPoint from, uint8_t alpha) override;
    void drawBitmapScaled(JBitmapImp& source, const JRect& to, const JRect& from) override;

    Gdiplus::Graphics& getGraphics() { return graphics; }
    /// Null for a canvas that cannot be drawn from.
    virtual JGdiPlusPixels* getBitmap() = 0;

protected:
    JWinGDIPlusCanvasImp(const JRect& size, JTextWidth width);

    /// Comes before each operation that may let what is already there show through.
    virtual void needBackdrop() {}
    /// Comes after each operation. `rect` lies inside the surface and may be empty.
    virtual void changed(const JRect& /*rect*/) {}

    // Must stay ahead of the GDI+ members below. Its session has to run before they are made and
    // until they are gone, and `graphics` and `clip` are initialised from it.
    JGdiPlusPixels surface;

private:
    using JPointBuffer = std::vector<Gdiplus::Point>;

    // Does not call `needBackdrop`; the caller does that first where it is needed. `draw` may be
    // given an empty piece.
    template <typename Draw>
    void drawDirectly(const JRect& rect, Draw draw);
    template <typename Draw>
    void drawThroughGdiPlus(const JGdiPlusClip& limit, Draw draw);
    // A null source draws nothing.
    void drawImage(const JGdiPlusPixels* source, const JRect& to, JPoint from, const JImageStyle& style);
    void drawImageScaled(JGdiPlusPixels* source, const JRect& to, const JRect& from);
    const Gdiplus::Point* buffered(std::span<const JPoint> points);

    JTextWidth textWidth;
    Gdiplus::Graphics graphics{&surface.bitmap};
    Gdiplus::Pen pen{Gdiplus::Color(Gdiplus::Color::Black)};
    Gdiplus::SolidBrush brush{Gdiplus::Color(Gdiplus::Color::Black)};
    // The premultiplied colour for the direct route. `setColour` must change it together with the
    // pen and the brush, or thin and thick lines would differ.
    JPixel ink = toPixel(kBlackColour, kOpaque);
    int32_t lineWidth = 1;
    JLineStyle lineStyle = JLineStyle::kSolid;
    // Set by `moveTo`, and by `lineTo` to the end of its line.
    JPoint currentPoint;
    JGdiPlusFont font;
    JGdiPlusClip clip{surface.pixels.getBounds()};
    JPointBuffer pointBuffer;
};

// Nothing needs to be told of its changes, so it only makes its surface available as a source for
// other canvases.
class JWinGDIPlusOffscreenCanvasImp final : public JWinGDIPlusCanvasImp {
public:
    JWinGDIPlusOffscreenCanvasImp(const JRect& size, JTextWidth width) : JWinGDIPlusCanvasImp(size, width) {}

    JGdiPlusPixels* getBitmap() override { return &surface; }
};
