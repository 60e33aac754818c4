#include "framework/graphics/win32/JWinGDIPlusOnscreenCanvasImp.h"

#include <climits>
#include <utility>

#include "framework/graphics/win32/WindowCoordinates.h"

namespace {

/// Describes `rows` rows of `pixels`. The negative height says that the top one comes first.
BITMAPINFO formatOf(const JPixels& pixels, int32_t rows) {
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = pixels.getBounds().width(),
                          .biHeight = -rows,
                          .biPlanes = 1,
                          .biBitCount = sizeof(JPixel) * CHAR_BIT,
                          .biCompression = BI_RGB}};
}

}  // namespace

JWinGDIPlusOnscreenCanvasImp::JWinGDIPlusOnscreenCanvasImp(HWND window, JTextWidth width)
    // The context of no window would be that of the whole screen.
    : JWinGDIPlusCanvasImp(screenRectOf(window), width), windowDc(window ? GetWindowDC(window) : nullptr, {window}) {}

void JWinGDIPlusOnscreenCanvasImp::needBackdrop() {
    if (std::exchange(hasBackdrop, true)) return;
    const JRect all = surface.pixels.getBounds();
    const JUniqueGdiObject<HBITMAP> copy(CreateCompatibleBitmap(windowDc.get(), all.width(), all.height()));
    const JUniqueMemoryDc memoryDc(CreateCompatibleDC(windowDc.get()));
    if (all.isEmpty() || !copy || !memoryDc) return;

    const HGDIOBJ original = SelectObject(memoryDc.get(), copy.get());
    BitBlt(memoryDc.get(), 0, 0, all.width(), all.height(), windowDc.get(), 0, 0, SRCCOPY);
    SelectObject(memoryDc.get(), original);

    BITMAPINFO format = formatOf(surface.pixels, all.height());
    GetDIBits(memoryDc.get(), copy.get(), 0, all.height(), surface.pixels.addressOf({}), &format, DIB_RGB_COLORS);
    surface.pixels.makeOpaque();
}

void JWinGDIPlusOnscreenCanvasImp::changed(const JRect& rect) {
    if (rect.isEmpty()) return;
    const BITMAPINFO format = formatOf(surface.pixels, rect.height());
    SetDIBitsToDevice(windowDc.get(), rect.left, rect.top, rect.width(), rect.height(), rect.left, 0, 0, rect.height(),
                      surface.pixels.addressOf({0, rect.top}), &format, DIB_RGB_COLORS);
}
