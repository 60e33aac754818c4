/*
 * Computes the coefficients of the analogue model for one sample rate. makeAnalogueStageSet() asks
 * one init function per stage, and none depends on another's result. A filter stage first asks
 * tableRow() whether stored coefficients apply; if not, it is designed from a frequency by the
 * functions at the end, and at 176400 Hz some stages use frequencies of that rate's own. The
 * saturation, soft clip, polynomials and noise level are the same at every rate.
 */
#include "framework/dsp/JAnalogueStageSet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "framework/dsp/JCascadeFilter.h"

namespace {

constexpr double kInputBiquadFrequency = 34.859004974365234;
// Rows follow the order of kTabledRates, because tableRow() answers a position in it. In each row
// 4 b0 equals 1 - a1 - a2, about 2.458e-5 in the first, which gives the low-pass a gain of 1 at 0
// Hz. A changed row must keep that balance.
constexpr JRateTable<JSectionRow> kInputBiquadRows = {{
    {6.1451024648647515e-06, 1.9929762428537106, -0.99300082326357009},
    {5.188567569246164e-06, 1.9935469190171717, -0.99356767328744888},
    {1.5389708586095854e-06, 1.9964881106647834, -0.99649426654821782},
    {1.2992328474218248e-06, 1.9967734511582369, -0.99677864808962657},
    {3.2507010865964592e-07, 1.9983867245323756, -0.9983880248128103},
}};

// These rows put the corner an octave above the designer's, except at 192 kHz. That is part of the sound.
constexpr double kDcBlockerFrequency = 4.61758242912261;
constexpr JRateTable<JOnePoleCoefficients> kDcBlockerRows = {{
    {0.99967116117477417, 0.00065773708047345281},
    {0.99969786405563354, 0.00060431211022660136},
    {0.9998355507850647, 0.00032892264425754547},
    {0.99984890222549438, 0.0003022017190232873},
    {0.99996222127489298, 7.5557450214054536e-05},
}};

constexpr double kOutputBiquadQ = 0.7799999117851257;

/// This rate has no rows, but design frequencies of its own, which use the room above the audio band.
struct QuadRate {
    // The input low-pass, the noise filter and the output high-pass have no entry here: at this
    // rate they are designed from their usual frequencies.
    static constexpr uint32_t kRate = 176400;
    static constexpr double kAllPassFrequency = 40318.375;
    static constexpr double kDcBlockerFrequency = 4.61790566935672;
    static constexpr double kSoftClipLowEdge = 1963.50048828125;
    static constexpr double kSoftClipHighEdge = 25140.4921875;
    static constexpr double kOutputFirstOrderFrequency = 38859.8203125;
};

/// The stages with corners near 20 kHz are designed only for rates that reach beyond this frequency.
constexpr double kTopOfBand = kTabledRates.front() / 2.0;

/// The row for `rate`; none when the stage is to be designed, for which half the rate must lie above `frequency`.
std::optional<size_t> tableRow(uint32_t rate, double frequency) {
    const auto found = std::ranges::find(kTabledRates, rate);
    if (found != kTabledRates.end()) return found - kTabledRates.begin();
    // A corner at or above half the rate cannot be designed, so such a rate, 0 included, borrows
    // the first row. The limit differs by stage: at 8000 Hz the 34.86 Hz low-pass is still
    // designed, as 4000 lies above it, whereas a stage that passes kTopOfBand is designed only
    // above the first tabled rate.
    if (rate / 2.0 > frequency) return std::nullopt;
    return 0;
}

// One stored b0 is enough, as the filter type fixes the ratios: 1, 2, 1 cancels at half the rate,
// 1, 0, -1 at both ends of the spectrum, and 1, -2, 1 at 0 Hz.
JBiquadCoefficients lowPassOf(const JSectionRow& row) { return {row.b0, 2.0 * row.b0, row.b0, row.a1, row.a2}; }
JBiquadCoefficients bandPassOf(const JSectionRow& row) { return {row.b0, 0.0, -row.b0, row.a1, row.a2}; }
JBiquadCoefficients highPassOf(const JSectionRow& row) { return {row.b0, -2.0 * row.b0, row.b0, row.a1, row.a2}; }

int32_t writePolynomial(double c0, double c1, std::span<double> out) {
    // A span that is too short is left untouched.
    if (out.size() < kEvenPolynomialTerms) return kStatusFailed;
    out[0] = c0;
    out[1] = c1;
    return kStatusOk;
}

// The designers write into a whole JCascadeFilter. This lends them one and returns it, so that the
// caller can pick out the single section it needs.
template <typename Design, typename... Arguments>
JCascadeFilter designed(Design design, Arguments... arguments) {
    JCascadeFilter filter;
    design(filter, arguments...);
    return filter;
}

}  // namespace

JAnalogueStageSet makeAnalogueStageSet(uint32_t rate, const JAnalogueVoicing& voicing) {
    JAnalogueStageSet stages{
        .allPass = initAllPassStage(rate, voicing),
        .saturation = initSaturationStage(),
        .dcBlocker = initDcBlockerStage(rate),
        .inputBiquad = initInputBiquadStage(rate),
        .softClip = initSoftClipStage(),
        .softClipBiquad = initSoftClipBiquadStage(rate, voicing),
        .outputFirstOrder = initOutputFirstOrderStage(rate, voicing),
        .noiseLevel = initNoiseLevel(),
        .noiseFilter = initNoiseFilterStage(rate, voicing),
        .outputBiquad = initOutputBiquadStage(rate, voicing),
    };
    // These two write through a span instead of returning a value, so they can only run once
    // `stages` exists.
    initInputPolynomialStage(stages.inputPolynomial);
    initOutputPolynomialStage(stages.outputPolynomial);
    return stages;
}

JSaturationCoefficients initSaturationStage() { return {.a = 0.2682258047374506, .b = -1.0, .c = 0.10201175225912419}; }

JSoftClipCoefficients initSoftClipStage() { return {.a = 27.542284614159538, .b = -0.00023442292271383714}; }

int32_t initInputPolynomialStage(std::span<double> out) {
    return writePolynomial(-0.00018435298627736646, -0.0005887087796868202, out);
}

int32_t initOutputPolynomialStage(std::span<double> out) {
    return writePolynomial(-0.0005275338915313684, -7.227698289964419e-06, out);
}

// Relative to the signal, which the chain multiplies by 1 plus the filtered noise: 3.82e-5 is
// about -88.4 dB ahead of the filter.
double initNoiseLevel() { return 3.820761131634512e-05; }

JFirstOrderCoefficients initAllPassStage(uint32_t rate, const JAnalogueVoicing& voicing) {
    // The feedback mirrors the numerator, which gives an all-pass the same gain at all
    // frequencies, so the table needs one number per rate.
    if (const auto row = tableRow(rate, kTopOfBand)) return {voicing.allPass[*row], 1.0, -voicing.allPass[*row]};
    return designAllPassStage(rate == QuadRate::kRate ? QuadRate::kAllPassFrequency : voicing.allPassFrequency, rate);
}

JBiquadCoefficients initInputBiquadStage(uint32_t rate) {
    if (const auto row = tableRow(rate, kInputBiquadFrequency)) return lowPassOf(kInputBiquadRows[*row]);
    return designLowPass2Stage(kInputBiquadFrequency, rate);
}

JOnePoleCoefficients initDcBlockerStage(uint32_t rate) {
    if (const auto row = tableRow(rate, kDcBlockerFrequency)) return kDcBlockerRows[*row];
    JOnePoleCoefficients stage;
    designDcBlockerStage(rate == QuadRate::kRate ? QuadRate::kDcBlockerFrequency : kDcBlockerFrequency, rate, stage);
    return stage;
}

JBiquadCoefficients initSoftClipBiquadStage(uint32_t rate, const JAnalogueVoicing& voicing) {
    if (const auto row = tableRow(rate, kTopOfBand)) return bandPassOf(voicing.softClipBiquad[*row]);
    if (rate == QuadRate::kRate) {
        return designBandPassStage(QuadRate::kSoftClipLowEdge, QuadRate::kSoftClipHighEdge, rate);
    }
    return designBandPassStage(voicing.softClipLowEdge, voicing.softClipHighEdge, rate);
}

JFirstOrderCoefficients initOutputFirstOrderStage(uint32_t rate, const JAnalogueVoicing& voicing) {
    if (const auto row = tableRow(rate, kTopOfBand)) {
        const auto [c0, c2] = voicing.outputFirstOrder[*row];
        // The opposite signs cancel a constant input, which makes this a high-pass.
        return {c0, -c0, c2};
    }
    return designHighPass1Stage(
        rate == QuadRate::kRate ? QuadRate::kOutputFirstOrderFrequency : voicing.outputFirstOrderFrequency, rate);
}

JOnePoleCoefficients initNoiseFilterStage(uint32_t rate, const JAnalogueVoicing& voicing) {
    if (const auto row = tableRow(rate, kTopOfBand))
        return {voicing.noiseFilter[*row], 1.0 - voicing.noiseFilter[*row]};
    return designOnePoleStage(voicing.noiseFilterFrequency, rate);
}

JBiquadCoefficients initOutputBiquadStage(uint32_t rate, const JAnalogueVoicing& voicing) {
    if (const auto row = tableRow(rate, voicing.outputBiquadFrequency)) return highPassOf(voicing.outputBiquad[*row]);
    return designHighPass2Stage(voicing.outputBiquadFrequency, kOutputBiquadQ, rate);
}

JFirstOrderCoefficients designAllPassStage(double frequency, uint32_t rate) {
    // A copy, not a reference: the filter that holds the section is gone after this statement.
    const JBiquadCoefficients section = designed(designAllPass1, frequency, rate).coefficients.front();
    return {section.b0, section.b1, section.a1};
}

JBiquadCoefficients designLowPass2Stage(double frequency, uint32_t rate) {
    return designed(designButterworthLowPass, 2, frequency, rate).coefficients.front();
}

// A band-pass has twice the order of its prototype, so order 1 fills exactly one biquad.
JBiquadCoefficients designBandPassStage(double lowEdge, double highEdge, uint32_t rate) {
    return designed(designButterworthBandPass, 1, lowEdge, highEdge, rate).coefficients.front();
}

// Order 1 needs no biquad, so the result is read from `firstOrderCoefficients`.
JFirstOrderCoefficients designHighPass1Stage(double frequency, uint32_t rate) {
    return designed(designButterworthHighPass, 1, frequency, rate).firstOrderCoefficients;
}

JOnePoleCoefficients designOnePoleStage(double frequency, uint32_t rate) {
    const JFirstOrderCoefficients smoother = designed(setOnePoleCutoff, frequency, rate).firstOrderCoefficients;
    // c0 weighs the input and c2 the feedback; a one-pole stage has no place for c1.
    return {smoother.c0, smoother.c2};
}

JBiquadCoefficients designHighPass2Stage(double frequency, double q, uint32_t rate) {
    return designed(designHighPass2, frequency, q, rate).coefficients.front();
}

// 4.6176 Hz at 192 kHz gives 1 - pole of about 7.56e-5 and a first coefficient of about 0.99996. A
// rate of 0 still fills `out`, using kFallbackRate, but answers kStatusFailed.
// initDcBlockerStage() can ignore the answer, because tableRow() gives it the first row for that
// rate.
int32_t designDcBlockerStage(double frequency, uint32_t rate, JOnePoleCoefficients& out) {
    const double pole = std::exp(-std::numbers::pi * frequency / (rate != 0 ? rate : kFallbackRate));
    out = {(1.0 + pole) / 2.0, 1.0 - pole};
    return rate != 0 ? kStatusOk : kStatusFailed;
}
