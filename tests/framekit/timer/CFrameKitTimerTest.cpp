/*
 * Drives the timer with manual system timers, so ticks come when fire is called. Starting,
 * changing and destroying a timer is judged by the list of periods still registered.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framekit/vst3/base/CFrameKitTimer.h"
#include "tests/support/timers/ManualTimers.h"

namespace FrameKit {
namespace {

using Periods = std::vector<int32_t>;

struct Target : CBaseObject {
    bool receiveNotification(CBaseObject*, const char* message) override {
        ticks += message == kTimerFiredMessage;
        // Destroys timers during a callback, possibly the very one that is firing.
        doomed.clear();
        return true;
    }
    int ticks = 0;
    std::vector<std::unique_ptr<CFrameKitTimer>> doomed;
};

TEST(Timer, HoldsOneSystemTimerWhileItRuns) {
    Target target;
    {
        CFrameKitTimer timer(&target, 100);
        EXPECT_FALSE(timer.stop());
        EXPECT_FALSE(timer.setFireTime(100));
        EXPECT_TRUE(timer.setFireTime(20));
        EXPECT_EQ(manual_timers::periods(), Periods{});

        EXPECT_TRUE(timer.start());
        EXPECT_TRUE(timer.start());
        EXPECT_EQ(manual_timers::periods(), Periods{20});
        // A running timer is re-registered with the new period, so there is still one entry.
        EXPECT_TRUE(timer.setFireTime(50));
        EXPECT_EQ(manual_timers::periods(), Periods{50});
    }
    EXPECT_EQ(manual_timers::periods(), Periods{});
}

TEST(Timer, MayBeDestroyedWithOthersWhileItFires) {
    Target killer;
    Target victim;
    Target bystander;
    CFrameKitTimer lasting(&bystander, 10);
    // killer owns both timers and its own fires first, so victim's is gone before its turn.
    for (Target* target : {&killer, &victim})
        killer.doomed.emplace_back(std::make_unique<CFrameKitTimer>(target, 10))->start();
    lasting.start();

    manual_timers::fire();
    manual_timers::fire();
    EXPECT_EQ(killer.ticks, 1);
    EXPECT_EQ(victim.ticks, 0);
    EXPECT_EQ(bystander.ticks, 2);
}

}  // namespace
}  // namespace FrameKit
