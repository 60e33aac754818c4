/*
 * Checks the parameter storage by itself: filling it from the product tables, keeping values per
 * program, converting between normalized, plain, step and text forms, and answering for indices it
 * does not have. Normalized values run from 0 to 1, and the tables decide how each parameter maps
 * them to plain units. Every test gets a freshly filled storage from the fixture, so edits do not
 * carry over.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/JParameterStorageBase.h"
#include "tests/support/TestProduct.h"

namespace {

using namespace test_product;

class ParameterStorage : public testing::Test {
protected:
    /// What a text getter writes; "untouched" when it writes nothing.
    template <typename Getter, typename... Arguments>
    std::string text(Getter getter, Arguments... arguments) const {
        // One longer than the length passed on, because the getters write the terminator after
        // that many characters.
        char buffer[kMaxTextLength + 1] = "untouched";
        (storage.*getter)(arguments..., buffer, kMaxTextLength);
        return buffer;
    }

    Storage storage;
};

TEST_F(ParameterStorage, IsFilledFromTheTables) {
    EXPECT_EQ(storage.getParameterCount(), kParameterCount);
    EXPECT_EQ(storage.getProgramCount(), 2);
    EXPECT_EQ(text(&Storage::getProgramName), "Flat");
    EXPECT_EQ(text(&Storage::getLabel, kFrequency), "Hz");
    EXPECT_EQ(text(&Storage::getShortName, kFrequency), "Freq");
    EXPECT_EQ(text(&Storage::getShortName, kGain), "Gain");
    EXPECT_EQ(text(&Storage::getShortName, kParameterCount), "untouched");
    storage.setShortName(kGain, "Gain of the input");
    // Short names are cut to 8 characters, here including the space at the end.
    EXPECT_EQ(text(&Storage::getShortName, kGain), "Gain of ");
    EXPECT_EQ(storage.getFlags(kPower), JParameterFlags::kBypass);
    EXPECT_EQ(storage.getStep(kFrequency), 0.01f);
    EXPECT_TRUE(storage.valuesEqual({0.5f, 0.5f, 0.0f, 0.0f}));

    // Value names overrule the table's range and step.
    EXPECT_EQ(storage.getMin(kMode), 0.0f);
    // Four names make the plain values 0 to 3 and the step 1 / 4.
    EXPECT_EQ(storage.getMax(kMode), 3.0f);
    EXPECT_EQ(storage.getStep(kMode), 0.25f);

    storage.setCurrentProgram(1);
    EXPECT_TRUE(storage.defaultValuesEqual({0.75f, 1.0f, 1.0f, 1.0f}));
    // A list of the wrong length is unequal, even if the values it has do match.
    EXPECT_FALSE(storage.defaultValuesEqual({0.75f}));
}

TEST_F(ParameterStorage, KeepsEachProgramsEdits) {
    storage.setPlainValue(kGain, -10.0f);
    storage.setProgramName("Mine");
    storage.setCurrentProgram(1);
    EXPECT_EQ(storage.getPlainValue(kGain), 10.0f);

    // Only 0 is valid here. Programs 2 and -1 are ignored, so program 0 stays current and shows
    // its edited name and value.
    for (const int32_t program : {0, 2, -1}) storage.setCurrentProgram(program);
    EXPECT_EQ(text(&Storage::getProgramName), "Mine");
    EXPECT_EQ(storage.getValue(kGain), 0.25f);
    // An edit changes the value but leaves the default alone.
    EXPECT_EQ(storage.getPlainDefaultValue(kGain), 0.0f);
}

TEST_F(ParameterStorage, ConvertsAndShowsEachKind) {
    const struct {
        int32_t index;
        float normalized, plain, backAgain;
        // Mode has four choices, so converting back gives the value of the choice and not the one
        // that was set: 0.3 selects choice 1, which is 1 / 3. Power turns on at exactly 0.5.
        const char* shown;
    } cases[] = {{kGain, 0.25f, -10, 0.25f, "-10.0"}, {kMode, 0.3f, 1, 1.0f / 3, "Firm"}, {kMode, 1.0f, 3, 1, "Harsh"},
                 {kMode, -1.0f, 0, 0, "Soft"},        {kMode, NAN, 0, 0, "Soft"},         {kPower, 0.49f, 0, 0, "OFF"},
                 {kPower, 0.5f, 1, 1, "ON"}};
    for (const auto& [index, normalized, plain, backAgain, shown] : cases) {
        SCOPED_TRACE(shown);
        storage.setValue(index, normalized);
        EXPECT_EQ(storage.getPlainValue(index), plain);
        EXPECT_EQ(storage.plainToNormalized(index, plain), backAgain);
        EXPECT_EQ(text(&Storage::getDisplayText, index), shown);
    }
    // There is no fifth name, so nothing is written.
    EXPECT_EQ(text(&Storage::formatPlainValue, kMode, 4.0f), "untouched");
}

TEST_F(ParameterStorage, GivesBackEveryStepIndex) {
    for (const auto& [index, count] : {std::pair{kGain, 500}, {kFrequency, 100}, {kMode, 4}, {kPower, 2}}) {
        // Starts one below and ends one above the valid indices to check the limits as well.
        for (int32_t step = -1; step <= count; ++step) {
            storage.setStepIndex(index, step);
            ASSERT_EQ(storage.getStepIndex(index), std::clamp(step, 0, count - 1));
        }
        // The last index must give exactly 1. For gain that is 499, although 499 steps of 0.002
        // make only 0.998.
        EXPECT_EQ(storage.getValue(index), 1.0f);
    }
}

TEST_F(ParameterStorage, OffsetsByKind) {
    const struct {
        int32_t index;
        float from;
        int32_t steps;
        // Gain moves by steps * step * scale: 10 * 0.002 * 1 takes 0.5 to 0.52. Mode moves by
        // whole choices, cutting off the fraction: 39 * 0.05 = 1.95 counts as one, from choice 1
        // to 2, or 2 / 3. Power looks only at the sign and keeps its value at 0 steps. An unknown
        // index ignores the steps and only limits the value.
        float scale, expected;
    } cases[] = {{kGain, 0.5f, 10, 1, 0.52f},         {kGain, 0.99f, 10, 1, 1},
                 {kGain, 0.5f, -10, 0.25f, 0.495f},   {kMode, 0.3f, 39, 0.05f, 2.0f / 3},
                 {kMode, 0.3f, -19, 0.05f, 1.0f / 3}, {kMode, 0.3f, INT32_MAX, 2, 1},
                 {kPower, 0.3f, 1, 0.01f, 1},         {kPower, 0.7f, -1, 1, 0},
                 {kPower, 0.3f, 0, 1, 0.3f},          {kParameterCount, 1.5f, -9, 1, 1}};
    for (const auto& [index, from, steps, scale, expected] : cases) {
        EXPECT_FLOAT_EQ(storage.offsetValue(index, from, steps, scale), expected) << index << " by " << steps;
    }
}

TEST_F(ParameterStorage, ParsesFiniteNumbersOnly) {
    const struct {
        const char* typed;
        bool isNumber;
        // Written even when parsing fails: "12.5 dB" is refused but leaves 12.5, and "1e39" does
        // not fit a float and leaves 0. Only a null text leaves the 99 untouched.
        float plain;
    } cases[] = {{"12.5", true, 12.5f},     {" -3", true, -3},  {"", false, 0},
                 {"12.5 dB", false, 12.5f}, {"x", false, 0},    {"nan", false, 0},
                 {"inf", false, 0},         {"1e39", false, 0}, {nullptr, false, 99}};
    for (const auto& [typed, isNumber, expected] : cases) {
        float plain = 99.0f;
        EXPECT_EQ(storage.parsePlainValue(kGain, typed, plain), isNumber) << typed;
        EXPECT_EQ(plain, expected) << typed;
    }
    float normalized = 0.0f;
    EXPECT_TRUE(storage.parseNormalizedValue(kGain, "10", normalized));
    EXPECT_EQ(normalized, 0.75f);
}

TEST_F(ParameterStorage, CutsPadsAndTerminatesTexts) {
    std::string buffer(10, '#');
    storage.getName(kFrequency, buffer.data(), 8);
    // Length 8 writes 9 characters, the ninth being the terminator, so a buffer needs one more
    // than the length it states. The '#' at the end shows that nothing goes further.
    EXPECT_EQ(buffer, std::string("Frequenc\0#", 10));
    storage.getName(kGain, buffer.data(), 8);
    // With length 0 not even a terminator is written, so the "Gain" from the line before survives.
    storage.getName(kMode, buffer.data(), 0);
    storage.getName(kMode, nullptr, 8);
    EXPECT_EQ(buffer, std::string("Gain\0\0\0\0\0#", 10));

    storage.setName(kGain, std::string(300, 'x').c_str());
    // A null name is ignored and the long one stays, cut to kMaxTextLength.
    storage.setName(kGain, nullptr);
    EXPECT_EQ(text(&Storage::getName, kGain), std::string(kMaxTextLength, 'x'));
}

TEST_F(ParameterStorage, AnswersFallbacksForWhatItLacks) {
    // The setters come first to show that they do nothing; the getters then answer 0 for the
    // value, 1 for the maximum and the unchanged number for a conversion.
    const auto expectFallbacks = [&](int32_t index) {
        storage.setValue(index, 0.5f);
        storage.setMax(index, 5.0f);
        storage.setValueNames(index, kModeNames);
        EXPECT_EQ(storage.getValue(index), 0.0f);
        EXPECT_EQ(storage.getMax(index), 1.0f);
        EXPECT_EQ(storage.getStep(index), 0.0f);
        EXPECT_EQ(storage.getKind(index), JParameterKind::kNone);
        EXPECT_EQ(storage.normalizedToPlain(index, 0.3f), 0.3f);
        EXPECT_EQ(text(&Storage::getDisplayText, index), "untouched");
    };
    expectFallbacks(-1);
    expectFallbacks(kParameterCount);

    storage.clear();
    // After clear() even a formerly valid index counts as unknown.
    expectFallbacks(kGain);
    EXPECT_EQ(text(&Storage::getProgramName), "untouched");
    EXPECT_TRUE(storage.valuesEqual({}));
}

TEST_F(ParameterStorage, KeepsItsRangeWhenGivenNoNames) {
    constexpr const char* kNoNames[] = {nullptr};
    // Range and step are worked out from the number of names, which makes no sense for zero names,
    // so the table's range has to stay.
    storage.setValueNames(kGain, kNoNames);
    EXPECT_EQ(storage.getMax(kGain), 20.0f);
    EXPECT_EQ(storage.getStep(kGain), 0.002f);
}

TEST_F(ParameterStorage, KeepsItsTextTableThroughAClear) {
    // The empty row ends the table, so the row behind it is not added and the count is 2.
    constexpr JTextTableRow kRows[] = {{7, 70, "seven"}, {8, 80, "eight"}, {}, {9, 90, "after the end"}};
    storage.addTextTableEntries(kRows);
    storage.clear();
    EXPECT_EQ(storage.getTextTableCount(), 2);

    JTextTableEntry entry;
    // Row 1 fills the entry; rows 2 and -1 do not exist and must leave it as it is.
    for (const int32_t row : {1, 2, -1}) storage.getTextTableEntry(row, entry);
    EXPECT_EQ(entry.value, 80);
    EXPECT_STREQ(entry.text.c_str(), "eight");
}

}  // namespace
