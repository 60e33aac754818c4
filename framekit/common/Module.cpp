#include "framekit/common/Module.h"

#include <atomic>

namespace FrameKit {

namespace {

// Atomic because the loader announces the handle again on every thread that the host starts.
constinit std::atomic<void*> gModuleInstance = nullptr;

}  // namespace

void setModuleInstance(void* instance) { gModuleInstance = instance; }

void* moduleInstance() { return gModuleInstance; }

}  // namespace FrameKit
