#pragma once

#include "bindings/vst3/base/FObject.h"
#include "bindings/vst3/interface/IPlugView.h"

namespace Brontal {

/// A view of fixed size that remembers where the host has put it, and takes no input. [ui]
class CPluginView : public Named<"CPluginView", Implementing<FObject, IPlugView>> {
public:
    Result VST3_CALL attached(void* parent, const char* type) override;
    Result VST3_CALL removed() override;
    Result VST3_CALL getSize(ViewRect* size) override;
    /// Only stores the rectangle.
    Result VST3_CALL onSize(ViewRect* size) override;
    Result VST3_CALL setFrame(IPlugFrame* frame) override;

    Result VST3_CALL isPlatformTypeSupported(const char*) override { return kNotImplemented; }
    Result VST3_CALL onWheel(float) override { return kResultFalse; }
    Result VST3_CALL onKeyDown(char16_t, int16_t, int16_t) override { return kResultFalse; }
    Result VST3_CALL onKeyUp(char16_t, int16_t, int16_t) override { return kResultFalse; }
    Result VST3_CALL onFocus(Bool8) override { return kResultFalse; }
    Result VST3_CALL canResize() override { return kResultFalse; }
    Result VST3_CALL checkSizeConstraint(ViewRect*) override { return kResultFalse; }

protected:
    virtual void onAttachedToParent() {}
    virtual void onRemovedFromParent() {}

    ViewRect viewRect{};
    void* systemWindow = nullptr;     ///< The host's window, while attached.
    IPlugFrame* plugFrame = nullptr;  ///< Without a reference: the frame usually owns the view.
};

}  // namespace Brontal
