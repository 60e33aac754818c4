#include "bindings/vst3/entry/Platform.h"

#include <windows.h>

namespace Vst3Platform {

void prepareWindows() {}

uint32_t tickCount() { return GetTickCount(); }

Brontal::IPtr<Brontal::Vst::EditorView> createView(JVst3ControllerWrapper& /*controller*/) { return {}; }

}  // namespace Vst3Platform
