/*
 * Turns a PNG resource into premultiplied pixels: `findPng` locates the bytes, `streamOf` copies
 * them into a COM stream, and `decode` has GDI+ read that stream. A failure at one step gives an
 * empty result that the next one passes on, so a missing or unreadable resource ends as an image
 * of 0 by 0.
 */
#include "framework/graphics/win32/JWinGDIPlusBitmapImp.h"

#include <cstddef>
#include <span>

#include "framework/graphics/win32/Handles.h"

namespace {

/// Empty when there is none. The bytes stay where they are for as long as the module is loaded.
std::span<const std::byte> findPng(HINSTANCE module, const char* name, JTextWidth textWidth) {
    const HRSRC resource = FindResourceW(module, toWide(name, textWidth).c_str(), L"PNG");
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const std::byte*>(bytes), SizeofResource(module, resource)};
}

JComPtr<IStream> streamOf(std::span<const std::byte> bytes) {
    IStream* created = nullptr;
    // TRUE makes the stream free its memory with its last reference.
    if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) return nullptr;
    JComPtr<IStream> stream(created);
    // Writing leaves the position at the end, so it goes back to the start for the decoder.
    const bool filled = SUCCEEDED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) &&
                        SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return filled ? std::move(stream) : nullptr;
}

JPixels decode(std::span<const std::byte> png) {
    const JComPtr<IStream> stream = streamOf(png);
    if (!stream) return {};
    // Declared before the decoder so that it is destroyed after it: GDI+ objects must be gone
    // before the shutdown.
    const JGdiPlusSession session;
    Gdiplus::Bitmap decoder(stream.get());
    if (decoder.GetLastStatus() != Gdiplus::Ok) return {};

    const Gdiplus::Rect all(0, 0, static_cast<INT>(decoder.GetWidth()), static_cast<INT>(decoder.GetHeight()));
    JPixels pixels(all.Width, all.Height);
    Gdiplus::BitmapData target{.Width = decoder.GetWidth(),
                               .Height = decoder.GetHeight(),
                               .Stride = JGdiPlusPixels::strideOf(pixels),
                               .PixelFormat = JGdiPlusPixels::kFormat,
                               .Scan0 = pixels.addressOf({})};
    // With a buffer supplied by the caller, `LockBits` converts straight into the memory of
    // `pixels`, so no second copy is needed.
    constexpr UINT kReadIntoTarget = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (decoder.LockBits(&all, kReadIntoTarget, JGdiPlusPixels::kFormat, &target) != Gdiplus::Ok) return {};
    decoder.UnlockBits(&target);
    return pixels;
}

}  // namespace

JWinGDIPlusBitmapImp::JWinGDIPlusBitmapImp(HINSTANCE module, const char* resourceName, JTextWidth textWidth)
    : name(resourceName), image(decode(findPng(module, resourceName, textWidth))) {}
