/*
 * Keeps timers as records instead of running them: starting one stores its period under a new
 * identifier, and fire passes each stored identifier to CFrameKitTimer::timerProc.
 */
#include "tests/support/timers/ManualTimers.h"

#include <map>
#include <mutex>

#include "framekit/vst3/base/CFrameKitTimer.h"
#include "framekit/vst3/base/SystemTimer.h"

namespace {

std::mutex gMutex;
std::map<uintptr_t, int32_t> gPeriods;
uintptr_t gLastIdentifier = 0;

// Returns a copy, so the mutex is free while timerProc runs; a callback that starts or stops a
// timer locks it again.
std::map<uintptr_t, int32_t> running() {
    const std::lock_guard lock(gMutex);
    return gPeriods;
}

}  // namespace

uintptr_t FrameKit::startSystemTimer(const void*, int32_t periodMs) {
    const std::lock_guard lock(gMutex);
    // Identifiers only grow, so the map's order is the order of starting.
    gPeriods[++gLastIdentifier] = periodMs;
    return gLastIdentifier;
}

void FrameKit::stopSystemTimer(uintptr_t identifier) {
    const std::lock_guard lock(gMutex);
    gPeriods.erase(identifier);
}

// One numbering for all threads, so that a test may fire from any.
uintptr_t FrameKit::currentTimerThread() { return 0; }

void manual_timers::fire() {
    for (const auto& [identifier, period] : running()) FrameKit::CFrameKitTimer::timerProc(identifier);
}

std::vector<int32_t> manual_timers::periods() {
    std::vector<int32_t> result;
    for (const auto& [identifier, period] : running()) result.push_back(period);
    return result;
}
