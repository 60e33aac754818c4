#pragma once

#include <memory>
#include <utility>

#include "framework/editor/JOldGuiEditor.h"

/// An editor whose background and overlay are hover views. The inherited operations add to their normal layers; these
/// add to their hover layers, where read-outs and labels can come and go without the controls being drawn again.
class JOldHoverGuiEditor : public JOldGuiEditor {
public:
    using JOldGuiEditor::JOldGuiEditor;

    template <typename Control>
    Control* addControlToBackgroundHover(std::unique_ptr<Control> control) {
        return addControl(orRoot(background.hover), std::move(control));
    }
    template <typename Pane>
    Pane* addViewToBackgroundHover(std::unique_ptr<Pane> pane) {
        return addView(orRoot(background.hover), std::move(pane));
    }
    template <typename Control>
    Control* addControlToOverlayHover(std::unique_ptr<Control> control) {
        return addControl(orRoot(overlay.hover), std::move(control));
    }
    template <typename Pane>
    Pane* addViewToOverlayHover(std::unique_ptr<Pane> pane) {
        return addView(orRoot(overlay.hover), std::move(pane));
    }

protected:
    Layer createLayerViews(const JRect& bounds) override;
    void addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) override;
    /// The multi-text view over the background, made when it is first asked for.
    JView* getPopupLayer();

private:
    JPaneRef<JView> popupLayer;
};
