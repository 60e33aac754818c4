/*
 * Keeps a text style for each look of a control and draws the text in the one that fits. The
 * setters fill the enabled or the disabled style; drawing later picks one by the look and hands it
 * to the function that the template was given. The two styles are independent, so setting one
 * leaves the other as it was. A style whose kind is still none draws nothing, so a look shows no
 * text until a setter has given it a kind.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/gui/controls/JLook.h"
#include "framework/gui/controls/TextStyles.h"

/// The drawing half of the three mix-ins below.
template <typename Style, void (*drawInStyle)(JCanvas&, uint32_t, const JRect&, std::string_view, const Style&)>
class JTextMixIn : public JDrawMixIn<Style> {
public:
    void drawText(JLook look, JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text) const {
        // The function is a template argument, so each mix-in is tied to its way of drawing at
        // compile time.
        drawInStyle(canvas, flags, rect, text, this->looks[look]);
    }
    void drawEnabledText(JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text) const {
        drawText(JLook::kEnabled, canvas, flags, rect, text);
    }
    void drawDisabledText(JCanvas& canvas, uint32_t flags, const JRect& rect, std::string_view text) const {
        drawText(JLook::kDisabled, canvas, flags, rect, text);
    }
};

/// Draws a text in a font of the canvas.
class JDrawText : public JTextMixIn<JTextStyle, drawStyledText> {
public:
    // Keeps the font name and size that this look already has, so that setEnabledKindNamed can go
    // back to them.
    void setEnabledTextStyle(JColour colour, JTextAlignment alignment, int32_t sizeClass, JFontStyle style) {
        setTextStyleSizeClass(colour, alignment, sizeClass, style, looks.enabled);
    }
    void setDisabledTextStyle(JColour colour, JTextAlignment alignment, int32_t sizeClass, JFontStyle style) {
        setTextStyleSizeClass(colour, alignment, sizeClass, style, looks.disabled);
    }
    void setEnabledNamedFont(JColour colour, JTextAlignment alignment, const char* name, int32_t size,
                             JFontStyle style) {
        setTextStyleNamedFont(colour, alignment, name, size, style, looks.enabled);
    }
    void setDisabledNamedFont(JColour colour, JTextAlignment alignment, const char* name, int32_t size,
                              JFontStyle style) {
        setTextStyleNamedFont(colour, alignment, name, size, style, looks.disabled);
    }

    // Replaces every field, the kind included, so a style of kind none turns the text off.
    void setEnabledTextInfo(const JTextStyle& style) { looks.enabled = style; }
    void setDisabledTextInfo(const JTextStyle& style) { looks.disabled = style; }
    const JTextStyle& getEnabledTextInfo() const { return looks.enabled; }
    const JTextStyle& getDisabledTextInfo() const { return looks.disabled; }

    // Changes the kind alone. Colour, alignment and font style serve both kinds and stay as they
    // are.
    void setEnabledKindSizeClass() { looks.enabled.kind = Kind::kSizeClass; }
    void setDisabledKindSizeClass() { looks.disabled.kind = Kind::kSizeClass; }
    // The font size is still 0 here unless setEnabledNamedFont or setEnabledTextInfo has supplied
    // one.
    void setEnabledKindNamed() { looks.enabled.kind = Kind::kNamed; }
    void setDisabledKindNamed() { looks.disabled.kind = Kind::kNamed; }
};

/// What the two bitmap-font mix-ins share.
template <typename Font, auto drawInFont>
class JGlyphMixIn : public JTextMixIn<Font, drawInFont> {
public:
    // The base depends on the template's parameters, so its members are found only through
    // `this->`.
    void setEnabledFontInfo(const Font& font) { this->looks.enabled = font; }
    void setDisabledFontInfo(const Font& font) { this->looks.disabled = font; }
    const Font& getEnabledFontInfo() const { return this->looks.enabled; }
    const Font& getDisabledFontInfo() const { return this->looks.disabled; }

    // The kind alone is not enough: without a bitmap the text is still not drawn.
    void setEnabledKindFont() { this->looks.enabled.kind = Font::Kind::kFont; }
    void setDisabledKindFont() { this->looks.disabled.kind = Font::Kind::kFont; }
};

/// Draws a text from a bitmap that holds the glyphs of a character set.
class JDrawFont : public JGlyphMixIn<JBitmapFont, drawBitmapFontText> {
public:
    // The style keeps the bitmap's address and not its pixels, so the bitmap must live for as long
    // as text is drawn with it.
    void setEnabledFont(const JBitmap* bitmap, const char* characterSet, int32_t glyphWidth, int32_t glyphHeight,
                        JTextAlignment alignment, JPoint origin) {
        setBitmapFont(bitmap, characterSet, glyphWidth, glyphHeight, alignment, origin, looks.enabled);
    }
    void setDisabledFont(const JBitmap* bitmap, const char* characterSet, int32_t glyphWidth, int32_t glyphHeight,
                         JTextAlignment alignment, JPoint origin) {
        setBitmapFont(bitmap, characterSet, glyphWidth, glyphHeight, alignment, origin, looks.disabled);
    }
};

/// Draws a text from a bitmap that holds a glyph for every byte.
class JDrawAsciiFont : public JGlyphMixIn<JAsciiFont, drawAsciiFontText> {
public:
    // Needs no character set, because a byte's own value finds its glyph.
    void setEnabledFont(const JBitmap* bitmap, int32_t width, int32_t height, JTextAlignment alignment, JPoint origin) {
        setAsciiFont(bitmap, width, height, alignment, origin, looks.enabled);
    }
    void setDisabledFont(const JBitmap* bitmap, int32_t width, int32_t height, JTextAlignment alignment,
                         JPoint origin) {
        setAsciiFont(bitmap, width, height, alignment, origin, looks.disabled);
    }
};
