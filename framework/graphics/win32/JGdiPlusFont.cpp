#include "framework/graphics/win32/JGdiPlusFont.h"

#include <cmath>

namespace {

using Gdiplus::REAL;

INT gdiPlusStyle(JFontStyle style) {
    return (hasFlag(style, JFontStyle::kBold) ? Gdiplus::FontStyleBold : 0) |
           (hasFlag(style, JFontStyle::kItalic) ? Gdiplus::FontStyleItalic : 0) |
           (hasFlag(style, JFontStyle::kUnderline) ? Gdiplus::FontStyleUnderline : 0);
}

/// The GDI+ objects for one measurement or one drawing.
struct Face {
    explicit Face(const JGdiPlusFont& choice)
        : size(static_cast<REAL>(choice.size)),
          style(gdiPlusStyle(choice.style)),
          family(choice.familyName.c_str()),
          font(&family, size, style, Gdiplus::UnitPixel) {}

    /// The width is rounded up, so that text laid out in this box is not broken.
    Gdiplus::RectF measure(const Gdiplus::Graphics& graphics, const std::wstring& text) const {
        Gdiplus::RectF box;
        graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::RectF(), &format, &box);
        box.Width = std::ceil(box.Width);
        return box;
    }

    /// The ascent and the descent, each with half a pixel to spare.
    REAL cellHeight() const {
        const auto designUnits = static_cast<REAL>(family.GetCellAscent(style) + family.GetCellDescent(style));
        return designUnits * size / family.GetEmHeight(style) + 1.0f;
    }

    REAL size;
    INT style;
    Gdiplus::FontFamily family;
    Gdiplus::Font font;
    Gdiplus::StringFormat format;
};

/// `start` or `end` by the alignment's bits for one axis, of which the lowest counts; else midway between them.
REAL aligned(JTextAlignment alignment, JTextAlignment toStart, JTextAlignment toCentre, JTextAlignment toEnd,
             REAL start, REAL end) {
    if (hasFlag(alignment, toStart)) return start;
    return hasFlag(alignment, toEnd) && !hasFlag(alignment, toCentre) ? end : (start + end) / 2;
}

}  // namespace

int32_t JGdiPlusFont::widthOf(const Gdiplus::Graphics& graphics, const std::wstring& text) const {
    return static_cast<int32_t>(Face(*this).measure(graphics, text).Width);
}

void JGdiPlusFont::draw(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, const std::wstring& text,
                        const JRect& rect, JTextAlignment alignment) const {
    using enum JTextAlignment;
    Face face(*this);
    if (!face.font.IsAvailable()) return;

    Gdiplus::RectF box = face.measure(graphics, text);
    box.X = aligned(alignment, kLeft, kCentre, kRight, static_cast<REAL>(rect.left),
                    static_cast<REAL>(rect.right) - box.Width);
    box.Y = aligned(alignment, kTop, kVerticalCentre, kBottom, static_cast<REAL>(rect.top + size) - face.cellHeight(),
                    static_cast<REAL>(rect.bottom - size));
    if (!hasFlag(alignment, kLeft) && hasFlag(alignment, kCentre | kRight)) {
        face.format.SetAlignment(hasFlag(alignment, kCentre) ? Gdiplus::StringAlignmentCenter
                                                             : Gdiplus::StringAlignmentFar);
    }
    graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &face.font, box, &face.format, &brush);
}
