#include "framework/gui/controls/JTextEdit.h"

#include "framework/graphics/JCanvas.h"
#include "framework/gui/JEditorWrapper.h"

namespace {

using TextBuffer = char[kMaxTextLength + 1];

}  // namespace

JTextEdit::JTextEdit(JPaneHost* editor, const JRect& rect, int32_t tag) : JControl(editor, rect, tag) {
    if (JEditorWrapper* binding = getEditor()->getEditorWrapper()) backEnd = binding->createTextEditImp();
    if (backEnd) backEnd->setOwner(this);
}

void JTextEdit::setText(const char* newText) {
    const JText previous = std::exchange(text, JText(newText));
    if (getShownText() != previous.c_str()) setDirty(true);
}

void JTextEdit::updateTextFromValue() {
    TextBuffer shown;
    getText(shown, kMaxTextLength);
    formatNormalizedValue(getValue(), shown, kMaxTextLength);
    setText(shown);
}

void JTextEdit::formatPlainText(float plain, char* out, int32_t maxLen) const {
    if (formatHook) {
        formatWith(formatHook, plain, out, maxLen);
    } else {
        formatPlainValue(plain, out, maxLen);
    }
}

void JTextEdit::formatNormalizedText(float normalized, char* out, int32_t maxLen) const {
    formatPlainText(normalizedToPlain(normalized), out, maxLen);
}

bool JTextEdit::isTextValid(char* typed) const {
    return analyzer ? analyzer->isValid(typed) : JTextAnalyzerReal().isValid(typed);
}

float JTextEdit::valueFromText(const char* typed) const {
    return analyzer ? analyzer->parse(typed) : JTextAnalyzerReal().parse(typed);
}

void JTextEdit::draw(JCanvas& canvas, uint32_t flags) {
    if (!isEditing()) {
        updateTextFromValue();
        JControl::draw(canvas, flags);
        return;
    }
    if (isVisible()) {
        const JCanvasStateSt canvasState(canvas);
        canvas.setClipRect(getDrawRect());
        if (isEnabled()) {
            backEnd->drawEnabledWhileEditing(canvas, flags);
        } else {
            backEnd->drawDisabledWhileEditing(canvas, flags);
        }
    }
    setDirty(false);
}

bool JTextEdit::opensField(const JMouseInput& mouse) const {
    return hasFlag(editMode, JEditMode::kType) && mouse.has(JMouseButtons::kDoubleClick);
}

bool JTextEdit::onBeginModal(const JMouseInput& mouse) {
    if (!backEnd || !opensField(mouse)) return false;
    TextBuffer offered;
    getText(offered, kMaxTextLength);
    formatNormalizedText(getValue(), offered, kMaxTextLength);
    backEnd->setText(offered);
    setDirty(true);
    return backEnd->beginEdit(mouse);
}

bool JTextEdit::onEndModal(bool commit) {
    // Closing the field moves the focus, which can bring the editor here a second time; and without an open field
    // there is only the text of an earlier edit to commit.
    if (!isEditing()) return false;
    const bool result = backEnd->endEdit(commit);
    if (commit) commitTypedText();
    getEditor()->invalidate(true);
    return result;
}

void JTextEdit::commitTypedText() {
    TextBuffer typed;
    backEnd->getText(typed, kMaxTextLength);
    if (isTextValid(typed)) request(plainToNormalized(valueFromText(typed)));
}

bool JTextEdit::onMouseDown(const JMouseInput& mouse) {
    if (isEditing()) return backEnd->onMouseDown(mouse);
    if (!hasFlag(editMode, JEditMode::kDrag) || opensField(mouse)) return false;
    fine = isFineMode(mouse.modifiers);
    travel = {getValue()};
    pointer.press(mouse);
    pointer.hide(mouse);
    return onMouseDrag(mouse);
}

bool JTextEdit::onMouseDrag(const JMouseInput& mouse) {
    if (isEditing()) return backEnd->onMouseDrag(mouse);
    // With the cursor in sight no drag has begun: this press opened a field that has since been closed.
    if (!mouse.has(JMouseButtons::kPrimary) || !pointer.isHidden()) return onMouseUp(mouse);
    if (isFineMode(mouse.modifiers) != fine) {
        fine = !fine;
        travel = {getValue()};
    }
    requestChange(dragValue(mouse));
    pointer.follow(mouse);
    return true;
}

float JTextEdit::dragValue(const JMouseInput& mouse) {
    const int32_t rise = -pointer.movement(mouse).y;
    if (rise == 0) return getValue();
    travel.distance += rise;
    const float scale = dragSensitivity * dragSpeed(fine);
    return travel.stopAtLimits(offsetValue(travel.startValue, travel.distance, scale), travel.distance);
}

bool JTextEdit::onMouseUp(const JMouseInput& mouse) {
    if (isEditing()) return backEnd->onMouseUp(mouse);
    pointer.release(mouse);
    return false;
}

void JTextEdit::onMouseMove(const JMouseInput& mouse) {
    if (backEnd) backEnd->onMouseMove(mouse);
}

bool JTextEdit::onMouseWheel(const JWheelInput& wheel) { return !isEditing() && JControl::onMouseWheel(wheel); }

bool JTextEdit::onKeyDown(const JKeyInput& key) {
    return isEditing() ? backEnd->onKeyDown(key) : JControl::onKeyDown(key);
}

bool JTextEdit::onKeyRepeat(const JKeyInput& key) {
    return isEditing() ? backEnd->onKeyRepeat(key) : JControl::onKeyRepeat(key);
}

bool JTextEdit::onKeyUp(const JKeyInput& key) { return isEditing() && backEnd->onKeyUp(key); }
