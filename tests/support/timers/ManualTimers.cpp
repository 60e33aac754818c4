#include "tests/support/timers/ManualTimers.h"

#include <map>

#include "framekit/vst3/base/CFrameKitTimer.h"
#include "framekit/vst3/base/SystemTimer.h"

namespace {

std::map<uintptr_t, int32_t> gPeriods;
uintptr_t gLastIdentifier = 0;

}  // namespace

uintptr_t FrameKit::startSystemTimer(const void*, int32_t periodMs) {
    gPeriods[++gLastIdentifier] = periodMs;
    return gLastIdentifier;
}

void FrameKit::stopSystemTimer(uintptr_t identifier) { gPeriods.erase(identifier); }

void manual_timers::fire() {
    const auto running = gPeriods;
    for (const auto& [identifier, period] : running) FrameKit::CFrameKitTimer::timerProc(identifier);
}

std::vector<int32_t> manual_timers::periods() {
    std::vector<int32_t> result;
    for (const auto& [identifier, period] : gPeriods) result.push_back(period);
    return result;
}
