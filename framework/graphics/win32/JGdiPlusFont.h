#pragma once

#include <cstdint>
#include <string>

#include "framework/graphics/JCanvasImp.h"
#include "framework/graphics/win32/GdiPlus.h"

/// A canvas's choice of font. Text in a family that the system lacks measures 0 and is not drawn.
struct JGdiPlusFont {
    int32_t widthOf(const Gdiplus::Graphics& graphics, const std::wstring& text) const;
    void draw(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, const std::wstring& text, const JRect& rect,
              JTextAlignment alignment) const;

    std::wstring familyName{kStandardFontName.begin(), kStandardFontName.end()};
    int32_t size = 12;  ///< In pixels.
    JFontStyle style = JFontStyle::kPlain;
};
