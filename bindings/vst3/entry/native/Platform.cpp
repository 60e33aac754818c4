// For the sanitizer builds: a platform without windows.

#include "bindings/vst3/entry/Platform.h"

#include <chrono>

namespace Vst3Platform {

void prepareWindows() {}

uint32_t tickCount() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

Brontal::IPtr<Brontal::Vst::EditorView> createView(JVst3ControllerWrapper& /*controller*/) { return {}; }

}  // namespace Vst3Platform
