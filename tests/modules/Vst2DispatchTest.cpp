#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>

#include "bindings/vst2/VendorRequests.h"
#include "tests/modules/Vst2Test.h"

namespace {

using Vst2Dispatch = Vst2Test;
QM_TEST_DELIVERABLES(Vst2Dispatch, Format::kVst2);

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

TEST_P(Vst2Dispatch, ReportsItsConstants) {
    const std::string file = GetParam().file;
    const std::string name = file.substr(0, file.rfind('.'));
    const bool mono = GetParam().channels == 1;

    const AEffect& effect = vst2().aeffect();
    EXPECT_EQ(effect.uniqueID, isCompressor() ? 0x51354B4F : mono ? 0x5A445167 : 0x38745853);
    EXPECT_EQ(effect.numPrograms, 8);
    EXPECT_EQ(effect.numInputs, GetParam().channels);
    EXPECT_EQ(effect.flags, (mono ? 0x18 : 0x10) | (kThisProcessor == Processor::kNative ? 0 : 0x1));
    EXPECT_EQ(effect.initialDelay, 0);
    EXPECT_EQ(effect.ioRatio, 1.0f);
    EXPECT_EQ(effect.version, 1);

    EXPECT_EQ(vst2().text(EffectOpcode{45}), name);
    EXPECT_EQ(vst2().text(EffectOpcode{47}), "Brontal Audioworks");
    EXPECT_EQ(vst2().text(EffectOpcode{48}), name);
}

TEST_P(Vst2Dispatch, CreatesNothingForAHostWithoutAVersion) {
    const auto entry = host::Library(GetParam().path()).find<PluginEntry>("VSTPluginMain");
    EXPECT_EQ(entry([](AEffect*, HostOpcode, int32_t, intptr_t, void*, float) { return intptr_t{0}; }), nullptr);
    EXPECT_EQ(entry(nullptr), nullptr);
}

TEST_P(Vst2Dispatch, AnswersEveryOpcodeAndWorksAfterwards) {
    const double level = settledLevelDb(*plugin);
    const host::Bytes state = plugin->saveState();
    // With nothing to point to, all others answer 0.
    const std::map<int32_t, intptr_t> answers{{22, 0x4E764566}, {25, 1},          {26, 1},    {29, 1},
                                              {35, 1},          {49, 0x0100002B}, {58, 2400}, {63, -1}};

    for (int32_t opcode = -2; opcode < 90; ++opcode) {
        if (opcode == effClose) continue;
        for (const int32_t index : {kLowest, -1, GetParam().parameters, kHighest}) {
            SCOPED_TRACE(testing::Message() << "opcode " << opcode << ", index " << index);
            const intptr_t answer = send(opcode, index);
            const intptr_t expected = answers.contains(opcode) ? answers.at(opcode) : 0;
            EXPECT_EQ(answer, opcode == effSetEditKnobMode ? plugin->editorSize().has_value() : expected);
        }
    }
    EXPECT_EQ(send(73, 0, 1234), 1234);

    ASSERT_TRUE(plugin->prepare({}));
    EXPECT_EQ(plugin->saveState(), state);
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);
}

TEST_P(Vst2Dispatch, IgnoresParametersThatItDoesNotHave) {
    const host::Bytes state = plugin->saveState();
    for (const int32_t index : {kLowest, -1, GetParam().parameters, kHighest}) {
        plugin->setParameter(index, 1.0f);
        EXPECT_EQ(plugin->getParameter(index), 0.0f);
        EXPECT_EQ(plugin->parameterName(index), "");
        EXPECT_EQ(plugin->parameterText(index), "");
        EXPECT_EQ(send(27, index, 0, std::string("1").data()), 0);
    }
    EXPECT_EQ(plugin->saveState(), state);
}

TEST_P(Vst2Dispatch, CutsTextsAndWritesNothingBehindThem) {
    const auto written = [&](int32_t opcode, int32_t index) {
        std::string buffer(40, '#');
        send(opcode, index, 0, buffer.data());
        return buffer.substr(0, buffer.find_last_not_of('#') + 1);
    };
    const auto terminated = [](const char* text) { return std::string(text) + '\0'; };

    EXPECT_EQ(written(8, 0), terminated(isCompressor() ? "Thresh" : "All Bypa"));
    EXPECT_EQ(written(7, 1), terminated(isCompressor() ? "    2.50" : "0.0 dB"));
    EXPECT_EQ(written(6, 1), terminated(""));
    EXPECT_EQ(written(5, 0), terminated("Init1"));
    send(4, 0, 0, std::string("A name of more than 24 characters").data());
    EXPECT_EQ(written(5, 0), terminated("A name of more than 24 c"));
    EXPECT_EQ(written(29, 7), terminated("Init8"));
    EXPECT_EQ(written(29, 8), "");
}

TEST_P(Vst2Dispatch, TakesTypedNumbersAndDescribesSwitches) {
    const int32_t gain = outputGainOf(GetParam());
    EXPECT_EQ(send(27, gain, 0, std::string("-6").data()), 1);
    EXPECT_EQ(plugin->getParameter(gain), isCompressor() ? 0.0f : 0.25f);
    EXPECT_EQ(send(27, gain, 0, std::string("3 dB").data()), 0);
    EXPECT_EQ(plugin->getParameter(gain), isCompressor() ? 0.0f : 0.25f);

    // The 152 bytes as words: the flags and the four integers lie from byte 76 on.
    using Words = std::array<int32_t, 38>;
    Words properties{9};
    for (const int32_t index : {gain, -1, GetParam().parameters}) EXPECT_EQ(send(56, index, 0, &properties), 0);
    EXPECT_EQ(properties, Words{9});
    EXPECT_EQ(send(56, isCompressor() ? 5 : 0, 0, &properties), 1);
    Words expected{};
    std::ranges::copy(std::array{11, 0, 1, 1, 1}, expected.begin() + 19);
    EXPECT_EQ(properties, expected);
}

TEST_P(Vst2Dispatch, KeepsEachProgramAndPlaysTheCurrentOne) {
    const int32_t gain = outputGainOf(GetParam());
    const double factoryLevel = settledLevelDb(*plugin);
    send(2, 0, 3);
    send(4, 0, 0, std::string("Loud").data());
    plugin->setParameter(gain, 1.0f);
    const double loudLevel = settledLevelDb(*plugin);

    send(2, 0, 7);
    EXPECT_EQ(vst2().text(effGetProgramName), "Init8");
    EXPECT_NEAR(settledLevelDb(*plugin), factoryLevel, 0.05);

    send(2, 0, 3);
    for (const intptr_t absent : {intptr_t{-1}, intptr_t{8}, std::numeric_limits<intptr_t>::min()}) send(2, 0, absent);
    EXPECT_EQ(send(3), 3);
    EXPECT_EQ(vst2().text(effGetProgramName), "Loud");
    EXPECT_NEAR(settledLevelDb(*plugin), loudLevel, 0.05);
}

TEST_P(Vst2Dispatch, PassesEveryChannelThroughWhileSuspended) {
    host::Audio input = host::sine({}, GetParam().channels, 512);
    input.back() = host::sine({.frequency = 300.0}, 1, 512).front();
    send(12, 0, 0);
    EXPECT_EQ(host::play(*plugin, input), input);
    send(12, 0, 1);
    EXPECT_NE(host::play(*plugin, input), input);
}

TEST_P(Vst2Dispatch, AccumulatesOntoTheOutputs) {
    constexpr int32_t kFrames = 4096;
    constexpr float kAlreadyThere = 0.25f;
    ASSERT_TRUE(plugin->prepare({.maxFrames = kFrames}));
    host::Audio input = host::sine({}, GetParam().channels, kFrames);
    const host::Audio alone = host::play(*preparedPlugin({.maxFrames = kFrames}), input, kFrames);

    host::Audio sum(input.size(), std::vector<float>(kFrames, kAlreadyThere));
    AEffect& effect = vst2().aeffect();
    effect.process(&effect, host::channelPointers(input).data(), host::channelPointers(sum).data(), kFrames);
    for (size_t channel = 0; channel < sum.size(); ++channel) {
        for (int32_t i = 0; i < kFrames; ++i) ASSERT_NEAR(sum[channel][i], alone[channel][i] + kAlreadyThere, 1e-3);
    }
}

TEST_P(Vst2Dispatch, AccumulatesBlocksLongerThanItWasToldOf) {
    constexpr int32_t kFrames = 5000;
    constexpr float kAlreadyThere = 0.25f;
    host::Audio input = host::sine({}, GetParam().channels, kFrames);
    host::Audio sum(input.size(), std::vector<float>(kFrames, kAlreadyThere));
    // Suspended, the plug-in passes its input through unchanged, so the sum is known to the bit.
    send(12, 0, 0);
    AEffect& effect = vst2().aeffect();
    effect.process(&effect, host::channelPointers(input).data(), host::channelPointers(sum).data(), kFrames);
    for (size_t channel = 0; channel < sum.size(); ++channel) {
        for (int32_t i = 0; i < kFrames; ++i) ASSERT_EQ(sum[channel][i], input[channel][i] + kAlreadyThere) << i;
    }
}

TEST_P(Vst2Dispatch, ClaimsOneAbility) {
    EXPECT_EQ(send(51, 0, 0, std::string("receiveVstTimeInfo").data()), 1);
    for (std::string other : {"bypass", "receiveVstEvents", "receiveVstMidiEvent", "receiveVstTime", ""}) {
        EXPECT_EQ(send(51, 0, 0, other.data()), 0) << other;
    }
}

TEST_P(Vst2Dispatch, ServesTheVendorRequests) {
    const int32_t gain = outputGainOf(GetParam());

    std::array<char, 8> identity{};
    EXPECT_EQ(send(50, 0, 0, &identity), 1);
    EXPECT_EQ(identity, (std::array<char, 8>{'M', 'P', 'X', 'H', 6}));

    ConversionRecord conversion{gain, 1.0f};
    EXPECT_EQ(request(1, &conversion), 1);
    EXPECT_FLOAT_EQ(conversion.plain, isCompressor() ? 20.0f : 12.0f);
    conversion.plain = 0.0f;
    EXPECT_EQ(request(2, &conversion), 1);
    EXPECT_FLOAT_EQ(conversion.normalized, isCompressor() ? 0.35f : 0.5f);

    MeterRecord meter{2, 0.5f};
    EXPECT_EQ(request(3, &meter), isCompressor() ? 1 : 2);

    NameRecord name{0};
    EXPECT_EQ(request(4, &name), 1);
    EXPECT_STREQ(name.name, isCompressor() ? "Thresh" : "All Bypass");

    RangeRecord range{gain};
    EXPECT_EQ(request(5, &range), 1);
    EXPECT_EQ(std::pair(range.minimum, range.maximum),
              isCompressor() ? std::pair(-6.0f, 20.0f) : std::pair(-12.0f, 12.0f));

    ValuePairRecord pair{gain};
    EXPECT_EQ(request(6, &pair), 3);
    EXPECT_EQ(request(7, &pair), 3);

    FileRecord withoutPath{gain};
    EXPECT_EQ(request(8, &withoutPath), 0);

    // Every record begins with its index, and this one is the largest.
    for (int32_t number = 1; number <= 7; ++number) {
        for (const int32_t index : {-1, GetParam().parameters}) {
            name.index = index;
            EXPECT_EQ(request(number, &name), 2) << "request " << number << ", index " << index;
        }
    }
    for (const int32_t unknown : {kLowest, -1, 9}) EXPECT_EQ(request(unknown, &name), 0);
    EXPECT_EQ(request(0, nullptr), 0);
}

}  // namespace
