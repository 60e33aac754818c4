/*
 * Holds every module to the same promises: reference levels, automation, recall of its state,
 * independent instances and quick recovery from huge samples. Each test starts with the fixture's
 * prepared plug-in and makes further instances where it needs a fresh or a second one. Most
 * compare levels, measured after the output has settled; the last compares whole outputs sample by
 * sample.
 */
#include <algorithm>
#include <cmath>

#include "tests/modules/Listening.h"
#include "tests/support/ReferenceLevels.h"

namespace {

using EveryModule = ModuleTest;
QM_TEST_DELIVERABLES(EveryModule);

TEST_P(EveryModule, GivesTheReferenceLevels) {
    const Deliverable& file = GetParam();
    EXPECT_EQ(plugin->channelCount(), file.channels);
    EXPECT_EQ(plugin->parameterCount(), file.parameters);

    std::vector<int32_t> channelCounts{file.channels};
    // VST 3 modules are also run on one channel, besides the count that they report.
    if (file.format == Format::kVst3) channelCounts.push_back(1);

    for (const ReferenceLevel& level : file.product == Product::kCompressor ? kCompressorLevels : kEqualiserLevels) {
        for (const int32_t channels : channelCounts) {
            SCOPED_TRACE(testing::Message() << level.outputDb << " dB on " << channels << " channels");
            // A new instance for each level and channel count, so that neither settings nor sound
            // carry over from the one before.
            plugin = preparedPlugin({.sampleRate = level.tone.sampleRate, .channels = channels});
            for (const auto& [index, value] : level.settings) plugin->setParameter(index, value);
            for (const auto& channel : host::play(*plugin, level.input(channels))) {
                EXPECT_NEAR(level.measureDb(channel), level.outputDb, ReferenceLevel::kToleranceDb);
            }
        }
    }
}

TEST_P(EveryModule, FollowsAutomationWithoutReportingItBack) {
    const int32_t gain = outputGainOf(GetParam());
    const bool compressor = GetParam().product == Product::kCompressor;
    EXPECT_EQ(plugin->parameterName(gain), compressor ? "Gain" : "Trim");

    plugin->setParameter(gain, 0.0f);
    const double lowest = settledLevelDb(*plugin);
    plugin->setParameter(gain, 1.0f);
    // The whole travel of the knob: Gain runs from -6 to 20 dB, which makes 26, and Trim from -12
    // to 12 dB, which makes 24.
    EXPECT_NEAR(settledLevelDb(*plugin) - lowest, compressor ? 26.0 : 24.0, 0.1);
    EXPECT_EQ(plugin->getParameter(gain), 1.0f);
    // VST 3 hosts get the panel's text whole; VST 2 hosts have no room for the blank that aligns it.
    const bool aligned = compressor && GetParam().format == Format::kVst3;
    EXPECT_EQ(plugin->parameterText(gain), aligned ? " 20.0 dB" : compressor ? "20.0 dB" : "12.0 dB");
    // Changes that came from the host must not return to it as edits made by the user.
    EXPECT_TRUE(plugin->takeEdits().empty());
}

TEST_P(EveryModule, RecallsItsStateInAFreshInstance) {
    scrambleValues(*plugin, 1);
    const auto recalled = preparedPlugin();
    ASSERT_TRUE(recalled->restoreState(plugin->saveState()));
    EXPECT_EQ(valuesOf(*recalled), valuesOf(*plugin));
    EXPECT_EQ(recalled->saveState(), plugin->saveState());
    EXPECT_NEAR(settledLevelDb(*recalled), settledLevelDb(*plugin), 0.05);
}

TEST_P(EveryModule, KeepsItsInstancesApart) {
    const std::vector<float> values = valuesOf(*plugin);
    const double level = settledLevelDb(*plugin);

    // Another sample rate, other values and a loud tone, so that anything the instances shared
    // would shift the first one's values or level.
    auto other = preparedPlugin({.sampleRate = 96000.0});
    scrambleValues(*other, 2);
    host::play(*other, host::sine({.levelDb = 0.0, .sampleRate = 96000.0}, other->channelCount(), 2048));
    other->setActive(false);
    EXPECT_EQ(valuesOf(*plugin), values);
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);

    // Destroying an instance must not take away anything that the first one still uses.
    other.reset();
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);
}

/// The worst difference from `expected` from frame `from` on, in dB against the peak of `expected`.
double worstErrorDb(const host::Audio& actual, const host::Audio& expected, size_t from = 0) {
    double peak = 0.0;
    double worst = 0.0;
    for (size_t channel = 0; channel < expected.size(); ++channel) {
        for (size_t n = 0; n < expected[channel].size(); ++n) {
            // The peak counts all frames, even those before `from`, where errors are left out. An
            // error of 0.001 against a peak of 1 gives -60 dB.
            peak = std::max(peak, std::fabs(double{expected[channel][n]}));
            const double error = std::fabs(double{actual[channel][n]} - expected[channel][n]);
            // std::max would pass over a NaN, so anything not finite becomes infinity, which no
            // later frame can lower.
            if (n >= from) worst = std::isfinite(error) ? std::max(worst, error) : HUGE_VAL;
        }
    }
    return 20.0 * std::log10(worst / peak);
}

TEST_P(EveryModule, ForgetsAFewHugeSamplesSoon) {
    constexpr double kRate = host::Setup{}.sampleRate;
    constexpr int32_t kBurstAt = 12000;
    constexpr int32_t kBurstFrames = 8;
    // The outputs are compared from a second and a half after the start of the burst, over the
    // last half second.
    constexpr auto kForgottenAfter = static_cast<int32_t>(kBurstAt + 1.5 * kRate);
    constexpr auto kFrames = static_cast<int32_t>(kForgottenAfter + 0.5 * kRate);
    const Deliverable& file = GetParam();
    std::vector<int32_t> channelCounts{file.channels};
    if (file.format == Format::kVst3) channelCounts.push_back(1);

    for (const int32_t channels : channelCounts) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        const host::Audio tone = host::sine({.levelDb = -10.0}, channels, kFrames);
        host::Audio struck = tone;
        host::Audio limited = tone;
        for (size_t channel = 0; channel < tone.size(); ++channel) {
            // Close to the largest float, so that squaring it or just multiplying it by 2
            // overflows.
            std::fill_n(struck[channel].begin() + kBurstAt, kBurstFrames, 3e38f);
            std::fill_n(limited[channel].begin() + kBurstAt, kBurstFrames, 16.0f);  // +24 dBFS
        }
        // Each input gets an instance of its own, with the same settings, so that the outputs
        // differ by the input and by noise alone.
        const auto play = [&](const host::Audio& input) {
            const std::unique_ptr<host::Plugin> instance = preparedPlugin({.channels = channels});
            if (file.product == Product::kCompressor) {
                // Threshold, Ratio, Attack, Release and Gain.
                for (int32_t knob = 0; knob < 5; ++knob) instance->setParameter(knob, 0.7f);
            }
            return host::play(*instance, input);
        };
        const host::Audio fromStruck = play(struck);
        // Each instance has a noise of its own, some 90 dB below the signal.
        EXPECT_LT(worstErrorDb(fromStruck, play(limited)), -70.0);
        // Only the end is compared with the untouched tone, as the burst may be heard until then.
        EXPECT_LT(worstErrorDb(fromStruck, play(tone), kForgottenAfter), -60.0);
    }
}

}  // namespace
