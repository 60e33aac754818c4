#pragma once

#include <cstdint>

namespace FrameKit::inline Vst3 {

/// Has the system call `CFrameKitTimer::timerProc` periodically with the identifier answered, which is 0 on failure.
uintptr_t startSystemTimer(const void* owner, int32_t periodMs);
void stopSystemTimer(uintptr_t identifier);
/// The thread that is calling, as the system tells its timers apart: each thread may number its own from 1.
uintptr_t currentTimerThread();

}  // namespace FrameKit::inline Vst3
