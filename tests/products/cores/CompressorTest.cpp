/*
 * Plays bursts through the compressor to check its bypass and its meters, then tests the
 * arithmetic beneath on its own: the detector, the timing circuit and the gain curve.
 */
#include <gtest/gtest.h>

#include "tests/products/cores/ProductRig.h"

namespace compressor {
namespace {

using Rig = ProductRig<CompressorProduct>;

TEST(Compressor, BypassEndsInTheInputItself) {
    Rig rig;
    const host::Audio input = bursts(2, 16000);
    rig.play(input);
    ASSERT_GT(rig.meter(Meter::kGainReduction), 0.2f);

    rig.set({{Param::kBypass, 1.0f}});
    // This pass takes in the fade to bypass and its output is dropped. The next one must equal the
    // input exactly.
    rig.play(input);
    EXPECT_EQ(rig.play(input), input);
    EXPECT_EQ(rig.meter(Meter::kGainReduction), 0.0f);
}

TEST(Compressor, AMonoBlockLeavesTheRightMeterAndSuspendingClearsAll) {
    Rig rig;
    rig.play(bursts(2, 4000));
    const float right = rig.meter(Meter::kInputRight);
    rig.play(bursts(1, 4000, 2.0f));
    // The mono block is louder, so the left meter shows that it was measured while the right one
    // keeps its reading.
    EXPECT_GT(rig.meter(Meter::kInputLeft), 1.0f);
    EXPECT_EQ(rig.meter(Meter::kInputRight), right);

    rig.effect->setActive(false);
    for (int32_t meter = 0; meter < kMeterCount; ++meter) EXPECT_EQ(rig.meter(meter), 0.0f);
}

TEST(Compressor, ANewMeterBufferShowsNoReduction) {
    Rig rig;
    rig.effect->attachVuBuffer(std::make_unique<JVuBuffer>(kMeterCount, 1.0f));
    EXPECT_EQ(rig.meter(Meter::kInputLeft), 1.0f);
    // The new buffer comes filled with 1.0, which the input meter still shows; the reduction has
    // been set to zero.
    EXPECT_EQ(rig.meter(Meter::kGainReduction), 0.0f);
}

TEST(Compressor, DetectorHasItsKnownCoefficients) {
    for (const auto& [rate, d0, d1, d2] :
         {std::tuple{44100, 0.04903853961541967, 0.9999975347159236, -0.012326420382408308},
          {48000, 0.04505416729621167, 0.999997735019801, -0.011324900994764351},
          {88200, 0.024519300031229804, 0.9999987673564423, -0.00616321778824549},
          {96000, 0.02252710915983393, 0.999998867508618, -0.005662456910058565}}) {
        const DetectorCoefficients detector = computeDetectorCoefficients(rate);
        EXPECT_NEAR(detector.d0, d0, 1e-15);
        EXPECT_NEAR(detector.d1, d1, 1e-15);
        EXPECT_NEAR(detector.d2, d2, 1e-15);
    }
}

TEST(Compressor, AShortedTimingCircuitFailsAndKeepsItsKnee) {
    JTimingCoefficients timing;
    ASSERT_EQ(computeTimingCoefficients(48000, {}, timing), kStatusOk);
    const JTimingCoefficients before = timing;
    EXPECT_EQ(computeTimingCoefficients(48000, {.seriesResistance = 0.0}, timing), kStatusFailed);
    // A failed computation must leave the earlier values in place.
    EXPECT_EQ(timing.r4, before.r4);
    EXPECT_EQ(timing.r5, before.r5);
}

TEST(Compressor, GainCurveStaysExactWhereverTheVoltageGoes) {
    const auto [k0, k1] = GainCurve::curveConstants;
    GainCurve curve;
    for (const double step : {0.001, 0.0624, 3.0}) {
        // Going from -500 to 500 with the absolute value takes the voltage down to zero and up
        // again, as far as 0.5, 31.2 and 1500. One curve serves all steps, so nothing it may keep
        // from earlier voltages can be allowed to show.
        for (int32_t i = -500; i <= 500; ++i) {
            const double g = std::abs(i) * step;
            ASSERT_NEAR(curve.at(g), k0 * std::exp(k1 * g) + g - k0, 2e-7) << g;
        }
    }
}

}  // namespace
}  // namespace compressor
