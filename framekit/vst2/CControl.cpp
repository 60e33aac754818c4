/*
 * Turns a user's change to a control into calls on its frame and listener. A gesture runs from
 * `beginEdit` through the new values to `endEdit`; without a frame, both do nothing.
 */
#include "framekit/vst2/CControl.h"

#include "framekit/vst2/CFrame.h"

namespace FrameKit::inline Vst2 {

CControl::CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background)
    : CView(size), ControlValue(tag, GetDoubleClickTime()), listener(listener) {
    if (background) setBackground(background);
}

void CControl::doIdleStuff() {
    if (CFrame* frame = getFrame()) frame->doIdleStuff();
}

void CControl::beginEdit() {
    // Held because taking the focus calls the old view's `onFocusOut`, which may close the editor.
    const Ref frame(getFrame());
    if (!frame) return;
    frame->setFocusView(this);
    frame->startParameterEdit(getTag());
}

void CControl::endEdit() {
    if (CFrame* frame = getFrame()) frame->finishParameterEdit(getTag());
}

bool CControl::checkDefaultValue(CDrawContext* context, int32_t buttons) {
    // An exact match, so a control-click with Shift held as well is no reset.
    if (buttons != (kLeftButton | kControlKey)) return false;
    beginEdit();
    setValue(getDefaultValue());
    if (listener && isDirty()) listener->valueChanged(context, *this);
    endEdit();
    return true;
}

void CControl::setDirty(bool state) {
    CView::setDirty(state);
    setValueOnScreen(!state);
}

}  // namespace FrameKit::inline Vst2
