#include "bindings/vst3/base/CPluginView.h"

namespace Brontal {

Result CPluginView::attached(void* parent, const char* /*type*/) {
    systemWindow = parent;
    onAttachedToParent();
    return kResultOk;
}

Result CPluginView::removed() {
    systemWindow = nullptr;
    onRemovedFromParent();
    return kResultOk;
}

Result CPluginView::getSize(ViewRect* size) {
    if (!size) return kInvalidArgument;
    *size = viewRect;
    return kResultOk;
}

Result CPluginView::onSize(ViewRect* size) {
    if (!size) return kInvalidArgument;
    viewRect = *size;
    return kResultOk;
}

Result CPluginView::setFrame(IPlugFrame* frame) {
    plugFrame = frame;
    return kResultOk;
}

}  // namespace Brontal
