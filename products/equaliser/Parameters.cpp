/*
 * Defines the equaliser's parameter table, its starting programs and the conversions between a
 * knob's position, its plain value and text. Frequency and Q rows run along a scale of three
 * points, whose middle sits at half a turn whatever the ends are, while gain rows are linear. At
 * compile time the row builders bind a scale, a formatter and a pair of conversions into a
 * converter, which the table entry then carries. The text parsers take their limits from the same
 * constants as the rows, so typing and turning cover one range.
 */
#include "products/equaliser/Parameters.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "products/common/ParameterRows.h"

namespace equaliser {
namespace {

/// A knob's plain value at its left stop, in the middle and at its right stop.
struct ThreePoints {
    // Positive and rising in each scale below, as both halves rest on the logarithm of a ratio of
    // neighbours.
    double low, mid, high;
};

constexpr ThreePoints kLfScale{30.0, 150.0, 300.0};
constexpr ThreePoints kLmfScale{50.0, 175.0, 400.0};
constexpr ThreePoints kMfScale{330.0, 850.0, 2500.0};
constexpr ThreePoints kHmfScale{1800.0, 6000.0, 16000.0};
constexpr ThreePoints kHfScale{2500.0, 4000.0, 25000.0};
constexpr ThreePoints kQScale{0.7, 2.0, 5.0};
constexpr float kMaxGainDb = 12.0f;

// Fits a four-argument conversion to the three-argument form that a converter holds. The row's
// minimum and maximum go unused because the scale brings its own ends. A reference as template
// argument needs an object with static storage, which the constants above have.
template <auto Convert, const ThreePoints& Scale>
float convertOnScale(float value, float /*min*/, float /*max*/) {
    return static_cast<float>(Convert(value, Scale.low, Scale.mid, Scale.high));
}

// The inverse is the same whether or not `ToPlain` rounds, so a position may come back slightly
// moved: 0.25 on the LF scale gives 67.08, which maps back to a little under 0.25.
template <const ThreePoints& Scale, JValueConverter::Format Format, auto ToPlain>
constexpr JValueConverter kScaleConverter{Format, convertOnScale<ToPlain, Scale>,
                                          convertOnScale<threePointLogInverse, Scale>};

template <const ThreePoints& Scale, JValueConverter::Format Format = formatEqFrequency,
          auto ToPlain = threePointLogRounded, size_t Size>
constexpr JParameterTableEntry scaleRow(const char (&name)[Size]) {
    // A fraction of the knob's whole travel rather than an amount in hertz or Q.
    constexpr float kStep = 0.006f;
    return continuousRow(name, static_cast<float>(Scale.low), static_cast<float>(Scale.high), kStep,
                         kScaleConverter<Scale, Format, ToPlain>);
}

// Takes the unrounded conversion, unlike the frequencies; the two decimals appear just in the
// text.
template <size_t Size>
constexpr JParameterTableEntry qRow(const char (&name)[Size]) {
    return scaleRow<kQScale, formatEqQ, threePointLog>(name);
}

constexpr JValueConverter kGainConverter{formatEqGain, convVstToJLibLinear, convJLibToVstLinear};

template <size_t Size>
constexpr JParameterTableEntry gainRow(const char (&name)[Size]) {
    // The range spans 24 dB, so 0.1 dB is 0.1 / 24 = 1/240 of the travel.
    constexpr float kTenthOfADb = 1.0f / 240.0f;
    return continuousRow(name, -kMaxGainDb, kMaxGainDb, kTenthOfADb, kGainConverter);
}

/// ln(a / b), or `fallback` where there is no such thing.
double logOfRatio(double a, double b, double fallback) { return b != 0.0 && a / b > 0.0 ? std::log(a / b) : fallback; }

int32_t parseFrequency(const char* text, const ThreePoints& scale, double* out) {
    return parseLimitedValue(text, kHertz, scale.low, scale.high, out);
}

}  // namespace

// The rows must stand in the order of `Param`, since its numbers index this table. An added row
// needs its enumerator at the same place, and its value in the program below.
constinit const std::array<JParameterTableEntry, kParameterCount> kParameters = {
    withShortName(switchRow("All Bypass"), "Bypass"),
    gainRow("Trim"),
    gainRow("LF:Gain"),
    scaleRow<kLfScale>("LF:Freq"),
    switchRow("LMF:In"),
    gainRow("LMF:Gain"),
    scaleRow<kLmfScale>("LMF:Freq"),
    qRow("LMF:Q"),
    switchRow("MF:In"),
    gainRow("MF:Gain"),
    scaleRow<kMfScale, formatEqFrequencyHz>("MF:Freq"),
    qRow("MF:Q"),
    switchRow("HMF:In"),
    gainRow("HMF:Gain"),
    scaleRow<kHmfScale>("HMF:Freq"),
    qRow("HMF:Q"),
    switchRow("LF/HF:In"),
    gainRow("HF:Gain"),
    scaleRow<kHfScale>("HF:Freq"),
};

// Plain values, not positions, in the order of `Param`. The frequencies and Qs of LMF, MF and HMF
// are the middles of their scales, so those knobs start at 0.5.
constinit const std::array<JProgramTableEntry<kParameterCount>, kProgramCount> kPrograms =
    initPrograms<kParameterCount>({
        0.0f, 0.0f,                   // All Bypass, Trim
        0.0f, 80.0f,                  // LF
        1.0f, 0.0f,  175.0f,   2.0f,  // LMF
        1.0f, 0.0f,  850.0f,   2.0f,  // MF
        1.0f, 0.0f,  6000.0f,  2.0f,  // HMF
        1.0f, 0.0f,  12000.0f,        // LF/HF:In, HF
    });

inline namespace Marisel7269Convert {

double threePointLog(double position, double low, double mid, double high) {
    if (position < 0.5) return low * std::exp(2.0 * position * logOfRatio(mid, low, 0.0));
    return mid * std::exp(2.0 * (position - 0.5) * logOfRatio(high, mid, 0.0));
}

double threePointLogRounded(double position, double low, double mid, double high) {
    // Adding half a step before cutting rounds to nearest for positive values only: 67.082 becomes
    // 6708.7, then 6708, then 67.08.
    return std::trunc((threePointLog(position, low, mid, high) + 0.005) * 100.0) * 0.01;
}

// On the LF scale 80 gives 0.5 * ln(80/30) / ln 5 = 0.305, and 600, beyond the end, gives 1.5.
double threePointLogInverse(double value, double low, double mid, double high) {
    const auto halfFrom = [value](double from, double to) {
        const double span = logOfRatio(to, from, 1.0);
        // A half whose ends are equal has no width to divide by, so its values fall on its start.
        return span != 0.0 ? 0.5 * logOfRatio(value, from, 0.0) / span : 0.0;
    };
    // Zero and below have no logarithm and go to the left stop.
    if (value <= 0.0) return 0.0;
    return value < mid ? halfFrom(low, mid) : 0.5 + halfFrom(mid, high);
}

int32_t formatEqGain(float dB, char* out) { return formatFixed(dB, 2, 1, out, " dB"); }

int32_t formatEqQ(float q, char* out) { return formatFixed(q, 2, 2, out); }

// The bounds are compared in hertz before scaling, so 1000 itself already goes out as 1 kHz.
int32_t formatEqFrequency(float hertz, char* out) {
    if (hertz < 100.0f) return formatFixed(hertz, 5, 2, out, " Hz");
    if (hertz < 1000.0f) return formatFixed(hertz, 6, 1, out, " Hz");
    if (hertz < 10000.0f) return formatFixed(hertz * 0.001, 4, 2, out, " kHz");
    return formatFixed(hertz * 0.001, 5, 1, out, " kHz");
}

int32_t formatEqFrequencyHz(float hertz, char* out) {
    return formatFixed(hertz, 6, hertz < 1000.0f ? 1 : 0, out, " Hz");
}

int32_t parseEqGainText(const char* text, double* out) {
    return parseLimitedValue(text, kDecibels, -kMaxGainDb, kMaxGainDb, out);
}

// A null text is read as an empty one. A number outside the scale is accepted and limited: 9
// answers ok with 5.
int32_t parseEqQText(const char* text, double* out) {
    const auto number = readLeadingNumber(text ? text : "");
    if (!number || !number->rest.empty()) return kStatusFailed;
    *out = std::clamp(number->value, kQScale.low, kQScale.high);
    return kStatusOk;
}

int32_t parseEqLfFreqText(const char* text, double* out) { return parseFrequency(text, kLfScale, out); }
int32_t parseEqLmfFreqText(const char* text, double* out) { return parseFrequency(text, kLmfScale, out); }
int32_t parseEqMfFreqText(const char* text, double* out) { return parseFrequency(text, kMfScale, out); }
int32_t parseEqHmfFreqText(const char* text, double* out) { return parseFrequency(text, kHmfScale, out); }
int32_t parseEqHfFreqText(const char* text, double* out) { return parseFrequency(text, kHfScale, out); }

}  // namespace Marisel7269Convert
}  // namespace equaliser
