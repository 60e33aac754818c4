/*
 * Checks when a pushed meter value becomes visible: it waits in a ring until the blocks ended
 * since then cover the latency.
 */
#include <gtest/gtest.h>

#include "framework/core/JVuBuffer.h"

namespace {

constexpr int32_t kBlock = 512;

TEST(VuBuffer, ShowsAValueOnceTheLatencyHasPassed) {
    // A latency of 512 is covered by one block of 512, while 513 needs a second. A negative
    // latency behaves like 0, which still waits for the end of the block.
    for (const auto& [latency, blocks] : {std::pair{0, 1}, {512, 1}, {513, 2}, {1000, 2}, {INT32_MIN, 1}}) {
        SCOPED_TRACE(latency);
        JVuBuffer meters(2, 0.25f);
        meters.setOffsetBase(latency);
        meters.push(1, 0.5f, 0);
        // Of two values due at the same moment, the later push wins.
        meters.push(1, 0.75f, 0);
        for (int block = 0; block < blocks; ++block) {
            EXPECT_EQ(meters.getValue(1), 0.25f);
            meters.endBlock(kBlock);
        }
        EXPECT_EQ(meters.getValue(1), 0.75f);
        EXPECT_EQ(meters.getValue(0), 0.25f);
    }
}

TEST(VuBuffer, KeepsMovingWhenTheLatencyOutgrowsTheRing) {
    // With a latency that is never reached, a full ring gives up its oldest value: block 256 shows
    // value 1.
    constexpr int kPending = 255;
    JVuBuffer meters(1);
    meters.setOffsetBase(INT32_MAX);
    for (int block = 1; block < 1000; ++block) {
        meters.push(0, static_cast<float>(block), 1);
        meters.endBlock(1);
        ASSERT_EQ(meters.getValue(0), static_cast<float>(std::max(block - kPending, 0)));
    }
}

TEST(VuBuffer, DropsPendingValuesAtAReset) {
    JVuBuffer meters(1);
    meters.push(0, 1.0f, 1);
    meters.reset(0, 0.5f);
    meters.endBlock(kBlock);
    EXPECT_EQ(meters.getValue(0), 0.5f);
}

TEST(VuBuffer, IgnoresChannelsThatItLacks) {
    for (const int32_t count : {0, 2}) {
        JVuBuffer meters(count, 1.0f);
        for (const int32_t channel : {-1, count}) {
            meters.push(channel, 1.0f, 0);
            meters.reset(channel, 1.0f);
            meters.consumeDue();
            // A missing channel reads as 0, not as the initial 1.
            EXPECT_EQ(meters.getValue(channel), 0.0f);
        }
    }
}

TEST(VuBufferInfo, LooksAheadWithoutConsuming) {
    JTemplateVuBufferInfo<int, 4> ring;
    ring.push(1, 10);
    ring.push(2, 20);
    int value = 0;
    // The newest entry at or before the offset counts. Offsets descend, so finding 10 again after
    // asking for 20 shows that nothing was removed.
    for (const auto& [offset, expected] : {std::pair{20, 2}, {19, 1}, {10, 1}, {9, 0}}) {
        EXPECT_EQ(*ring.getValueAt(&value, offset), expected);
    }
}

}  // namespace
