/*
 * Gives a layer a hover view, whose normal part takes the controls and whose hover part takes
 * panes that float above them. Popup controls share one text view in the background's hover part;
 * the rest are placed by the base class.
 */
#include "framework/editor/JOldHoverGuiEditor.h"

#include "framework/gui/JHoverView.h"
#include "framework/gui/JMultiTextView.h"
#include "framework/gui/controls/JControl.h"

JOldGuiEditor::Layer JOldHoverGuiEditor::createLayerViews(const JRect& bounds) {
    JHoverView* view = addViewToRoot(std::make_unique<JHoverView>(this, bounds));
    return {.view = view, .content = view->getNormalLayer(), .hover = view->getHoverLayer()};
}

void JOldHoverGuiEditor::addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) {
    if (control && record.placement == JControlDescriptor::Placement::kPopup) {
        addControl(getPopupLayer(), std::move(control));
    } else {
        JOldGuiEditor::addDescriptorControl(record, std::move(control));
    }
}

JView* JOldHoverGuiEditor::getPopupLayer() {
    // Made when the first popup needs it, with the bounds the background has then, so the
    // background should be created before any popup.
    if (!popupLayer) {
        const JRect bounds = background.view ? background.view->getRect() : JRect{};
        popupLayer = addViewToBackgroundHover(std::make_unique<JMultiTextView>(this, bounds));
    }
    return popupLayer.get();
}
