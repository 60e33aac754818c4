#pragma once

namespace FrameKit {

/// The instance handle of the module this copy of FrameKit lives in: the source of its resources, and what keeps its
/// window class apart from those of other modules. Set it before the first frame is made.
void setModuleInstance(void* instance);
void* moduleInstance();

}  // namespace FrameKit
