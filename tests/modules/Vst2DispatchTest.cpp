/*
 * Checks a VST2 plug-in from the host's side of the dispatcher, comparing its answers, texts,
 * programs, sound and vendor requests with literal values. send() passes an opcode by number, and
 * request() passes a vendor request number as the index with its record behind the pointer, both
 * to the plug-in that the fixture holds. Expected values branch on the product and the channel
 * count. projectLines and restoreFromLines imitate a host's project file, and readShownValue turns
 * a read-out back into a number to hold against the plug-in's own conversion.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bindings/vst2/VendorRequests.h"
#include "tests/modules/Vst2Test.h"

namespace {

using Vst2Dispatch = Vst2Test;
QM_TEST_DELIVERABLES(Vst2Dispatch, Format::kVst2);

// The two ends of the index type catch a range check that looks at one side only, or that does
// arithmetic on the index before comparing it.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

TEST_P(Vst2Dispatch, ReportsItsConstants) {
    const std::string file = GetParam().file;
    // The last dot ends the name, so dots further left stay in it. Without a dot, rfind gives npos
    // and the whole file name is kept.
    const std::string name = file.substr(0, file.rfind('.'));
    const bool mono = GetParam().channels == 1;

    const AEffect& effect = vst2().aeffect();
    // Hosts find the plug-in of a saved project by this number, so it must differ between the
    // products and stay the same from build to build.
    EXPECT_EQ(effect.uniqueID, isCompressor() ? 0x51354B4F : mono ? 0x5A445167 : 0x38745853);
    EXPECT_EQ(effect.numPrograms, 8);
    EXPECT_EQ(effect.numInputs, GetParam().channels);
    // Bit 0x8 is expected of the mono plug-ins alone, and bit 0x1 wherever the processor is not
    // the native one: a mono plug-in there has 0x19, a stereo one on the native processor 0x10.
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
    // This callback answers 0 to whatever the plug-in asks, the host's version included, and the
    // entry point must then return no effect. With a null callback it has to give up before
    // asking, since the call itself would crash.
    EXPECT_EQ(entry([](AEffect*, HostOpcode, int32_t, intptr_t, void*, float) { return intptr_t{0}; }), nullptr);
    EXPECT_EQ(entry(nullptr), nullptr);
}

TEST_P(Vst2Dispatch, AnswersEveryOpcodeAndWorksAfterwards) {
    // Level and state are taken before the sweep, as the reference for what the plug-in must still
    // be afterwards.
    const double level = settledLevelDb(*plugin);
    const host::Bytes state = plugin->saveState();
    // With nothing to point to, all others answer 0.
    const std::map<int32_t, intptr_t> answers{{22, 0x4E764566}, {25, 1},          {26, 1},    {29, 1},
                                              {35, 1},          {49, 0x0100002B}, {58, 2400}, {63, -1}};

    // The range starts below 0 and runs on past the opcodes that have an answer of their own, so
    // unknown numbers on both sides are sent too.
    for (int32_t opcode = -2; opcode < 90; ++opcode) {
        // Closing destroys the effect, which the rest of the sweep and the fixture still use.
        if (opcode == effClose) continue;
        for (const int32_t index : {kLowest, -1, GetParam().parameters, kHighest}) {
            SCOPED_TRACE(testing::Message() << "opcode " << opcode << ", index " << index);
            const intptr_t answer = send(opcode, index);
            const intptr_t expected = answers.contains(opcode) ? answers.at(opcode) : 0;
            // The knob mode is the one answer that depends on the build: 1 where the plug-in has
            // an editor, 0 where it has none.
            EXPECT_EQ(answer, opcode == effSetEditKnobMode ? plugin->editorSize().has_value() : expected);
        }
    }
    // This opcode returns the value it is given. The sweep sends 0 as the value and so cannot tell
    // that from an opcode that is not handled.
    EXPECT_EQ(send(73, 0, 1234), 1234);

    // The sweep has also sent opcode 12 with value 0, which suspends the plug-in and makes it pass
    // its input through. It has to be prepared again before its level means anything.
    ASSERT_TRUE(plugin->prepare({}));
    EXPECT_EQ(plugin->saveState(), state);
    EXPECT_NEAR(settledLevelDb(*plugin), level, 0.05);
}

TEST_P(Vst2Dispatch, IgnoresParametersThatItDoesNotHave) {
    const host::Bytes state = plugin->saveState();
    // Indices start at 0, so -1 and the parameter count are the nearest ones outside on either
    // side.
    for (const int32_t index : {kLowest, -1, GetParam().parameters, kHighest}) {
        plugin->setParameter(index, 1.0f);
        EXPECT_EQ(plugin->getParameter(index), 0.0f);
        EXPECT_EQ(plugin->parameterName(index), "");
        EXPECT_EQ(plugin->parameterText(index), "");
        // The temporary string lives until the end of the full expression, long enough for the
        // plug-in to read it through the pointer. The answer 0 says that the text was not taken.
        EXPECT_EQ(send(27, index, 0, std::string("1").data()), 0);
    }
    // An unchanged state shows that no write with a wrong index has landed in a neighbouring
    // parameter.
    EXPECT_EQ(plugin->saveState(), state);
}

TEST_P(Vst2Dispatch, CutsTextsAndWritesNothingBehindThem) {
    // Returns just what the plug-in wrote, terminator included, by cutting off the '#' that are
    // left at the end. If nothing was written, find_last_not_of gives npos, which plus 1 is 0, and
    // the result is empty.
    const auto written = [&](int32_t opcode, int32_t index) {
        std::string buffer(40, '#');
        send(opcode, index, 0, buffer.data());
        return buffer.substr(0, buffer.find_last_not_of('#') + 1);
    };
    // The added zero counts as a character of the string, so the comparison also proves that the
    // text was terminated and that nothing follows the terminator.
    const auto terminated = [](const char* text) { return std::string(text) + '\0'; };

    // The equaliser's first parameter has a short name here. Vendor request 4, which has more
    // room, calls the same one "All Bypass".
    EXPECT_EQ(written(8, 0), terminated(isCompressor() ? "Thresh" : "Bypass"));
    EXPECT_EQ(written(7, 1), terminated(isCompressor() ? "2.50: 1" : "0.0 dB"));
    EXPECT_EQ(written(6, 1), terminated(""));
    EXPECT_EQ(written(5, 0), terminated("Init1"));
    // The name has 33 characters. The plug-in keeps the first 24, so reading it back writes 25
    // bytes with the terminator.
    send(4, 0, 0, std::string("A name of more than 24 characters").data());
    EXPECT_EQ(written(5, 0), terminated("A name of more than 24 c"));
    // Programs count from 0, so 7 is the last of the eight. For 8 not even a terminator may be
    // written, which is why the next line expects an empty string rather than a terminated one.
    EXPECT_EQ(written(29, 7), terminated("Init8"));
    EXPECT_EQ(written(29, 8), "");
}

/// What a host that keeps the parameters one by one, as lines of "index:name:value", writes of a plug-in.
std::vector<std::string> projectLines(host::Plugin& plugin) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < plugin.parameterCount(); ++i) {
        char value[32] = "";
        // to_chars writes the shortest text that reads back as the same float, so no precision is
        // lost on the way. It adds no terminator; the zeroed array supplies it.
        std::to_chars(std::begin(value), std::end(value), plugin.getParameter(i));
        lines.push_back(std::to_string(i) + ':' + plugin.parameterName(i) + ':' + value);
    }
    return lines;
}

/// Such a host reads the index up to the first ':' and the value from the second on; a value that is no number is 0.
void restoreFromLines(host::Plugin& plugin, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const size_t first = line.find(':');
        // In "3:Gain:0.25" the second colon is at 6 and the value is "0.25". A name with a colon,
        // as in "3:A:B:0.5", moves the cut and leaves "B:0.5", which restores as 0.
        const std::string value = line.substr(line.find(':', first + 1) + 1);
        char* end = nullptr;
        const float read = std::strtof(value.c_str(), &end);
        // strtof stops at the first character it cannot use, so the number counts only if the stop
        // is at the end of the text.
        plugin.setParameter(std::stoi(line.substr(0, first)), *end == '\0' ? read : 0.0f);
    }
}

TEST_P(Vst2Dispatch, ComesBackFromAProjectThatKeepsEachParameterOnALine) {
    for (const int32_t seed : {1, 2, 3}) {
        scrambleValues(*plugin, seed);
        const std::vector<std::string> lines = projectLines(*plugin);
        // A second instance starts without the scrambled values, so what it holds in the end can
        // only have come from the lines.
        const std::unique_ptr<host::Plugin> reopened = preparedPlugin();
        restoreFromLines(*reopened, lines);
        // Values are compared exactly, which works because the text of each float reads back as
        // the same float.
        EXPECT_EQ(valuesOf(*reopened), valuesOf(*plugin)) << testing::PrintToString(lines);
    }
}

// A colon in a name would shift the value in restoreFromLines and bring the parameter back as 0,
// hence the search for one in each text a host might write into such a line.
TEST_P(Vst2Dispatch, GivesNamesAndLabelsThatAProjectLineCanHold) {
    for (int32_t i = 0; i < GetParam().parameters; ++i) {
        for (const EffectOpcode opcode : {effGetParamName, effGetParamLabel}) {
            const std::string text = vst2().text(opcode, i);
            EXPECT_EQ(text.find(':'), std::string::npos) << '"' << text << '"';
            EXPECT_LE(text.size(), size_t{kVstMaxParameterText});
        }
        EXPECT_FALSE(plugin->parameterName(i).empty());
    }
    for (int32_t program = 0; program < vst2().aeffect().numPrograms; ++program) {
        EXPECT_EQ(vst2().text(effGetProgramNameIndexed, program).find(':'), std::string::npos);
    }
    for (const EffectOpcode opcode : {effGetProgramName, effGetEffectName, effGetVendorString, effGetProductString}) {
        EXPECT_EQ(vst2().text(opcode).find(':'), std::string::npos);
    }
}

/// A value's text: a number and the unit after it, or a word alone.
struct ShownValue {
    std::string number;
    int32_t decimals = 0;
    std::string unit;

    /// How many of the plain value's units one of the text's makes.
    double unitScale() const { return unit == " kHz" || unit == "sec" ? 1000.0 : 1.0; }
    /// What the number stands for, in the unit of the plain value.
    double plain() const { return std::stod(number) * unitScale(); }
    /// Half of the last digit shown, in the unit of the plain value, with room for a text rounded twice.
    double precision() const { return 0.55 * std::pow(10.0, -decimals) * unitScale(); }
};

/// Null unless the text is whole: a number, with a point only between digits, and a unit or nothing; or a word.
std::optional<ShownValue> readShownValue(const std::string& text) {
    static const std::set<std::string> kWords{"OFF", "ON", "LIMIT"};
    static const std::set<std::string> kUnits{"", " dB", " Hz", " kHz", " ms", "sec", ": 1"};
    if (kWords.contains(text)) return ShownValue{.unit = text};

    // Counts the digits from a position on. The position may equal the text's length, as after a
    // point at the very end, and the count is then 0.
    const auto digitsFrom = [&](size_t at) {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        return static_cast<size_t>(std::find_if_not(text.begin() + at, text.end(), isDigit) - text.begin()) - at;
    };
    const size_t sign = text.starts_with('-') ? 1 : 0;
    const size_t whole = digitsFrom(sign);
    size_t end = sign + whole;
    ShownValue shown;
    // For "-25.0 dB" the sign is 1 and there are 2 whole digits, so the point is expected at 3.
    // One decimal follows, the number ends at 5 and " dB" is left as the unit. A text cut to "25."
    // has no decimals and is refused.
    if (end < text.size() && text[end] == '.') {
        shown.decimals = static_cast<int32_t>(digitsFrom(end + 1));
        if (shown.decimals == 0) return std::nullopt;
        end += 1 + shown.decimals;
    }
    shown.number = text.substr(0, end);
    shown.unit = text.substr(end);
    // No whole digit means an empty text, a lone sign or ".5". The unit has to match in full, so
    // one cut short, such as " kH", fails as well.
    if (whole == 0 || !kUnits.contains(shown.unit)) return std::nullopt;
    return shown;
}

TEST_P(Vst2Dispatch, ShowsEveryValueWholeWithinEightCharacters) {
    // A failed ASSERT leaves only this lambda, so the sweep goes on with the next position.
    const auto check = [&](int32_t index, float normalized) {
        plugin->setParameter(index, normalized);
        const std::string text = plugin->parameterText(index);
        SCOPED_TRACE(testing::Message() << "parameter " << index << " at " << normalized << ": \"" << text << '"');
        ASSERT_LE(text.size(), size_t{kVstMaxParameterText});
        const std::optional<ShownValue> shown = readShownValue(text);
        ASSERT_TRUE(shown.has_value());
        // The plain value is worked out from what the plug-in reports as its position, not from
        // what was set, so text and number describe the same stored value. Request 1 fills in the
        // plain field.
        ConversionRecord plain{index, plugin->getParameter(index)};
        ASSERT_EQ(request(1, &plain), 1);
        // A word such as "LIMIT" has no number to compare; that it was recognised is enough.
        if (!shown->number.empty()) {
            EXPECT_NEAR(shown->plain(), plain.plain, shown->precision());
        }
    };
    for (int32_t index = 0; index < GetParam().parameters; ++index) {
        // Step 0 and step 400 give exactly 0 and 1, so both ends of the range are shown too.
        for (int32_t step = 0; step <= 400; ++step) check(index, static_cast<float>(step) / 400.0f);
        // Where the read-outs change their form, and where rounding carries into one more digit.
        for (const float plain : {99.99f, 100.0f, 999.96f, 999.99f, 1000.0f, 9999.6f, 9999.96f, 10000.0f}) {
            ConversionRecord position{index, 0.0f, plain};
            ASSERT_EQ(request(2, &position), 1);
            // The ends are left out because the loop above has already checked them.
            if (position.normalized > 0.0f && position.normalized < 1.0f) check(index, position.normalized);
        }
    }
}

TEST_P(Vst2Dispatch, ShowsEachKindOfReadOutWhole) {
    // Each row sets one plain value and expects its exact text. The carries matter most: 999.97 Hz
    // with one decimal would become "1000.0 Hz", and 9999.7 Hz with two would become "10.00 kHz",
    // both nine characters. The form therefore has to follow from the rounded value.
    const struct {
        Product product;
        int32_t index;
        float plain;
        const char* text;
    } cases[] = {
        {Product::kCompressor, 0, -25.0f, "-25.0 dB"},   {Product::kCompressor, 1, 2.5f, "2.50: 1"},
        {Product::kCompressor, 1, 30.0f, "LIMIT"},       {Product::kCompressor, 2, 45.0f, "45 ms"},
        {Product::kCompressor, 3, 186.0f, "186 ms"},     {Product::kCompressor, 3, 1500.0f, "1.50sec"},
        {Product::kCompressor, 4, 4.0f, "4.0 dB"},       {Product::kCompressor, 5, 1.0f, "ON"},
        {Product::kEqualiser, 0, 0.0f, "OFF"},           {Product::kEqualiser, 3, 80.0f, "80.00 Hz"},
        {Product::kEqualiser, 6, 175.0f, "175.0 Hz"},    {Product::kEqualiser, 7, 2.0f, "2.00"},
        {Product::kEqualiser, 10, 1337.0f, "1337 Hz"},   {Product::kEqualiser, 10, 999.97f, "1000 Hz"},
        {Product::kEqualiser, 14, 6000.0f, "6.00 kHz"},  {Product::kEqualiser, 14, 9999.7f, "10.0 kHz"},
        {Product::kEqualiser, 14, 13900.0f, "13.9 kHz"}, {Product::kEqualiser, 18, 25000.0f, "25.0 kHz"},
        {Product::kEqualiser, 17, -12.0f, "-12.0 dB"},
    };
    for (const auto& [product, index, plain, text] : cases) {
        if (product != GetParam().product) continue;
        // Request 2 turns the plain value into the position that setParameter takes.
        ConversionRecord position{index, 0.0f, plain};
        ASSERT_EQ(request(2, &position), 1);
        plugin->setParameter(index, position.normalized);
        EXPECT_EQ(plugin->parameterText(index), text) << "parameter " << index << " at " << plain;
    }
}

TEST_P(Vst2Dispatch, ReadsANumberWithOrWithoutTheBlanksBeforeIt) {
    for (int32_t index = 0; index < GetParam().parameters; ++index) {
        // "150" lies above the top of the output gain in both products, yet it must be accepted: a
        // number out of range is no reason to refuse the text.
        for (const char* number : {"0", "1", "2.5", "-6", "150"}) {
            EXPECT_EQ(send(27, index, 0, std::string(number).data()), 1);
            const float value = plugin->getParameter(index);
            EXPECT_EQ(send(27, index, 0, ("    " + std::string(number)).data()), 1);
            EXPECT_EQ(plugin->getParameter(index), value) << "parameter " << index << ", \"" << number << '"';
        }
    }
}

TEST_P(Vst2Dispatch, TakesTypedNumbersAndDescribesSwitches) {
    const int32_t gain = outputGainOf(GetParam());
    EXPECT_EQ(send(27, gain, 0, std::string("-6").data()), 1);
    // The compressor's gain starts at -6 dB, hence 0. The equaliser's runs from -12 to 12 dB, and
    // (-6 + 12) / 24 is 0.25.
    EXPECT_EQ(plugin->getParameter(gain), isCompressor() ? 0.0f : 0.25f);
    // Typed text may hold a number but no unit, and a refused one must leave the value as it was.
    EXPECT_EQ(send(27, gain, 0, std::string("3 dB").data()), 0);
    EXPECT_EQ(plugin->getParameter(gain), isCompressor() ? 0.0f : 0.25f);

    // The 152 bytes as words: the flags and the four integers lie from byte 76 on.
    using Words = std::array<int32_t, 38>;
    // The first word is 9 and the rest are 0. The 9 must survive the refused requests, and the
    // accepted one must overwrite it with 0.
    Words properties{9};
    for (const int32_t index : {gain, -1, GetParam().parameters}) EXPECT_EQ(send(56, index, 0, &properties), 0);
    EXPECT_EQ(properties, Words{9});
    EXPECT_EQ(send(56, isCompressor() ? 5 : 0, 0, &properties), 1);
    Words expected{};
    // Byte 76 is word 19, where the flags come first and the four integers after them.
    std::ranges::copy(std::array{11, 0, 1, 1, 1}, expected.begin() + 19);
    EXPECT_EQ(properties, expected);
}

TEST_P(Vst2Dispatch, KeepsEachProgramAndPlaysTheCurrentOne) {
    const int32_t gain = outputGainOf(GetParam());
    const double factoryLevel = settledLevelDb(*plugin);
    // Opcode 2 takes the program number in the value argument, not in the index. The name and the
    // gain that follow go into program 3.
    send(2, 0, 3);
    send(4, 0, 0, std::string("Loud").data());
    plugin->setParameter(gain, 1.0f);
    const double loudLevel = settledLevelDb(*plugin);

    send(2, 0, 7);
    EXPECT_EQ(vst2().text(effGetProgramName), "Init8");
    // The gain set in program 3 must not be heard in program 7, which still has its factory
    // values.
    EXPECT_NEAR(settledLevelDb(*plugin), factoryLevel, 0.05);

    send(2, 0, 3);
    // None of these numbers may change the current program. On a 64-bit build the low 32 bits of
    // the last one are zero, so a plug-in that cut the value to 32 bits first would switch to
    // program 0.
    for (const intptr_t absent : {intptr_t{-1}, intptr_t{8}, std::numeric_limits<intptr_t>::min()}) send(2, 0, absent);
    EXPECT_EQ(send(3), 3);
    EXPECT_EQ(vst2().text(effGetProgramName), "Loud");
    EXPECT_NEAR(settledLevelDb(*plugin), loudLevel, 0.05);
}

TEST_P(Vst2Dispatch, PassesEveryChannelThroughWhileSuspended) {
    host::Audio input = host::sine({}, GetParam().channels, 512);
    // A different tone in the last channel makes swapped or duplicated channels show up. In mono
    // it replaces the single channel.
    input.back() = host::sine({.frequency = 300.0}, 1, 512).front();
    // Value 0 suspends the plug-in and value 1 resumes it. In between, the input has to come out
    // bit for bit.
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
    // A separate instance plays the reference, because playing it on the plug-in under test would
    // leave traces of the signal in its processing.
    const host::Audio alone = host::play(*preparedPlugin({.maxFrames = kFrames}), input, kFrames);

    host::Audio sum(input.size(), std::vector<float>(kFrames, kAlreadyThere));
    AEffect& effect = vst2().aeffect();
    // process adds to what the outputs hold, unlike replacing. The pointer arrays are temporaries
    // that last until the call returns.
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
        // Both sides add the same two floats, so equality can be demanded. A stretch that is
        // skipped or added twice shows at its first frame.
        for (int32_t i = 0; i < kFrames; ++i) ASSERT_EQ(sum[channel][i], input[channel][i] + kAlreadyThere) << i;
    }
}

TEST_P(Vst2Dispatch, ClaimsOneAbility) {
    EXPECT_EQ(send(51, 0, 0, std::string("receiveVstTimeInfo").data()), 1);
    // "receiveVstTime" is the beginning of the one ability claimed, and would be accepted by a
    // comparison that stops at the shorter text.
    for (std::string other : {"bypass", "receiveVstEvents", "receiveVstMidiEvent", "receiveVstTime", ""}) {
        EXPECT_EQ(send(51, 0, 0, other.data()), 0) << other;
    }
}

TEST_P(Vst2Dispatch, ServesTheVendorRequests) {
    const int32_t gain = outputGainOf(GetParam());

    std::array<char, 8> identity{};
    EXPECT_EQ(send(50, 0, 0, &identity), 1);
    // Five bytes are named and the other three must be zero, as the buffer was before the call.
    EXPECT_EQ(identity, (std::array<char, 8>{'M', 'P', 'X', 'H', 6}));

    ConversionRecord conversion{gain, 1.0f};
    EXPECT_EQ(request(1, &conversion), 1);
    EXPECT_FLOAT_EQ(conversion.plain, isCompressor() ? 20.0f : 12.0f);
    conversion.plain = 0.0f;
    EXPECT_EQ(request(2, &conversion), 1);
    // On the compressor 0 dB does not lie where a straight line from -6 to 20 dB would put it, at
    // 6 / 26 or about 0.23. The equaliser's 12 / 24 does follow a line.
    EXPECT_FLOAT_EQ(conversion.normalized, isCompressor() ? 0.35f : 0.5f);

    MeterRecord meter{2, 0.5f};
    // The equaliser has no meters, so index 2 gets the same answer 2 that an absent parameter gets
    // below.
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
            // Requests 6 and 7 answer 3 for an existing parameter but 2 here, so the index is
            // judged before anything else about them.
            EXPECT_EQ(request(number, &name), 2) << "request " << number << ", index " << index;
        }
    }
    // The record still holds an index out of range, yet the answer is 0 and not 2: an unknown
    // number is turned down whatever the record says.
    for (const int32_t unknown : {kLowest, -1, 9}) EXPECT_EQ(request(unknown, &name), 0);
    EXPECT_EQ(request(0, nullptr), 0);
}

}  // namespace
