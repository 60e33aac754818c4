/*
 * Takes pictures from the screen or an image file and writes them as PNG, through GDI for the
 * screen and GDI+ for files. Both ways in end with 32-bit rows from the top and the alpha byte
 * forced to opaque, so pictures from either source can be compared pixel by pixel.
 */
#include "host/win32/Picture.h"

#include <stdexcept>

#include "framework/graphics/win32/GdiPlus.h"
#include "framework/graphics/win32/Handles.h"
#include "framework/graphics/win32/JGdiPlusSession.h"

namespace host {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr uint32_t kOpaque = 0xFF000000;
constexpr int32_t kBytesPerPixel = sizeof(uint32_t);

Picture pictureOf(Gdiplus::Bitmap& bitmap) {
    const Size size{static_cast<int32_t>(bitmap.GetWidth()), static_cast<int32_t>(bitmap.GetHeight())};
    Picture picture{size, std::vector<uint32_t>(size.width * size.height)};
    // With ImageLockModeUserInputBuf, LockBits() converts straight into this buffer, so the pixels
    // are in place once it is unlocked.
    Gdiplus::BitmapData rows{.Stride = size.width * kBytesPerPixel, .Scan0 = picture.pixels.data()};
    const Gdiplus::Rect whole(0, 0, size.width, size.height);
    const UINT intoOurRows = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (bitmap.LockBits(&whole, intoOurRows, PixelFormat32bppARGB, &rows) != Gdiplus::Ok) {
        throw std::runtime_error("a picture cannot be read");
    }
    bitmap.UnlockBits(&rows);
    for (uint32_t& pixel : picture.pixels) pixel |= kOpaque;
    return picture;
}

}  // namespace

Picture Picture::ofScreen(const RECT& area) {
    const Size size{area.right - area.left, area.bottom - area.top};
    const JUniqueWindowDc screen{GetDC(nullptr)};
    const JUniqueMemoryDc copy{CreateCompatibleDC(screen.get())};
    // The negative height puts the top row first; a positive one would store the picture upside
    // down.
    const BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 8 * kBytesPerPixel}};
    void* bits = nullptr;
    const JUniqueGdiObject<HBITMAP> bitmap{CreateDIBSection(copy.get(), &topDown, DIB_RGB_COLORS, &bits, nullptr, 0)};

    const HGDIOBJ previous = SelectObject(copy.get(), bitmap.get());
    const bool copied =
        bits && BitBlt(copy.get(), 0, 0, size.width, size.height, screen.get(), area.left, area.top, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, and `bitmap` is
    // destroyed before `copy`.
    SelectObject(copy.get(), previous);
    if (!copied) throw std::runtime_error("the screen cannot be read");
    // GDI may still hold drawing calls back, so they must be finished before the bits are read
    // directly.
    GdiFlush();

    const auto* const first = static_cast<const uint32_t*>(bits);
    Picture picture{size, {first, first + size.width * size.height}};
    // BitBlt() gives no meaningful alpha in the top byte.
    for (uint32_t& pixel : picture.pixels) pixel |= kOpaque;
    return picture;
}

Picture Picture::load(const std::filesystem::path& file) {
    const JGdiPlusSession gdiPlus;
    // A file that cannot be read raises nothing here; LockBits() then fails in pictureOf(), which
    // throws.
    Gdiplus::Bitmap bitmap(file.c_str());
    return pictureOf(bitmap);
}

void Picture::saveAsPng(const std::filesystem::path& file) const {
    const JGdiPlusSession gdiPlus;
    // The bitmap works on this buffer without copying it and wants it writable, so it gets a copy,
    // declared first in order to outlive it.
    std::vector<uint32_t> rows = pixels;
    Gdiplus::Bitmap bitmap(size.width, size.height, size.width * kBytesPerPixel, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(rows.data()));
    if (bitmap.Save(file.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace host
