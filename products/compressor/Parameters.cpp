/*
 * Converts the compressor's parameters between knob position, plain value and text, and holds the
 * parameter and program tables. Ratio, attack, release and gain follow scales of marks, which
 * readScale reads in either direction; the threshold moves in whole tenths of a dB instead. A
 * converter joins a formatter to the two conversions, and a row of kParameters carries it. The
 * parsers take their limits from those rows, except for ratio and release, which use the ends of
 * their step tables. Nothing here changes at run time.
 */
#include "products/compressor/Parameters.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "framework/dsp/Numbers.h"
#include "products/common/ParameterRows.h"

namespace compressor {
namespace {

/// A mark on a knob's scale. Between two marks the scale is linear.
struct Mark {
    double position;
    double plain;
};

// Both columns must rise from mark to mark, because readScale searches either one. Ratio 2.5 lies
// halfway between the marks at 0.35 and 0.65, so it stands at 0.5.
constexpr Mark kRatioScale[] = {{0.0, 1.1}, {0.2, 1.5}, {0.35, 2.0}, {0.65, 3.0}, {0.8, 8.0}, {1.0, 30.0}};
constexpr Mark kAttackScale[] = {{0.0, 20.0}, {0.35, 40.0}, {0.65, 50.0}, {1.0, 75.0}};
constexpr Mark kReleaseScale[] = {{0.0, 100.0}, {0.35, 250.0}, {0.65, 500.0}, {0.8, 800.0}, {1.0, 2500.0}};
constexpr Mark kGainScale[] = {{0.0, -6.0}, {0.2, -3.0}, {0.35, 0.0}, {0.5, 4.0},
                               {0.65, 8.0}, {0.8, 14.0}, {1.0, 20.0}};

/// The detents of two knobs. Their ends limit what can be typed.
constexpr std::array<float, 101> kRatioSteps = {
    1.1f,  1.12f, 1.14f, 1.16f, 1.18f, 1.2f,  1.22f, 1.24f, 1.26f, 1.28f, 1.3f,  1.32f, 1.34f, 1.36f, 1.38f,
    1.4f,  1.42f, 1.44f, 1.46f, 1.48f, 1.5f,  1.53f, 1.57f, 1.6f,  1.63f, 1.67f, 1.7f,  1.73f, 1.77f, 1.8f,
    1.83f, 1.87f, 1.9f,  1.93f, 1.97f, 2.0f,  2.03f, 2.07f, 2.1f,  2.13f, 2.17f, 2.2f,  2.23f, 2.27f, 2.3f,
    2.33f, 2.37f, 2.4f,  2.43f, 2.47f, 2.5f,  2.53f, 2.57f, 2.6f,  2.63f, 2.67f, 2.7f,  2.73f, 2.77f, 2.8f,
    2.83f, 2.87f, 2.9f,  2.93f, 2.97f, 3.0f,  3.3f,  3.7f,  4.0f,  4.3f,  4.7f,  5.0f,  5.3f,  5.7f,  6.0f,
    6.3f,  6.7f,  7.0f,  7.3f,  7.7f,  8.0f,  9.1f,  10.2f, 11.3f, 12.4f, 13.5f, 14.6f, 15.7f, 16.8f, 17.9f,
    19.0f, 20.1f, 21.2f, 22.3f, 23.4f, 24.5f, 25.6f, 26.7f, 27.8f, 28.9f, 30.0f};
constexpr std::array<float, 56> kReleaseSteps = {
    100.0f,  108.0f,  116.0f,  123.0f,  131.0f,  139.0f,  147.0f,  155.0f, 162.0f, 170.0f, 178.0f,  186.0f,
    194.0f,  201.0f,  209.0f,  217.0f,  225.0f,  232.0f,  240.0f,  250.0f, 261.0f, 277.0f, 292.0f,  307.0f,
    322.0f,  337.0f,  352.0f,  367.0f,  383.0f,  398.0f,  413.0f,  428.0f, 443.0f, 458.0f, 473.0f,  489.0f,
    500.0f,  545.0f,  582.0f,  618.0f,  655.0f,  691.0f,  727.0f,  764.0f, 800.0f, 955.0f, 1110.0f, 1260.0f,
    1420.0f, 1570.0f, 1730.0f, 1880.0f, 2040.0f, 2190.0f, 2350.0f, 2500.0f};

/// Reads a scale from one column of its marks to the other. The outer segments go on beyond the ends.
float readScale(std::span<const Mark> scale, double value, double Mark::*from, double Mark::*to) {
    // Only the inner marks are searched, so `next` has a neighbour on both sides whatever the
    // value is. A value below the second mark falls in the first segment, and one beyond the last
    // inner mark in the last segment. A scale needs at least two marks.
    const auto next = std::ranges::upper_bound(scale.begin() + 1, scale.end() - 1, value, {}, from);
    const Mark& low = next[-1];
    const Mark& high = next[0];
    return static_cast<float>(low.*to + (value - low.*from) * (high.*to - low.*to) / (high.*from - low.*from));
}

template <const auto& Scale>
float plainOnScale(float position, float /*min*/, float /*max*/) {
    return readScale(Scale, position, &Mark::position, &Mark::plain);
}

template <const auto& Scale>
float positionOnScale(float plain, float /*min*/, float /*max*/) {
    // The clamp catches what readScale extends past the ends: a ratio of 0 comes out as -0.55 and
    // becomes 0.
    return clampToUnit(readScale(Scale, plain, &Mark::plain, &Mark::position));
}

// The threshold moves in tenths of a dB, from this many below 0.
constexpr int32_t kThresholdTenths = 500;

float thresholdFromNormalized(float position, float /*min*/, float /*max*/) {
    // Position 0.5 gives 250 - 500 = -250 tenths, which is -25.0 dB. The clamp below holds
    // positions outside 0..1 to the ends.
    const int32_t tenths = roundToInt(kThresholdTenths * double{position} - kThresholdTenths);
    return static_cast<float>(std::clamp(tenths, -kThresholdTenths, 0) / 10.0);
}

float thresholdToNormalized(float dB, float /*min*/, float /*max*/) {
    // The tenths are kept as a double because the division below would otherwise be one of
    // integers, and give 0 for everything from -50.0 to -0.1 dB.
    const double tenths = roundToInt(dB * 10.0);
    return clampToUnit(static_cast<float>((tenths + kThresholdTenths) / kThresholdTenths));
}

template <const auto& Scale>
constexpr JValueConverter scaleConverter(JValueConverter::Format format) {
    return {format, plainOnScale<Scale>, positionOnScale<Scale>};
}

constexpr JValueConverter kThresholdConverter{formatCompThreshold, thresholdFromNormalized, thresholdToNormalized};
constexpr JValueConverter kRatioConverter = scaleConverter<kRatioScale>(formatCompRatio);
constexpr JValueConverter kAttackConverter = scaleConverter<kAttackScale>(formatCompAttack);
constexpr JValueConverter kReleaseConverter = scaleConverter<kReleaseScale>(formatCompRelease);
constexpr JValueConverter kGainConverter = scaleConverter<kGainScale>(formatCompGain);

int32_t parseWithinRange(Param parameter, const char* text, const TypedUnit& unit, double* out) {
    return parseLimitedValue(text, unit, kParameters[parameter].min, kParameters[parameter].max, out);
}

}  // namespace

// The rows stand in the order of Param, which indexes this table.
constinit const std::array<JParameterTableEntry, kParameterCount> kParameters = {
    continuousRow("Thresh", -50.0f, 0.0f, 0.002f, kThresholdConverter),
    continuousRow("Ratio", 0.0f, 30.0f, 0.0075f, kRatioConverter),
    continuousRow("Attack", 20.0f, 75.0f, 0.014f, kAttackConverter),
    continuousRow("Release", 100.0f, 2500.0f, 0.014f, kReleaseConverter),
    continuousRow("Gain", -6.0f, 20.0f, 0.0033f, kGainConverter),
    switchRow("In"),
    switchRow("FB"),
    switchRow("Bypass", 0.0f, JParameterFlags::kBypass),
};

// The values follow the order of Param too: -25 dB, 2.5 to 1, 45 ms, 186 ms, +4 dB, In and FB on,
// Bypass off.
constinit const std::array<JProgramTableEntry<kParameterCount>, kProgramCount> kPrograms =
    initPrograms<kParameterCount>({-25.0f, 2.5f, 45.0f, 186.0f, 4.0f, 1.0f, 1.0f, 0.0f});

// The row's converter is used without a check, and the switch rows name none here, so this is for
// the continuous parameters.
float knobPosition(Param parameter, float plain) {
    const JParameterTableEntry& row = kParameters[parameter];
    return row.converter->toNormalized(plain, row.min, row.max);
}

int32_t formatCompThreshold(float dB, char* out) { return formatFixed(dB, 5, 1, out, " dB"); }

int32_t formatCompRatio(float ratio, char* out) {
    constexpr float kLimitingFrom = 29.0f;
    constexpr float kOneDecimalFrom = 3.0f;
    // Of the detents only 30 reaches this; the one before it, 28.9, still shows its number.
    if (ratio >= kLimitingFrom) return formatLiteral("LIMIT ", out);
    return formatFixed(ratio, 8, ratio >= kOneDecimalFrom ? 1 : 2, out, ": 1");
}

int32_t formatCompAttack(float ms, char* out) { return formatFixed(ms, 5, 0, out, " ms"); }

int32_t formatCompRelease(float ms, char* out) {
    constexpr double kSecondsFrom = 999.999;
    return ms < kSecondsFrom ? formatFixed(ms, 3, 0, out, " ms") : formatFixed(ms * 0.001, 4, 2, out, "sec");
}

int32_t formatCompGain(float dB, char* out) {
    const int32_t length = formatCompThreshold(dB, out);
    // A small negative gain such as -0.04 rounds to a zero that keeps its minus sign, and would
    // read as a cut. The length has to be that of the replacement text.
    return std::string_view(out) == " -0.0 dB" ? formatLiteral("0.0 dB", out) : length;
}

int32_t parseCompThresholdText(const char* text, double* out) {
    return parseWithinRange(Param::kThreshold, text, kDecibels, out);
}

int32_t parseCompRatioText(const char* text, double* out) {
    const JTypedText typed(text);
    if (typed.view() == "LIMIT") {
        *out = kRatioSteps.back();
        return kStatusOk;
    }
    const auto number = readLeadingNumber(typed.view());
    // Only ":1" may follow the number, so "4:2" is refused. A number out of range is accepted and
    // limited: 50 becomes 30.
    if (!number || !(number->rest.empty() || number->rest == ":1")) return kStatusFailed;
    *out = std::clamp<double>(number->value, kRatioSteps.front(), kRatioSteps.back());
    return kStatusOk;
}

int32_t parseCompAttackText(const char* text, double* out) {
    return parseWithinRange(Param::kAttack, text, kMilliseconds, out);
}

int32_t parseCompReleaseText(const char* text, double* out) {
    // From a second on the read-out shows "sec", and the field opens with that text.
    constexpr TypedUnit kSecondsAsShown{"SEC", "M", 1000.0};
    // The limits are in milliseconds for both attempts below, 100 to 2500.
    const double lower = kReleaseSteps.front();
    const double upper = kReleaseSteps.back();
    const int32_t status = parseLimitedValue(text, kMilliseconds, lower, upper, out);
    // The second attempt runs only when the first has failed, and its result then replaces
    // whatever the first left in `*out`. "1.50sec" is read here, as 1500.
    return status == kStatusOk ? status : parseLimitedValue(text, kSecondsAsShown, lower, upper, out);
}

int32_t parseCompGainText(const char* text, double* out) {
    return parseWithinRange(Param::kGain, text, kDecibels, out);
}

}  // namespace compressor
