/*
 * Ties a stepped value to a pop-up list whose items and selection live in a back end. Setting the
 * value selects and checks its item; in the other direction, onBeginModal opens the list and a
 * committed onEndModal turns the selected item into a value request. With a parameter bound,
 * syncFromParameter rebuilds the items from the value names.
 */
#include "framework/gui/controls/JMatrixMenu.h"

#include "framework/core/JParameterStorageBase.h"
#include "framework/gui/JEditorWrapper.h"

namespace {

/// Keeps the items of a menu that has no window to pop up on.
class WindowlessMenuImp final : public JMatrixMenuImp {
public:
    bool popup(const JMouseInput&) override { return false; }
};

}  // namespace

JMatrixMenu::JMatrixMenu(JPaneHost* editor, const JRect& rect, int32_t tag) : JControl(editor, rect, tag) {
    if (JEditorWrapper* binding = getEditor()->getEditorWrapper()) backEnd = binding->createMatrixMenuImp();
    // Covers both an editor without a binding and a binding that returned no back end. The item
    // functions use `backEnd` without a test, so it must be set here.
    if (!backEnd) backEnd = std::make_unique<WindowlessMenuImp>();
    backEnd->setOwner(this);
}

void JMatrixMenu::setSelectedIndex(int32_t index) {
    if (index == getSelectedIndex()) return;
    backEnd->setSelectedIndex(index);
    setDirty(true);
}

void JMatrixMenu::syncFromParameter(int32_t tag) {
    const JParameterStorageBase* parameters = getBoundStorage();
    if (parameters && (tag == getTag() || tag == kAnyTag)) loadValueNames(*parameters);
    // Comes after the items are loaded, so that a value set from here on finds its item in the new
    // list.
    JControl::syncFromParameter(tag);
}

void JMatrixMenu::loadValueNames(const JParameterStorageBase& parameters) {
    const int32_t count = parameters.getValueNameCount(getTag());
    removeAllItems();
    backEnd->reserveItems(count);
    for (int32_t entry = 0; entry < count; ++entry) {
        // One byte longer than the limit passed below, to leave room for the terminator.
        char name[kMaxTextLength + 1];
        parameters.getValueName(getTag(), entry, name, kMaxTextLength);
        addItem(name);
    }
}

void JMatrixMenu::setValue(float normalized) {
    JControl::setValue(normalized);
    setSelectedIndex(getStepIndex());
    // Runs even when setSelectedIndex returned early, so the check mark is renewed although the
    // selection stayed the same.
    checkOnlyItem(getStepIndex());
}

float JMatrixMenu::offsetValue(float normalized, int32_t steps, float scale) const {
    // From no selection, the first step only leads to the item that the value already stands for.
    if (getSelectedIndex() == JMatrixMenuImp::kNoSelection && steps != 0) steps += steps > 0 ? -1 : 1;
    // Both paths use the corrected count: with nothing selected, 1 becomes 0, 3 becomes 2 and -2
    // becomes -1.
    if (getBoundStorage()) return JControl::offsetValue(normalized, steps, scale);
    return getSteps().offset(normalized, static_cast<float>(steps) * scale);
}

bool JMatrixMenu::onBeginModal(const JMouseInput& mouse) { return backEnd->popup(mouse); }

bool JMatrixMenu::onEndModal(bool commit) {
    // Called on a cancel too, and its answer is returned either way; `commit` only decides whether
    // a value is requested.
    const bool result = backEnd->popupHook(commit);
    if (commit) {
        request(getSteps().valueOf(getSelectedIndex()));
        setDirty(true);
    }
    return result;
}

void JDrawMatrixMenu::getDisplayText(char* out, int32_t maxLen) const {
    if (getBoundStorage()) {
        formatNormalizedValue(getValue(), out, maxLen);
    } else {
        getSelectedItemText(out, maxLen);
    }
}

void JDrawMatrixMenu::drawForeground(JLook look, JCanvas& canvas, uint32_t flags) {
    // Zeroed, so that it is a valid empty string even if getDisplayText writes nothing.
    char text[kMaxTextLength + 1] = {};
    getDisplayText(text, kMaxTextLength);
    drawText(look, canvas, flags, getDrawRect(), text);
}
