/*
 * Replaces the global new and delete. On the fenced thread each block gets whole pages from one
 * reserved arena; other threads use malloc. Delete goes by the address, so it also handles blocks
 * that outlive the fence.
 */
#include "tests/support/window/FencedHeap.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kPageCount = 1 << 16;

// Within one fence no page is used twice. Each block's length in pages is kept under its first.
constinit char* gArena = nullptr;
constinit size_t gNextPage = 0;
constinit size_t gPagesOfBlock[kPageCount] = {};
constinit std::atomic<DWORD> gFencedThread = 0;
constinit std::atomic<int> gLiveBlocks = 0;

void* allocateFenced(size_t size) {
    // Size 0 still gets a page: 4095 bytes take one, 4096 take two.
    const size_t pages = size / kPage + 1;
    if (gNextPage + pages > kPageCount) return nullptr;
    void* block = VirtualAlloc(gArena + gNextPage * kPage, pages * kPage, MEM_COMMIT, PAGE_READWRITE);
    gPagesOfBlock[gNextPage] = pages;
    gNextPage += pages;
    ++gLiveBlocks;
    return block;
}

}  // namespace

FencedHeap::FencedHeap() : liveAtStart(gLiveBlocks) {
    if (!gArena) gArena = static_cast<char*>(VirtualAlloc(nullptr, kPageCount * kPage, MEM_RESERVE, PAGE_NOACCESS));
    // Page numbers restart only when no fenced block is left, since a live one still owns its
    // pages.
    if (liveAtStart == 0) gNextPage = 0;
    gFencedThread = GetCurrentThreadId();
}

// No Windows thread has the identifier 0, so nothing matches now.
FencedHeap::~FencedHeap() { gFencedThread = 0; }

int FencedHeap::liveBlocks() const { return gLiveBlocks - liveAtStart; }

void* operator new(size_t size) {
    void* block = gFencedThread == GetCurrentThreadId() ? allocateFenced(size) : std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    // Below the arena, or for null, the unsigned difference wraps to a huge page number and the
    // block goes to free.
    const size_t page = (reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(gArena)) / kPage;
    if (!gArena || page >= kPageCount) return std::free(block);
    VirtualFree(block, gPagesOfBlock[page] * kPage, MEM_DECOMMIT);
    --gLiveBlocks;
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }
