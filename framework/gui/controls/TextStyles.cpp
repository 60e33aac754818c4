/*
 * Fills text styles and draws text with them, either in a font of the canvas or glyph by glyph
 * from a bitmap. Both bitmap fonts share one loop, which aligns the text as a whole and then
 * copies one cell for each byte; they differ only in the function that finds the cell. A style of
 * kind none draws nothing.
 */
#include "framework/gui/controls/TextStyles.h"

#include "framework/core/Containers.h"
#include "framework/graphics/JCanvas.h"

namespace {

constexpr int32_t kAsciiGlyphsPerColumn = 16;

/// Where something `size` long begins between `low` and `high`.
int32_t alignedStart(int32_t low, int32_t high, int32_t size, bool atLow, bool centred) {
    // The low side wins when both bits are set.
    if (atLow) return low;
    // Between 10 and 110, a size of 40 starts at 40 when centred and at 70 otherwise. A size of
    // 140 starts at -10 or -30, before the low edge.
    return centred ? (low + high - size) / 2 : high - size;
}

/// `cellOf` answers a character's column and row in the sheet.
template <typename CellOf>
void drawGlyphs(JCanvas& canvas, const JRect& rect, std::string_view text, const JGlyphSheet& sheet, CellOf cellOf) {
    if (sheet.kind != JGlyphSheet::Kind::kFont || !sheet.bitmap) return;
    using enum JTextAlignment;
    const int32_t width = sheet.glyphWidth;
    const int32_t height = sheet.glyphHeight;
    const auto aligned = [&](JTextAlignment bit) { return hasFlag(sheet.alignment, bit); };

    // Every byte takes one full glyph width, so a character of several bytes takes several cells.
    JPoint at{alignedStart(rect.left, rect.right, countOf(text) * width, aligned(kLeft), aligned(kCentre)),
              alignedStart(rect.top, rect.bottom, height, aligned(kTop), aligned(kVerticalCentre))};
    for (const char character : text) {
        const JPoint cell = cellOf(character);
        canvas.drawBitmap(*sheet.bitmap, JRect::fromSize(at, width, height),
                          sheet.origin + JPoint{cell.x * width, cell.y * height});
        at.x += width;
    }
}

}  // namespace

void setTextStyleSizeClass(JColour colour, JTextAlignment alignment, int32_t sizeClass, JFontStyle fontStyle,
                           JTextStyle& style) {
    // The new style is built in full before it is assigned, so the old font name and size can be
    // read here and carried over.
    style = {JTextStyle::Kind::kSizeClass, colour, alignment, sizeClass, style.fontName, style.fontSize, fontStyle};
}

void setTextStyleNamedFont(JColour colour, JTextAlignment alignment, const char* fontName, int32_t fontSize,
                           JFontStyle fontStyle, JTextStyle& style) {
    style = {JTextStyle::Kind::kNamed, colour, alignment, style.sizeClass, JText(fontName), fontSize, fontStyle};
}

void drawStyledText(JCanvas& canvas, uint32_t, const JRect& rect, std::string_view text, const JTextStyle& style) {
    if (style.kind == JTextStyle::Kind::kNone) return;
    // Colour and font are state of the canvas and must be set before the text is drawn.
    canvas.setColour(style.colour);
    if (style.kind == JTextStyle::Kind::kSizeClass) {
        canvas.setStandardFont(style.sizeClass, style.fontStyle);
    } else {
        canvas.setFont(style.fontName.c_str(), style.fontSize, style.fontStyle);
    }
    canvas.drawText(text, rect, style.alignment);
}

void setBitmapFont(const JBitmap* bitmap, const char* characterSet, int32_t glyphWidth, int32_t glyphHeight,
                   JTextAlignment alignment, JPoint origin, JBitmapFont& font) {
    font = {{JGlyphSheet::Kind::kFont, bitmap, glyphWidth, glyphHeight, alignment, origin}, JText(characterSet)};
}

void drawBitmapFontText(JCanvas& canvas, uint32_t, const JRect& rect, std::string_view text, const JBitmapFont& font) {
    const std::string_view characterSet = font.characterSet.c_str();
    drawGlyphs(canvas, rect, text, font, [characterSet](char character) {
        // The first match counts if a character is listed twice. In the set "0123456789", '7' is
        // row 7, which with glyphs 12 high lies 84 pixels below the origin.
        const size_t row = characterSet.find(character);
        return JPoint{0, row == std::string_view::npos ? 0 : static_cast<int32_t>(row)};
    });
}

void setAsciiFont(const JBitmap* bitmap, int32_t glyphWidth, int32_t glyphHeight, JTextAlignment alignment,
                  JPoint origin, JAsciiFont& font) {
    font = {{JGlyphSheet::Kind::kFont, bitmap, glyphWidth, glyphHeight, alignment, origin}};
}

void drawAsciiFontText(JCanvas& canvas, uint32_t, const JRect& rect, std::string_view text, const JAsciiFont& font) {
    drawGlyphs(canvas, rect, text, font, [](char character) {
        // A plain char may be signed: byte 233 would then be -23 and give a negative cell. As
        // unsigned it gives column 14, row 9.
        const int32_t byte = static_cast<unsigned char>(character);
        return JPoint{byte / kAsciiGlyphsPerColumn, byte % kAsciiGlyphsPerColumn};
    });
}
