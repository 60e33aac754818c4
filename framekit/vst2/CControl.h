#pragma once

#include "framekit/common/ControlValue.h"
#include "framekit/vst2/CView.h"

namespace FrameKit::inline Vst2 {

class CControl;

/// Hears what the user does to a control. [ui]
class CControlListener {
public:
    virtual void valueChanged(CDrawContext*, CControl&) {}
    /// For a control to ask before it handles a click with a modifier key. Anything but 0 takes the click.
    virtual int32_t modifierClicked(CDrawContext*, CControl&, int32_t /*buttons*/) { return 0; }

protected:
    ~CControlListener() = default;
};

/// A view that shows a value, and is dirty whenever that changes. [ui]
class CControl : public CView, public ControlValue {
public:
    CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background);

    /// Keeps host and editor alive during a drag. The editor may be closed, and this control detached, afterwards.
    virtual void doIdleStuff();

    /// Bracket a change by the user, so that the host records it as one gesture on the parameter `getTag`.
    virtual void beginEdit();
    virtual void endEdit();
    /// Answers whether `buttons` is a plain control-click, which sets the default value.
    virtual bool checkDefaultValue(CDrawContext* context, int32_t buttons);

    virtual void setBackOffset(CPoint offset) { backOffset = offset; }
    virtual void copyBackOffset() { backOffset = size.topLeft(); }
    CPoint getBackOffset() const { return backOffset; }

    void draw(CDrawContext& context) override = 0;
    bool isDirty() const override { return !isValueOnScreen() || CView::isDirty(); }
    void setDirty(bool state) override;
    bool isKindOf(std::string_view name) const override { return name == "CControl" || CView::isKindOf(name); }

private:
    CControlListener* listener;
    CPoint backOffset;
};

}  // namespace FrameKit::inline Vst2
