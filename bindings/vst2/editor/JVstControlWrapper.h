#pragma once

#include "bindings/common/editor/JHeldKeys.h"
#include "bindings/common/editor/win32/JEditorWindow.h"
#include "framekit/vst2/CControl.h"

/// The one FrameKit control, which covers the frame and hands its input and redraws to the framework editor. [ui]
///
/// Every drag, key and turn of the wheel ends the gestures that it has opened.
class JVstControlWrapper final : public FrameKit::CControl {
public:
    using CDrawContext = FrameKit::CDrawContext;
    using CPoint = FrameKit::CPoint;

    JVstControlWrapper(JGuiEditor& frameworkEditor, const FrameKit::CRect& bounds)
        : CControl(bounds, nullptr, 0, nullptr), editor(frameworkEditor) {}

    /// Before the control is put into a frame. The owner takes it out again before it goes.
    void setOwnerEditor(JEditorWindow& ownerEditor) { owner = &ownerEditor; }
    void setViewRect(const FrameKit::CRect& rect) { setBounds(rect); }

    /// Only marks the panel: the next idle draws it.
    void draw(CDrawContext& context) override;
    void update(CDrawContext*) override { drawWithCanvas(); }
    void drawWithCanvas();

    /// Takes the press as the frame reports it, then runs the whole drag as the mouse is now, and returns when the
    /// buttons are up or the editor has been closed.
    void onMouse(CDrawContext* context, CPoint point, int32_t buttons) override;
    bool onWheelAxis(CDrawContext* context, CPoint point, FrameKit::WheelAxis axis, float distance) override;
    bool onWheel(CDrawContext* context, CPoint point, float distance) override;
    int32_t onKeyDown(const FrameKit::KeyRecord& key) override;
    int32_t onKeyUp(const FrameKit::KeyRecord& key) override;
    void onFocusOut(CDrawContext*) override;
    void onFocusIn(CDrawContext*) override;

private:
    bool isOnScreen() { return getFrame() && owner->frameWindow(); }
    /// Answers `deliver(event)`, or false without a window, and then ends the gestures.
    template <typename Deliver>
    bool forward(Deliver deliver);
    void followDrag(JEvent& event);

    JGuiEditor& editor;
    JEditorWindow* owner = nullptr;
    JHeldKeys heldKeys;
};
