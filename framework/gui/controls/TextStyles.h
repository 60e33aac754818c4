#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/JColour.h"
#include "framework/core/JText.h"
#include "framework/graphics/Geometry.h"
#include "framework/graphics/JCanvasImp.h"

class JBitmap;
class JCanvas;

// The three ways to draw a text. The bitmap fonts do not clip: a text that is too long runs out of its rectangle on the
// side opposite its alignment. Without an alignment bit for an axis they align right, or to the bottom.

/// A font of the canvas, drawn opaque.
struct JTextStyle {
    enum class Kind : uint32_t { kNone, kSizeClass, kNamed };

    Kind kind = Kind::kNone;
    JColour colour;
    JTextAlignment alignment = JTextAlignment::kNone;
    int32_t sizeClass = 0;  ///< Index into kStandardFontSizes.
    JText fontName;
    int32_t fontSize = 0;  ///< Of the named font, in pixels.
    JFontStyle fontStyle = JFontStyle::kPlain;
};

void setTextStyleSizeClass(JColour colour, JTextAlignment alignment, int32_t sizeClass, JFontStyle fontStyle,
                           JTextStyle& style);
void setTextStyleNamedFont(JColour colour, JTextAlignment alignment, const char* fontName, int32_t fontSize,
                           JFontStyle fontStyle, JTextStyle& style);
void drawStyledText(JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text, const JTextStyle& style);

/// Glyphs of one size in a bitmap.
struct JGlyphSheet {
    enum class Kind : uint32_t { kNone, kFont };

    Kind kind = Kind::kNone;
    const JBitmap* bitmap = nullptr;
    int32_t glyphWidth = 0;
    int32_t glyphHeight = 0;
    JTextAlignment alignment = JTextAlignment::kNone;
    JPoint origin;  ///< Top-left corner of the first glyph.
};

/// One column of glyphs, in the order of the character set. The first stands in for every character that is missing.
struct JBitmapFont : JGlyphSheet {
    JText characterSet;
};

void setBitmapFont(const JBitmap* bitmap, const char* characterSet, int32_t glyphWidth, int32_t glyphHeight,
                   JTextAlignment alignment, JPoint origin, JBitmapFont& font);
void drawBitmapFontText(JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text,
                        const JBitmapFont& font);

/// A glyph for every byte, in 16 columns of 16, column by column.
struct JAsciiFont : JGlyphSheet {};

void setAsciiFont(const JBitmap* bitmap, int32_t glyphWidth, int32_t glyphHeight, JTextAlignment alignment,
                  JPoint origin, JAsciiFont& font);
void drawAsciiFontText(JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text,
                       const JAsciiFont& font);
