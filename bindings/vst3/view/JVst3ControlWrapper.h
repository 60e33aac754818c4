#pragma once

#include "bindings/common/editor/JHeldKeys.h"
#include "bindings/common/editor/win32/JEditorWindow.h"
#include "framekit/vst3/CControl.h"

namespace Brontal::Vst {

/// The one FrameKit control, which covers the frame and hands its paint and input events to the framework editor. [ui]
///
/// Input that the editor has no use for ends the open gestures, as does every release of a button or key.
class JVst3ControlWrapper final : public FrameKit::CControl {
public:
    using CPoint = FrameKit::CPoint;
    using MouseResult = FrameKit::MouseResult;

    JVst3ControlWrapper(JGuiEditor& frameworkEditor, const FrameKit::CRect& bounds)
        : CControl(bounds, nullptr, 0, nullptr), editor(frameworkEditor) {}

    /// Before the control is put into a frame. The owner takes it out again before it goes.
    void setOwnerView(JEditorWindow& view) { ownerView = &view; }
    void setViewRect(const FrameKit::CRect& rect) { setBounds(rect, true); }
    void drawWithCanvas(FrameKit::CDrawContext& context);

    void draw(FrameKit::CDrawContext& context) override { drawWithCanvas(context); }
    MouseResult onMouseDown(CPoint point, int32_t buttons) override;
    MouseResult onMouseMoved(CPoint point, int32_t buttons) override;
    MouseResult onMouseUp(CPoint point, int32_t buttons) override;
    bool onWheel(CPoint point, float distance, int32_t buttons) override;
    int32_t onKeyDown(const FrameKit::KeyRecord& key) override;
    int32_t onKeyUp(const FrameKit::KeyRecord& key) override;

    bool isKindOf(std::string_view name) const override {
        return name == "JVst3ControlWrapper" || CControl::isKindOf(name);
    }
    FrameKit::Ref<CView> clone() const override { return FrameKit::makeRef<JVst3ControlWrapper>(*this); }

private:
    /// Whether input ends the open gestures only when the editor refuses it, or in any case, as a release does.
    enum class Ends { kWhenRefused, kAlways };

    /// Answers `deliver(event)`, or false outside a frame.
    template <typename Deliver>
    bool forward(Deliver deliver, Ends ends = Ends::kWhenRefused);

    JGuiEditor& editor;
    JEditorWindow* ownerView = nullptr;
    JHeldKeys heldKeys;
};

}  // namespace Brontal::Vst
