/*
 * Covers the way of a parameter value between its normalised position, its plain number and its
 * text, in both directions. Where the C library has a counterpart, `snprintf` and `strtod` serve
 * as the reference; elsewhere the expected results are written out. Failing calls are also checked
 * for leaving their output alone.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/dsp/Numbers.h"
#include "framework/dsp/ValueConversion.h"
#include "framework/dsp/ValueFormat.h"
#include "framework/dsp/ValueParsing.h"

namespace {

TEST(ValueConversion, GoesThereAndBack) {
    // -12 + 0.75·24 = 6.
    EXPECT_EQ(convVstToJLibLinear(0.75f, -12.0f, 12.0f), 6.0f);
    EXPECT_EQ(convJLibToVstLinear(6.0f, -12.0f, 12.0f), 0.75f);
    // Equal steps of position multiply the value: halfway from 20 to 2000 is 20·√100 = 200.
    for (const auto& [position, plain] : {std::pair{0.0f, 20.0f}, {0.5f, 200.0f}, {1.0f, 2000.0f}}) {
        EXPECT_NEAR(convVstToJLibLog(position, 20.0f, 2000.0f), plain, plain * 1e-6f);
        EXPECT_FLOAT_EQ(convJLibToVstLog(plain, 20.0f, 2000.0f), position);
    }
    // These have no usable logarithm and land on position 0.
    for (const float plain : {0.0f, -5.0f, NAN}) EXPECT_EQ(convJLibToVstLog(plain, 20.0f, 2000.0f), 0.0f);
}

TEST(ValueConversion, RoundsHalvesAwayFromZero) {
    const struct {
        float position, min, max, asShort, asInt;
    } cases[] = {{0.51f, -12, 12, 0, 0}, {0.53f, -12, 12, 1, 1},   {0.25f, -3, 3, -2, -2},
                 {0.75f, -3, 3, 2, 2},   {0.0f, -2.7f, 3, -2, -3}, {1.0f, 0, 70000, 4464, 70000}};
    // Position 0.25 in -3 to 3 is -1.5 and rounds to -2. At a minimum of -2.7 the two differ: the
    // short version gives -2, the int version -3. A short also wraps, so 70000 becomes 70000 -
    // 65536 = 4464.
    for (const auto& [position, min, max, asShort, asInt] : cases) {
        SCOPED_TRACE(position);
        EXPECT_EQ(convVstToJLibShort(position, min, max), asShort);
        EXPECT_EQ(convVstToJLibInt(position, min, max), asInt);
    }
}

TEST(ValueFormat, WritesWhatPrintfDoes) {
    const std::pair<int32_t (*)(float, char*), const char*> formats[] = {
        {formatFloat10p3, "%10.3f"}, {formatFloat10p2, "%10.2f"}, {formatFloat10p1, "%10.1f"},
        {formatFloat6p2, "%6.2f"},   {formatFloat6p6, "%6.6f"},   {formatFloat5p5, "%5.5f"},
        {formatFloat5p4, "%5.4f"},   {formatFloat5p3, "%5.3f"},   {formatFloat5p2, "%5.2f"},
        {formatFloat5p1, "%5.1f"}};
    for (const auto& [format, pattern] : formats) {
        // Among these are a negative value that rounds to zero at one decimal, a tie at two
        // decimals, and values far wider than the field. 3e38 with six decimals takes 46
        // characters, which `kValueTextSize` must hold along with the terminating zero.
        for (const float value : {0.0f, -0.04f, 0.125f, 9.9999f, -25.35f, 12345.678f, 3e38f}) {
            char expected[kValueTextSize];
            char text[kValueTextSize];
            // The result is the length without the terminating zero, as `snprintf` reports it.
            EXPECT_EQ(format(value, text), std::snprintf(expected, sizeof expected, pattern, double{value}));
            EXPECT_STREQ(text, expected);
        }
    }
}

TEST(ValueFormat, TruncatesToIntegers) {
    const struct {
        int32_t (*format)(float, char*);
        float value;
        const char* expected;
    } cases[] = {{formatInt, 70000.7f, "4464"}, {formatInt, -3.9f, "-3"}, {formatInt03, 7.0f, "007"},
                 {formatInt03, -7.0f, "-07"},   {formatInt2, 7.0f, " 7"}, {formatLong, 70000.7f, "70000"},
                 {formatLong, NAN, "0"}};
    // Fractions are cut towards zero. `formatInt` then wraps to 16 bits, 70000 to 4464, while
    // `formatLong` keeps 70000. The sign counts towards the width of three, hence "-07".
    for (const auto& [format, value, expected] : cases) {
        char text[kValueTextSize];
        format(value, text);
        EXPECT_STREQ(text, expected);
    }
}

TEST(ValueFormat, StaysInsideItsBuffer) {
    char text[kValueTextSize];
    // Overlong text is cut, and the result is the length actually stored: one less than the
    // buffer, leaving room for the terminating zero.
    EXPECT_EQ(formatFixed(1.0, 1000, 1, text, " dB"), kValueTextSize - 1);
    EXPECT_EQ(formatLiteral(std::string(1000, 'x'), text), kValueTextSize - 1);
}

TEST(ValueParsing, ReadsNumbersAsStrtodDoes) {
    // An incomplete exponent or hexadecimal prefix isn't an error: "1e" reads as 1 and leaves "e",
    // "0x" reads as 0 and leaves "x". A value too small to represent becomes 0.
    for (const char* text :
         {"12.5", " \t-3x", "+.5", "5.", "1e3", "1e", "1E+", "0x1Ag", "0x", "0x-1", "-0x.8p1", "1e-999"}) {
        SCOPED_TRACE(text);
        char* rest = nullptr;
        const double expected = std::strtod(text, &rest);
        const auto number = readLeadingNumber(text);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->value, expected);
        EXPECT_EQ(number->rest, rest);
    }
    // Here the function is stricter than `strtod`, which would accept "nan", "-inf" and "infinity"
    // and turn "1e999" into infinity.
    for (const char* text : {"", " ", ".", "-", "+-1", "--1", "- 1", "e5", "nan", "-inf", "infinity", "1e999"}) {
        EXPECT_FALSE(readLeadingNumber(text)) << text;
    }
}

TEST(ValueParsing, TakesAUnitAndItsPrefix) {
    struct Unit {
        const char* name;
        const char* prefix;
        double scale;
    };
    // Names and prefixes are in capitals, but the text may use either case.
    constexpr Unit kHertz{"HZ", "K", 1.0};
    // The scale applies to the unit without its prefix: "0.02s" is 0.02·1000 = 20. With the
    // prefix, "20 ms" stays 20, and so does a bare "20".
    constexpr Unit kMilliseconds{"S", "M", 1000.0};
    constexpr Unit kDecibels{"DB", nullptr, 1.0};
    constexpr std::nullopt_t kFails = std::nullopt;
    const struct {
        std::string text;
        Unit unit;
        std::optional<double> expected;
    } cases[] = {{"1.2k", kHertz, 1200},       {"1.2 kHz", kHertz, 1200},
                 {"1 200hz", kHertz, 1200},    {"1.2M", kHertz, kFails},
                 {"k", kHertz, kFails},        {"1e308k", kHertz, kFails},
                 {"20", kMilliseconds, 20},    {"20 ms", kMilliseconds, 20},
                 {"0.02s", kMilliseconds, 20}, {"-3 dB", kDecibels, -3},
                 {"12dbx", kDecibels, kFails}, {"3\tdB", kDecibels, kFails},
                 {"", kDecibels, kFails},      {"   ", kDecibels, kFails},
                 {"nan", kDecibels, kFails},   {"inf dB", kDecibels, kFails},
                 {"1e999", kDecibels, kFails}, {"7" + std::string(254, ' ') + "cut off", kDecibels, 7}};
    // Spaces are skipped even inside a number, as in "1 200hz", but a tab before the unit fails.
    // In the last case the digit and 254 spaces fill 255 characters; the words behind them are
    // ignored, so 7 is read.
    for (const auto& [text, unit, expected] : cases) {
        SCOPED_TRACE(text);
        // A failed parse must leave this value in place.
        constexpr double kUntouched = 99.0;
        double value = kUntouched;
        EXPECT_EQ(parseValueWithUnit(text.c_str(), unit.name, unit.prefix, unit.scale, &value),
                  expected ? kStatusOk : kStatusFailed);
        EXPECT_DOUBLE_EQ(value, expected.value_or(kUntouched));
    }
}

TEST(Numbers, ReadsInsideTheWindowAndTheTableOnly) {
    constexpr float kTable[] = {10, 11, 12, 13};
    float value = 0.0f;
    // Index 1 lies within the window of 2, and 1 + 2 = 3 is the last of the 4 entries, 13.
    EXPECT_EQ(readTableEntry(1, 2, 2, 4, kTable, &value), kStatusOk);
    // The index is checked by itself, not just the sum: -1 with offset 2 would land on entry 1,
    // yet is refused. The last pair would overflow if simply added.
    for (const auto& [index, offset] : {std::pair{2, 0}, {-1, 2}, {1, 3}, {0, -1}, {1, INT32_MAX}}) {
        EXPECT_EQ(readTableEntry(index, offset, 2, 4, kTable, &value), kStatusFailed);
    }
    // Still the value of the first read, so the failures wrote nothing.
    EXPECT_EQ(value, 13.0f);
    EXPECT_EQ(readTableEntry(0, 0, 2, 4, kTable, nullptr), kStatusFailed);
}

TEST(Numbers, GainEndsInSilence) {
    for (const auto& [dB, expected] : {std::pair{20.0, 10.0}, {-1000.0, 1e-50}, {-1000.1, 0.0}}) {
        double gain = -1.0;
        convDbToGain(dB, &gain);
        // For an expected 0 the tolerance is 0 too, so anything below -1000 dB must be exactly
        // silent.
        EXPECT_NEAR(gain, expected, expected * 1e-12);
    }
}

}  // namespace
