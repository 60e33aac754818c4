#include "tests/modules/panels/Census.h"

#include <windows.h>

#include <cstdint>

#include "host/win32/HeapUse.h"

namespace {

int countGdiObjects() {
    // The low word of a handle is enough for the system to find its object.
    int count = 0;
    for (uintptr_t handle = 1; handle <= UINT16_MAX; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

int countWindowsBelow(HWND parent) {
    int count = 0;
    for (HWND child = nullptr; (child = FindWindowExA(parent, child, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(child, nullptr) == GetCurrentThreadId()) count += 1 + countWindowsBelow(child);
    }
    return count;
}

}  // namespace

Census Census::take() {
    return {countGdiObjects(), countWindowsBelow(GetDesktopWindow()) + countWindowsBelow(HWND_MESSAGE),
            host::HeapUse::now().blocks};
}
