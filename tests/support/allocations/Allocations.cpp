/*
 * Replaces the global operator new and delete so that allocations can be counted and made to fail.
 * Every form of new ends in the nothrow one, which takes a number from a running count and
 * compares it with a limit. The count never goes back, so the two functions work with differences
 * from its present value.
 */
#include "tests/support/allocations/Allocations.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();

// Relaxed, so that allocating does not order threads and hide their races from the sanitizer.
constinit std::atomic<int64_t> allocations = 0;
constinit std::atomic<int64_t> limit = kUnlimited;

}  // namespace

int countAllocations(const std::function<void()>& work) {
    const int64_t before = allocations;
    work();
    return static_cast<int>(allocations - before);
}

// The limit is an absolute count: after 1000 allocations, a grant of 2 sets it to 1002, so numbers
// 1000 and 1001 succeed and 1002 fails. Refused attempts count too, so later ones fail as well
// until the limit is lifted. Calls must not be nested, because the inner one lifts the outer
// limit.
void withMemoryFor(int granted, const std::function<void()>& work) {
    limit = allocations + granted;
    try {
        work();
    } catch (...) {
        // Lifted before the exception travels on, so that whoever catches it can allocate again.
        limit = kUnlimited;
        throw;
    }
    limit = kUnlimited;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    const bool isGranted = allocations.fetch_add(1, std::memory_order_relaxed) < limit.load(std::memory_order_relaxed);
    // `malloc(0)` may return null, which would look like a refusal.
    return isGranted ? std::malloc(size > 0 ? size : 1) : nullptr;
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
