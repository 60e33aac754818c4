#pragma once

#include <cstdint>

namespace FrameKit::inline Vst3 {

/// Has the system call `CFrameKitTimer::timerProc` periodically with the identifier answered, which is 0 on failure.
uintptr_t startSystemTimer(const void* owner, int32_t periodMs);
void stopSystemTimer(uintptr_t identifier);

}  // namespace FrameKit::inline Vst3
