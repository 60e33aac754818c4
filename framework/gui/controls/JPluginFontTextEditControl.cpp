/*
 * Ends an edit and then passes this read-out to the view's showEditedControl, provided the view is
 * still there.
 */
#include "framework/gui/controls/JPluginFontTextEditControl.h"

bool JPluginFontTextEditControl::endModal(bool commit) {
    // Must span both calls below, since `this` is used again after the edit has ended.
    const JPaneHold hold = getEditor()->holdPanes();
    const bool result = JFontTextEdit::endModal(commit);
    if (multiTextView) multiTextView->showEditedControl(this);
    return result;
}
