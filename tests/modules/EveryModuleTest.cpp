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
    if (file.format == Format::kVst3) channelCounts.push_back(1);

    for (const ReferenceLevel& level : file.product == Product::kCompressor ? kCompressorLevels : kEqualiserLevels) {
        for (const int32_t channels : channelCounts) {
            SCOPED_TRACE(testing::Message() << level.outputDb << " dB on " << channels << " channels");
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
    EXPECT_NEAR(settledLevelDb(*plugin) - lowest, compressor ? 26.0 : 24.0, 0.1);
    EXPECT_EQ(plugin->getParameter(gain), 1.0f);
    EXPECT_EQ(plugin->parameterText(gain), compressor ? " 20.0 dB" : "12.0 dB");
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

    auto other = preparedPlugin({.sampleRate = 96000.0});
    scrambleValues(*other, 2);
    host::play(*other, host::sine({.levelDb = 0.0, .sampleRate = 96000.0}, other->channelCount(), 2048));
    other->setActive(false);
    EXPECT_EQ(valuesOf(*plugin), values);
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);

    other.reset();
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);
}

}  // namespace
