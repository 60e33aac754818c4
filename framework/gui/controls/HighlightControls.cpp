/*
 * Sets how a switch and a read-out react to presses, keys and their highlight, and builds both.
 * The switch filters or rewrites the input before its JAnimOnOffButton base sees it. The read-out
 * is visible only from one highlight-on call to the next highlight-off call, once the highlight
 * has started to drive it.
 */
#include "framework/gui/controls/HighlightControls.h"

bool JHLAnimOnOffButton::onMouseDown(const JMouseInput& mouse) {
    const bool middle = mouse.has(JMouseButtons::kMiddle);
    // Only a copy with the primary button is handed on, so the base needs no rule of its own for
    // the middle one.
    return JAnimOnOffButton::onMouseDown(middle ? mouse.withButtons(JMouseButtons::kPrimary) : mouse);
}

bool JHLAnimOnOffButton::onKeyDown(const JKeyInput& key) {
    // An empty link and a linked control of another type both give null here, and the key is then
    // refused.
    const auto* field = dynamic_cast<const JHLFontTextEdit*>(linkedField.get());
    return field && (isHighlightHeld() || field->isHighlighted()) && JAnimOnOffButton::onKeyDown(key);
}

bool JHLFontTextEdit::onMouseDown(const JMouseInput& mouse) {
    // The value goes out unchanged and before the base sees the press, so listeners are told even
    // when nothing will be edited.
    request(getValue());
    return mouse.has(JMouseButtons::kPrimary | JMouseButtons::kMiddle) || JFontTextEdit::onMouseDown(mouse);
}

void JHLFontTextEdit::onHighlightOn(JHighlightOn) {
    show();
    setDirty(true);
}

void JHLFontTextEdit::onHighlightOff(JHighlightOff) {
    hide();
    setDirty(true);
}

std::unique_ptr<JHLAnimOnOffButton> createHLAnimOnOffButton(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                            const JBitmap* strip, int32_t frameCount,
                                                            int32_t frameHeight, JPoint origin, int32_t frameMode,
                                                            JToggleFlags flags) {
    auto button = std::make_unique<JHLAnimOnOffButton>(editor, rect, tag);
    // Called on the button itself, setEnabledStrip would be ambiguous between the two parts.
    JAnimOnOffButton& drawn = *button;
    drawn.setButtonFlags(flags);
    drawn.setEnabledFrameMode(frameMode);
    drawn.setEnabledStrip(strip, frameCount, frameHeight, origin);
    return button;
}

std::unique_ptr<JHLFontTextEdit> createHLFontTextEdit(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                      const JBitmap* font, const char* characterSet, int32_t glyphWidth,
                                                      int32_t glyphHeight, JTextAlignment alignment, JPoint origin,
                                                      JEditMode editMode) {
    auto field = std::make_unique<JHLFontTextEdit>(editor, rect, tag);
    field->setEditMode(editMode);
    field->setEnabledFont(font, characterSet, glyphWidth, glyphHeight, alignment, origin);
    return field;
}
