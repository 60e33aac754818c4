#pragma once

#include <utility>

#include "framework/graphics/JPixels.h"
#include "framework/graphics/win32/GdiPlus.h"
#include "framework/graphics/win32/JGdiPlusSession.h"

/// Pixels, and a GDI+ bitmap over the same memory.
struct JGdiPlusPixels {
    explicit JGdiPlusPixels(JPixels content)
        : pixels(std::move(content)),
          bitmap(pixels.getBounds().width(), pixels.getBounds().height(), strideOf(pixels), kFormat,
                 reinterpret_cast<BYTE*>(pixels.addressOf({}))) {}

    static constexpr Gdiplus::PixelFormat kFormat = PixelFormat32bppPARGB;
    static INT strideOf(const JPixels& image) { return image.getBounds().width() * INT{sizeof(JPixel)}; }

    /// A session of its own, because the images of a panel closed in mid-call outlive their binding's.
    JGdiPlusSession session;
    JPixels pixels;
    Gdiplus::Bitmap bitmap;
};
