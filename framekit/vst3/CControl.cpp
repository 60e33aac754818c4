#include "framekit/vst3/CControl.h"

#include "framekit/vst3/CFrame.h"

namespace FrameKit::inline Vst3 {

CControl::CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background)
    : CView(size), ControlValue(tag, GetDoubleClickTime()), listener(listener) {
    if (background) setBackgroundBitmap(background);
}

void CControl::beginEdit() {
    if (listener) listener->editStarted(*this);
    if (frame) frame->setFocusView(this);
    if (frame) frame->startParameterEdit(getTag());
}

void CControl::endEdit() {
    if (frame) frame->finishParameterEdit(getTag());
    if (listener) listener->editEnded(*this);
}

bool CControl::checkDefaultValue(int32_t buttons) {
    if (buttons != (kLeftButton | kControlKey)) return false;
    beginEdit();
    setValue(getDefaultValue());
    if (listener && needsRedraw()) listener->valueChanged(*this);
    endEdit();
    return true;
}

void CControl::setNeedsRedraw(bool state) {
    CView::setNeedsRedraw(state);
    setValueOnScreen(!state);
}

}  // namespace FrameKit::inline Vst3
