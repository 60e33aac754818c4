#pragma once

#include "framekit/common/ControlValue.h"
#include "framekit/vst3/CView.h"

namespace FrameKit::inline Vst3 {

class CControl;

/// Hears what the user does to a control. [ui]
class CControlListener {
public:
    virtual ~CControlListener() = default;

    virtual void valueChanged(CControl&) {}
    /// A click with the right button or a modifier key. True keeps it from the control.
    virtual bool modifierClicked(CControl&, int32_t /*buttons*/) { return false; }
    virtual void editStarted(CControl&) {}
    virtual void editEnded(CControl&) {}
};

/// A view that shows a value, and needs a redraw whenever that changes. [ui]
class CControl : public CView, public ControlValue {
public:
    CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background);

    CControlListener* getListener() const { return listener; }

    /// Bracket a change by the user, so that the host records it as one gesture on the parameter `getTag`.
    virtual void beginEdit();
    virtual void endEdit();
    /// Answers whether `buttons` is a plain control-click, which sets the default value.
    virtual bool checkDefaultValue(int32_t buttons);

    virtual void setLastMousePosition(CPoint point) { lastMousePosition = point; }
    virtual void rememberPosition() { lastMousePosition = size.topLeft(); }
    CPoint getLastMousePosition() const { return lastMousePosition; }

    bool needsRedraw() const override { return !isValueOnScreen() || CView::needsRedraw(); }
    void setNeedsRedraw(bool state) override;
    bool isKindOf(std::string_view name) const override { return name == "CControl" || CView::isKindOf(name); }
    Ref<CView> clone() const override { return makeRef<CControl>(*this); }

private:
    CControlListener* listener;
    CPoint lastMousePosition;
};

}  // namespace FrameKit::inline Vst3
