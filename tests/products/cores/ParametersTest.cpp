/*
 * Checks how the two products' parameters look from outside: listed names and texts, programs,
 * scales between knob position and plain value, and the writing and reading of value texts. The
 * fixture's tests reach the parameters through the storage or effect that each product's factory
 * creates, while the remaining tests call the scale, format and parse functions directly. The
 * larger tests are tables of expected results with a loop over their rows, so a new case is
 * usually one more row.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/dsp/ValueFormat.h"
#include "tests/framework/core/EffectDoubles.h"
#include "tests/products/cores/ProductRig.h"

namespace {

using Comp = compressor::Param;
using Eq = equaliser::Param;

// GoogleTest builds a fresh fixture for each test, so a program selected in one test cannot reach
// the next.
struct Parameters : testing::Test {
    /// Each parameter as a host lists it: "name=text".
    static std::string listOf(const JParameterStorageBase& storage) {
        std::string list;
        char text[kValueTextSize];
        for (int32_t i = 0; i < storage.getParameterCount(); ++i) {
            storage.getName(i, text, kValueTextSize - 1);
            list += text;
            storage.getDisplayText(i, text, kValueTextSize - 1);
            list += std::string("=") + text + "|";
        }
        return list;
    }

    ProductRig<CompressorProduct> compressorRig;
    ProductRig<EqualiserProduct> equaliserRig;
    // The two pointers have to stay below the rigs: members are initialised in order of
    // declaration, and these are read from rigs already built.
    JParameterStorageBase* const comp = compressorRig.storage;
    JParameterStorageBase* const eq = equaliserRig.storage;
};

TEST_F(Parameters, EveryProgramBeginsAlike) {
    // The first pair is spelled out so that the list's element type can be deduced from it; the
    // second can then be a bare brace list.
    for (const auto& [storage, expected] :
         {std::pair{comp,
                    "Thresh=-25.0 dB|Ratio=    2.50: 1|Attack=   45 ms|Release=186 ms|Gain=  4.0 dB|In=ON|FB=ON|"
                    "Bypass=OFF|"},
          {eq,
           "All Bypass=OFF|Trim=0.0 dB|LF:Gain=0.0 dB|LF:Freq=80.00 Hz|"
           "LMF:In=ON|LMF:Gain=0.0 dB|LMF:Freq= 175.0 Hz|LMF:Q=2.00|"
           "MF:In=ON|MF:Gain=0.0 dB|MF:Freq= 850.0 Hz|MF:Q=2.00|"
           "HMF:In=ON|HMF:Gain=0.0 dB|HMF:Freq=6.00 kHz|HMF:Q=2.00|"
           "LF/HF:In=ON|HF:Gain=0.0 dB|HF:Freq= 12.0 kHz|"}}) {
        // A wrong count ends the whole test here, before the loop selects programs that may not
        // exist.
        ASSERT_EQ(storage->getProgramCount(), 8);
        for (int32_t program = 0; program < 8; ++program) {
            char name[kValueTextSize];
            storage->setCurrentProgram(program);
            storage->getProgramName(name, kValueTextSize - 1);
            EXPECT_EQ(name, "Init" + std::to_string(program + 1));
            EXPECT_EQ(listOf(*storage), expected);
        }
    }
}

TEST_F(Parameters, OnlyTheLongerBuildOfTheCompressorHasABypass) {
    EXPECT_EQ(comp->getFlags(Comp::kBypass), JParameterFlags::kBypass);
    CompressorProduct::Factory shorter(ProductBuild{compressor::kParameterCountWithoutBypass, 2});
    // The leading bar makes FB a whole entry, and the closing one shows that nothing follows it.
    EXPECT_TRUE(listOf(*shorter.createParameterStorage(2)).ends_with("|FB=ON|"));
}

TEST_F(Parameters, AProgramChangeIsAnnouncedToTheEditor) {
    for (JHxpFactory* factory : std::array<JHxpFactory*, 2>{&compressorRig.factory, &equaliserRig.factory}) {
        Journal journal;
        JournalBinding binding(journal);
        factory->createEffect(&binding)->setProgram(3);
        // Comparing with the complete list means that a second announcement fails the test as
        // surely as a missing one.
        EXPECT_EQ(journal.take(), Journal::Entries{"notify null 10000"});
    }
}

TEST_F(Parameters, KnobsFollowTheirScalesBothWays) {
    // On the logarithmic scales with a middle value, a quarter of the travel gives the geometric
    // mean of one half. HF at 0.25 is the root of 2500 times 4000, or 3162.28 Hz, and at 0.75 the
    // root of 4000 times 25000, or 10000 Hz.
    const struct {
        JParameterStorageBase* storage;
        int32_t index;
        std::vector<std::pair<float, float>> points;  ///< Position and plain value.
    } kScales[] = {
        {comp, Comp::kThreshold, {{0, -50}, {0.002f, -49.9f}, {0.5f, -25}, {1, 0}}},
        {comp, Comp::kRatio, {{0, 1.1f}, {0.1f, 1.3f}, {0.26f, 1.7f}, {0.5f, 2.5f}, {0.71f, 5}, {0.9f, 19}, {1, 30}}},
        {comp, Comp::kAttack, {{0, 20}, {0.175f, 30}, {0.5f, 45}, {0.86f, 65}, {1, 75}}},
        {comp, Comp::kRelease, {{0, 100}, {0.07f, 130}, {0.5f, 375}, {0.7f, 600}, {0.9f, 1650}, {1, 2500}}},
        {comp, Comp::kGain, {{0, -6}, {0.1f, -4.5f}, {0.3f, -1}, {0.425f, 2}, {0.575f, 6}, {0.7f, 10}, {0.9f, 17}}},
        {eq, Eq::kTrim, {{0, -12}, {0.75f, 6}}},
        {eq, Eq::kLfFrequency, {{0, 30}, {0.5f, 150}, {1, 300}}},
        {eq, Eq::kLmfFrequency, {{0, 50}, {0.5f, 175}, {1, 400}}},
        {eq, Eq::kMfFrequency, {{0, 330}, {0.5f, 850}, {1, 2500}}},
        {eq, Eq::kHmfFrequency, {{0, 1800}, {0.5f, 6000}, {1, 16000}}},
        {eq, Eq::kHfFrequency, {{0, 2500}, {0.25f, 3162.28f}, {0.5f, 4000}, {0.75f, 10000}, {1, 25000}}},
        {eq, Eq::kMfQ, {{0, 0.7f}, {0.5f, 2}, {0.75f, 3.1622777f}, {1, 5}}},
    };
    for (const auto& [storage, index, points] : kScales) {
        for (const auto& [position, plain] : points) {
            EXPECT_FLOAT_EQ(storage->normalizedToPlain(index, position), plain) << index;
            // The way back finds the position again only if the plain value is one that the knob
            // can land on, so points for a scale that rounds must lie on its steps.
            EXPECT_NEAR(storage->plainToNormalized(index, plain), position, 1e-6) << index;
        }
    }

    // The threshold moves in tenths of a dB. Position 0.0011 lies at -49.945 on the straight line
    // from -50 to 0 and rounds to -49.9, while 0.0003 lies at -49.985 and rounds to -50.
    EXPECT_EQ(comp->normalizedToPlain(Comp::kThreshold, 0.0011f), -49.9f);
    EXPECT_EQ(comp->normalizedToPlain(Comp::kThreshold, 0.0003f), -50.0f);
    // A negative frequency has no logarithm, so it has to be limited to the bottom of the scale
    // rather than turn into a NaN.
    EXPECT_EQ(eq->plainToNormalized(Eq::kLfFrequency, -5.0f), 0.0f);
    // The loop relies on the five knobs having consecutive indices from threshold to gain.
    for (int32_t index = Comp::kThreshold; index <= Comp::kGain; ++index) {
        EXPECT_EQ(comp->plainToNormalized(index, -1e30f), 0.0f);
        EXPECT_EQ(comp->plainToNormalized(index, 1e30f), 1.0f);
    }
}

// The last three arguments are the low, middle and high values. A low end of 0 has no usable
// logarithm, and two equal ends span log(2/2) = 0, which cannot be divided by; the expected
// results are the position or value where the degenerate half begins.
TEST(ThreePointScale, DoesNotDivideByAnEmptyHalf) {
    using namespace equaliser;
    EXPECT_EQ(threePointLog(0.25, 0.0, 2.0, 4.0), 0.0);
    EXPECT_EQ(threePointLogInverse(1.0, 2.0, 2.0, 4.0), 0.0);
    EXPECT_EQ(threePointLogInverse(3.0, 1.0, 2.0, 2.0), 0.5);
}

TEST(ParameterTexts, ChangeTheirFormWithTheValue) {
    using namespace compressor;
    using namespace equaliser;
    // Many rows sit just below and exactly on a value where the form changes: a ratio of 2.99 has
    // two decimals, 3.0 has one, and 29.0 becomes a word. Blanks used as padding are part of the
    // expected text.
    const std::tuple<JValueConverter::Format, float, std::string> kCases[] = {
        {formatCompThreshold, -0.04f, " -0.0 dB"},  {formatCompGain, -0.04f, "0.0 dB"},
        {formatCompGain, 0.0f, "  0.0 dB"},         {formatCompRatio, 2.99f, "    2.99: 1"},
        {formatCompRatio, 3.0f, "     3.0: 1"},     {formatCompRatio, 28.9f, "    28.9: 1"},
        {formatCompRatio, 29.0f, "LIMIT "},         {formatCompRelease, 999.0f, "999 ms"},
        {formatCompRelease, 1000.0f, "1.00sec"},    {formatEqGain, -11.96f, "-12.0 dB"},
        {formatEqFrequency, 99.99f, "99.99 Hz"},    {formatEqFrequency, 100.0f, " 100.0 Hz"},
        {formatEqFrequency, 1000.0f, "1.00 kHz"},   {formatEqFrequency, 10000.0f, " 10.0 kHz"},
        {formatEqFrequencyHz, 999.9f, " 999.9 Hz"}, {formatEqFrequencyHz, 1000.0f, "  1000 Hz"},
    };
    for (const auto& [format, value, expected] : kCases) {
        char text[kValueTextSize];
        // The result is the text's length including its padding, so "LIMIT " must return 6.
        EXPECT_EQ(format(value, text), std::ssize(expected));
        EXPECT_EQ(text, expected);
    }
}

TEST(ParameterTexts, TypedValuesAreReadAndLimited) {
    using namespace compressor;
    using namespace equaliser;
    // Lies outside the range of each parser tested here, so finding it afterwards proves that
    // nothing was written.
    constexpr double kUntouched = -999.0;
    constexpr int32_t kRefused = kStatusFailed;
    // Refusals come in two kinds. The ratio and Q parsers leave the value alone, whereas the
    // others listed as refusing still write one within their range, such as 20 for an attack of
    // "abc". Accepted values are limited after their unit is applied: "3s" is 3000 ms and ends at
    // 2500.
    const struct {
        int32_t (*parse)(const char*, double*);
        const char* text;
        double value;
        int32_t status = kStatusOk;
    } kCases[] = {
        {parseCompThresholdText, "-12.5 dB", -12.5},
        {parseCompThresholdText, "-80", -50},
        {parseCompThresholdText, "loud", 0, kRefused},
        {parseCompRatioText, "4.0 : 1", 4},
        {parseCompRatioText, "0.5", 1.1},
        {parseCompRatioText, "45", 30},
        {parseCompRatioText, " limit", 30},
        {parseCompRatioText, "4:2", kUntouched, kRefused},
        {parseCompRatioText, " ", kUntouched, kRefused},
        {parseCompRatioText, "inf", kUntouched, kRefused},
        {parseCompAttackText, "0.03s", 30},
        {parseCompAttackText, "99 ms", 75},
        {parseCompAttackText, "abc", 20, kRefused},
        {parseCompReleaseText, "3s", 2500},
        {parseCompReleaseText, "5", 100},
        {parseCompReleaseText, "1.50sec", 1500},  // As the read-out shows a second and more.
        {parseCompReleaseText, "2 sec", 2000},
        {parseCompReleaseText, "2 secs", 100, kRefused},
        {parseCompGainText, "+25db", 20},
        {parseCompGainText, "-9", -6},
        {parseEqGainText, "+15 dB", 12},
        {parseEqGainText, "db", 0, kRefused},
        {parseEqQText, " 2.5", 2.5},
        {parseEqQText, "9", 5},
        {parseEqQText, "", kUntouched, kRefused},
        {parseEqQText, "2.5 ", kUntouched, kRefused},
        {parseEqQText, "nan", kUntouched, kRefused},
        {parseEqLfFreqText, "1k", 300},
        {parseEqLfFreqText, "low", 30, kRefused},
        {parseEqLmfFreqText, "20hz", 50},
        {parseEqMfFreqText, "1.2 kHz", 1200},
        {parseEqMfFreqText, "3k", 2500},
        {parseEqHmfFreqText, "20k", 16000},
        {parseEqHfFreqText, "1.2k", 2500},
        {parseEqHfFreqText, "30k", 25000},
    };
    for (const auto& [parse, text, expected, status] : kCases) {
        // Set anew for each row, or a parser that writes nothing would appear to return the
        // previous row's value.
        double value = kUntouched;
        EXPECT_EQ(parse(text, &value), status) << text;
        EXPECT_NEAR(value, expected, 1e-6) << text;
    }
}

}  // namespace
