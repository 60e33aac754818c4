#include "framekit/vst3/base/SystemTimer.h"

#include <windows.h>

#include "framekit/vst3/base/CFrameKitTimer.h"

namespace FrameKit::inline Vst3 {

namespace {

void CALLBACK onSystemTimer(HWND, UINT, UINT_PTR identifier, DWORD) { CFrameKitTimer::timerProc(identifier); }

}  // namespace

uintptr_t startSystemTimer(const void* owner, int32_t periodMs) {
    return SetTimer(nullptr, reinterpret_cast<UINT_PTR>(owner), static_cast<UINT>(periodMs), onSystemTimer);
}

void stopSystemTimer(uintptr_t identifier) { KillTimer(nullptr, identifier); }

uintptr_t currentTimerThread() { return GetCurrentThreadId(); }

}  // namespace FrameKit::inline Vst3
