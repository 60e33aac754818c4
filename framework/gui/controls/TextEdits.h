#pragma once

#include <cstdint>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JTextEdit.h"
#include "framework/gui/controls/TextMixIns.h"

/// A text edit that draws a background, and on it its text with one of the text mix-ins. [ui]
template <typename TextMixIn>
class JStyledTextEdit : public JBacked<JTextEdit>, public TextMixIn {
public:
    using JBacked::JBacked;

protected:
    void drawForeground(JLook look, JCanvas& canvas, uint32_t flags) override {
        TextMixIn::drawText(look, canvas, flags, getShownTextRect(), getShownText());
    }
};

class JDrawTextEdit : public JStyledTextEdit<JDrawText> {
public:
    using JStyledTextEdit::JStyledTextEdit;
};

class JFontTextEdit : public JStyledTextEdit<JDrawFont> {
public:
    using JStyledTextEdit::JStyledTextEdit;
};

class JAsciiFontTextEdit : public JStyledTextEdit<JDrawAsciiFont> {
public:
    using JStyledTextEdit::JStyledTextEdit;
};
