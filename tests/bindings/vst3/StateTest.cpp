/*
 * Checks how an instance saves and restores its parameters as raw bytes: four header bytes, one
 * native float per parameter, then whatever the effect adds. stateOf builds such a stream, the
 * component reads or writes it, and valuesOf reads the result back through the controller, so a
 * restore is judged from the other half of the plug-in. Further tests cut the stream short, fill
 * it with wild values or make it fail.
 */
#include <cmath>

#include "tests/bindings/vst3/Probe.h"

namespace probe {
namespace {

using State = Test;
using Values = std::array<float, kParameterCount>;

constexpr Values kDefaults = {0.5f, 0.5f, 0.0f, 0.0f};
constexpr Values kSaved = {0.1f, 1.0f, 0.6f, 1.0f};

Bytes stateOf(const Values& values, std::string_view header = "2620") {
    Bytes bytes(header.begin(), header.end());
    for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof values>>(values)) bytes.push_back(byte);
    return bytes;
}

Values valuesOf(const Instance& instance) {
    instance.controller->setComponentState(nullptr);
    Values values;
    for (int32_t i = 0; i < kParameterCount; ++i)
        values[i] = static_cast<float>(instance.controller->getParamNormalized(i));
    return values;
}

struct BrokenStream : MemoryStream {
    Result VST3_CALL read(void*, int32_t, int32_t*) override { return kInternalError; }
    Result VST3_CALL write(const void*, int32_t, int32_t*) override { return kOutOfMemory; }
};

TEST_F(State, IsTheHeaderTheValuesAndWhatTheEffectAdds) {
    Instance instance;
    // The header's text does not matter on loading: MINE is accepted here, yet saving writes 2620
    // again. Starting at position 4 shows that reading begins where the stream stands, not at its
    // first byte.
    MemoryStream source(stateOf(kSaved, "skipMINE"));
    source.bytes.push_back('!');
    source.position = 4;
    // Three bytes are fewer than one float, so a value has to be put together from several reads.
    source.longestRead = 3;
    EXPECT_EQ(instance.component->setState(&source), kResultOk);
    EXPECT_EQ(valuesOf(instance), kSaved);
    EXPECT_TRUE(instance.takeEdits().empty());
    bool isBypassed = false;
    instance.effect->getProperty(JEffectProperty::kBypass, &isBypassed);
    EXPECT_TRUE(isBypassed);

    MemoryStream target;
    EXPECT_EQ(instance.component->getState(&target), kResultOk);
    Bytes expected = stateOf(kSaved);
    expected.push_back('!');
    EXPECT_EQ(target.bytes, expected);
    EXPECT_EQ(source.references() + target.references(), 2u);
}

TEST_F(State, ThatIsCutShortRestoresItsWholeRecords) {
    const Bytes whole = stateOf(kSaved);
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        Instance instance;
        MemoryStream stream({whole.data(), length});
        EXPECT_EQ(instance.component->setState(&stream), resultOf(length >= 4));
        Values expected = kDefaults;
        // Record i ends at byte 4 * (i + 2): with length 11 the first value is restored, while the
        // second would need 12 and keeps its default.
        for (size_t i = 0; 4 * (i + 2) <= length; ++i) expected[i] = kSaved[i];
        EXPECT_EQ(valuesOf(instance), expected);

        MemoryStream full;
        full.capacity = static_cast<int64_t>(length);
        EXPECT_EQ(instance.component->getState(&full), kResultFalse);
    }
}

TEST_F(State, CannotPutAValueOutOfRange) {
    Instance instance;
    MemoryStream stream(stateOf({NAN, -3.0f, INFINITY, 1e30f}));
    EXPECT_EQ(instance.component->setState(&stream), kResultOk);
    // NaN ends at 0.5, the first parameter's default; the others are clamped to the range 0 to 1,
    // infinity included.
    EXPECT_EQ(valuesOf(instance), (Values{0.5f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(State, ReportsAStreamThatIsMissingOrBroken) {
    Instance instance;
    BrokenStream broken;
    EXPECT_EQ(instance.component->setState(nullptr), kInvalidArgument);
    EXPECT_EQ(instance.component->getState(nullptr), kInvalidArgument);
    EXPECT_EQ(instance.component->setState(&broken), kInternalError);
    EXPECT_EQ(instance.component->getState(&broken), kOutOfMemory);
    EXPECT_EQ(instance.controller->getState(&broken), kResultOk);
    EXPECT_EQ(instance.controller->setState(&broken), kResultOk);
    EXPECT_EQ(valuesOf(instance), kDefaults);
}

}  // namespace
}  // namespace probe
