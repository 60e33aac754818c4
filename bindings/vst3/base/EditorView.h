#pragma once

#include "bindings/vst3/base/CPluginView.h"
#include "bindings/vst3/base/EditController.h"

namespace Brontal::Vst {

/// A view that keeps its controller alive, and tells it when it comes and goes. [ui]
class EditorView : public CPluginView {
public:
    explicit EditorView(EditController& owner) : controller(&owner) {}
    ~EditorView() override { controller->onViewDestroyed(this); }

    EditController& getController() const { return *controller; }

protected:
    void onAttachedToParent() override { controller->onViewAttached(this); }
    void onRemovedFromParent() override { controller->onViewRemoved(this); }

private:
    const IPtr<EditController> controller;
};

}  // namespace Brontal::Vst
