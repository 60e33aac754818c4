/*
 * Checks how coefficients worked out from parameters pass from the threads that set them to a
 * reader with a copy of its own. The coefficients here are sixteen copies of one sum, so a copy
 * taken halfway through a change would show unequal ends.
 */
#include <thread>

#include <gtest/gtest.h>

#include "products/common/CoefficientHandOver.h"

namespace {

/// Whole when every copy is the same.
struct Sum {
    std::array<float, 16> copies{};
    int32_t updates = 0;
};

int32_t addUp(Sum& sum, const ParameterValues<2>& values) {
    sum.copies.fill(values[0] + values[1]);
    sum.updates += values.changed(0) + values.changed(1);
    return 0;
}

using HandOver = CoefficientHandOver<Sum, 2>;

TEST(CoefficientHandOver, AppliesEachChangeAtOnceAndARestartToAll) {
    HandOver handOver(addUp);
    Sum own;
    for (const float value : {1.0f, 2.0f, 2.0f}) handOver.setParameter(0, value);
    for (const int32_t outside : {-1, 2}) handOver.setParameter(outside, 9.0f);
    // Three calls make two changes, as the second 2.0 alters nothing, and the indices -1 and 2 are
    // ignored.
    EXPECT_FALSE(handOver.fetch(own));
    EXPECT_EQ(own.copies[0], 2.0f);
    EXPECT_EQ(own.updates, 2);

    handOver.restart({.updates = 10});
    EXPECT_TRUE(handOver.fetch(own));
    // The 10 handed in, plus one for each of the two values.
    EXPECT_EQ(own.updates, 12);
    EXPECT_FALSE(handOver.fetch(own));
}

TEST(CoefficientHandOver, NeitherSetterNorAudioWaitsForAReader) {
    HandOver handOver(addUp);
    Sum own;
    // All this runs on one thread, so anything that waited for the reader would hang here.
    handOver.read([&](const Sum&) {
        handOver.setParameter(1, 5.0f);
        EXPECT_FALSE(handOver.tryToChange([](auto&, auto&) { FAIL(); }));
        return handOver.fetch(own);
    });
    EXPECT_EQ(own.copies[0], 0.0f);
    handOver.fetch(own);
    EXPECT_EQ(own.copies[0], 5.0f);
}

TEST(CoefficientHandOver, NeverShowsHalfASetNorLosesTheLastValue) {
    constexpr int32_t kLast = 20000;
    HandOver handOver(addUp);
    Sum own;
    std::atomic<int32_t> settersLeft = 2;
    const auto countUp = [&](int32_t index) {
        for (int32_t value = 1; value <= kLast; ++value) handOver.setParameter(index, static_cast<float>(value));
        --settersLeft;
    };
    const std::jthread first(countUp, 0);
    const std::jthread second(countUp, 1);
    while (settersLeft > 0) {
        handOver.fetch(own);
        ASSERT_EQ(own.copies.front(), own.copies.back());
    }
    // Both setters are done, so this fetch must bring 20000 + 20000, which a float holds exactly.
    handOver.fetch(own);
    EXPECT_EQ(own.copies[0], 2.0f * kLast);
}

}  // namespace
