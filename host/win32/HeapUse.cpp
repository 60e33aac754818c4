/*
 * Adds up the busy blocks of the process's heaps, each heap locked while it is walked so that
 * other threads cannot change it.
 */
#include "host/win32/HeapUse.h"

#include <windows.h>

#include <algorithm>
#include <span>

namespace host {

HeapUse HeapUse::now() {
    constexpr DWORD kMostHeaps = 256;
    HANDLE heaps[kMostHeaps] = {};
    HeapUse use;
    // GetProcessHeaps() answers the full number even when the array is too small, hence the limit.
    for (const HANDLE heap : std::span(heaps, std::min(GetProcessHeaps(kMostHeaps, heaps), kMostHeaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            if (!(block.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            ++use.blocks;
            use.bytes += block.cbData;
        }
        HeapUnlock(heap);
    }
    return use;
}

}  // namespace host
