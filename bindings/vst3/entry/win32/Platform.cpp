#include "bindings/vst3/entry/Platform.h"

#include <windows.h>

#include "bindings/common/ModuleHandle.h"
#include "bindings/vst3/view/JVst3EditorViewWrapper.h"
#include "framekit/common/Module.h"

namespace Vst3Platform {

void prepareWindows() { FrameKit::setModuleInstance(moduleHandle); }

uint32_t tickCount() { return GetTickCount(); }

Brontal::IPtr<Brontal::Vst::EditorView> createView(JVst3ControllerWrapper& controller) {
    return Brontal::Vst::JVst3EditorViewWrapper::create(controller);
}

}  // namespace Vst3Platform
