#include "tests/modules/panels/Census.h"

#include <windows.h>

#include <cstdint>
#include <iterator>
#include <span>

namespace {

int countGdiObjects() {
    // The low word of a handle is enough for the system to find its object.
    int count = 0;
    for (uintptr_t handle = 1; handle <= UINT16_MAX; ++handle) count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

int countWindowsBelow(HWND parent) {
    int count = 0;
    for (HWND child = nullptr; (child = FindWindowExA(parent, child, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(child, nullptr) == GetCurrentThreadId()) count += 1 + countWindowsBelow(child);
    }
    return count;
}

int countHeapBlocks() {
    HANDLE heaps[64];
    int count = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) count += (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return count;
}

}  // namespace

Census Census::take() {
    return {countGdiObjects(), countWindowsBelow(GetDesktopWindow()) + countWindowsBelow(HWND_MESSAGE), countHeapBlocks()};
}
