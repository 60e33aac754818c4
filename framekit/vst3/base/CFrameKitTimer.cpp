#include "framekit/vst3/base/CFrameKitTimer.h"

#include <atomic>
#include <utility>

#include "framekit/vst3/base/SystemTimer.h"

namespace FrameKit::inline Vst3 {

namespace {

/// The running timers, linked through themselves: starting one cannot fail for want of memory, and the list has
/// nothing to free when the module unloads.
constinit CFrameKitTimer* gFrameKitTimerList = nullptr;
constinit std::atomic_flag gListInUse;

/// Every controller starts a timer, and some hosts set up their instances on several threads at once.
struct ListLock {
    ListLock() {
        while (gListInUse.test_and_set()) continue;
    }
    ~ListLock() { gListInUse.clear(); }
};

}  // namespace

bool CFrameKitTimer::start() {
    if (identifier != 0) return true;
    identifier = startSystemTimer(this, fireTime);
    if (identifier == 0) return false;
    thread = currentTimerThread();
    const ListLock lock;
    nextRunning = std::exchange(gFrameKitTimerList, this);
    return true;
}

bool CFrameKitTimer::stop() {
    if (identifier == 0) return false;
    stopSystemTimer(identifier);
    const ListLock lock;
    identifier = 0;
    CFrameKitTimer** link = &gFrameKitTimerList;
    while (*link != this) link = &(*link)->nextRunning;
    *link = nextRunning;
    return true;
}

bool CFrameKitTimer::setFireTime(int32_t milliseconds) {
    if (milliseconds == fireTime) return false;
    const bool wasRunning = stop();
    fireTime = milliseconds;
    return !wasRunning || start();
}

void CFrameKitTimer::timerProc(uintptr_t identifier) {
    CFrameKitTimer* const timer = [identifier] {
        const ListLock lock;
        CFrameKitTimer* found = gFrameKitTimerList;
        const uintptr_t thread = currentTimerThread();
        while (found && (found->identifier != identifier || found->thread != thread)) found = found->nextRunning;
        return found;
    }();
    if (timer && timer->target) timer->target->receiveNotification(timer, kTimerFiredMessage);
}

}  // namespace FrameKit::inline Vst3
