#pragma once

#include <cstdint>

#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

/// Sends `kTimerFiredMessage` to one object periodically, from the message loop of the thread that started it. [ui]
///
/// The target may stop or destroy the timer while it is being notified. Destruction stops the timer, so one that is a
/// member of its target cannot outlive it.
class CFrameKitTimer : public CBaseObject {
public:
    /// Starts out stopped, and takes no reference on `target`.
    CFrameKitTimer(CBaseObject* target, int32_t fireTimeMs) : target(target), fireTime(fireTimeMs) {}
    CFrameKitTimer(const CFrameKitTimer&) = delete;
    ~CFrameKitTimer() override { CFrameKitTimer::stop(); }

    /// Answers whether the timer is running afterwards.
    virtual bool start();
    /// Answers whether the timer was running.
    virtual bool stop();
    /// A running timer starts over. False when the period is the present one, or when the restart fails.
    virtual bool setFireTime(int32_t milliseconds);

    /// Where the system's timers arrive. One that has been stopped in the meantime is ignored.
    static void timerProc(uintptr_t identifier);

private:
    CBaseObject* target;
    int32_t fireTime;
    uintptr_t identifier = 0;  ///< 0 while stopped
    uintptr_t thread = 0;      ///< Which started it: each thread numbers its own timers.
    CFrameKitTimer* nextRunning = nullptr;
};

}  // namespace FrameKit::inline Vst3
