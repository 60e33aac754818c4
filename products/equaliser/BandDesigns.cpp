/*
 * Turns the settings of the equaliser's five bands into biquad coefficients, and computes the
 * response of such a biquad. A design first checks that the band is usable, then calibrates the
 * dial values, builds the band as a boost from two quadratics, and leaves boostOrCut to transform
 * them or exchange them for a cut. The three peaks share designPeak and differ in their Q
 * calibration; the two shelves share fitShelf and differ in their fit and in how the poles are
 * placed. The functions keep no state, so each result depends on the arguments alone.
 */
#include "products/equaliser/BandDesigns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/dsp/JAnalogueStageSet.h"
#include "framework/dsp/JCascadeFilter.h"

// The numbers in this file are fits that make each band follow its analogue model. They have no meaning one by one.

namespace equaliser {
namespace {

constexpr int32_t kRate44k = 44100;
constexpr int32_t kRate48k = 48000;
constexpr int32_t kRate88k = 88200;
constexpr int32_t kRate96k = 96000;

/// s2 s² + s1 s + s0, its frequencies pre-warped.
struct Quadratic {
    double s2, s1, s0;
};

/// The bilinear transform of `zeros` over `poles` for a boost. A cut is its mirror image: the same two, exchanged.
JBiquadCoefficients boostOrCut(double gainDb, Quadratic zeros, Quadratic poles) {
    // At 0 dB the band passes the signal unchanged, whatever its frequency and Q.
    if (gainDb == 0.0) return kIdentityBiquad;
    if (gainDb < 0.0) std::swap(zeros, poles);
    // Dividing by `d` brings the leading denominator coefficient to 1. The feedback coefficients
    // a1 and a2 carry the opposite sign to the usual denominator, so a filter adds them;
    // evaluateBiquad subtracts them for the same reason.
    const double d = poles.s2 + poles.s1 + poles.s0;
    return {.b0 = (zeros.s2 + zeros.s1 + zeros.s0) / d,
            .b1 = 2.0 * (zeros.s0 - zeros.s2) / d,
            .b2 = (zeros.s2 - zeros.s1 + zeros.s0) / d,
            .a1 = 2.0 * (poles.s2 - poles.s0) / d,
            .a2 = (poles.s1 - poles.s2 - poles.s0) / d};
}

// Peaks

double calibrateLmfQ(double q) { return q < 2.0 ? 1.3077 * q - 0.2154 : 1.3 * q - 0.2; }
// In each of the three Q calibrations the two lines meet at Q 2, here at 2.5, so turning the knob
// through it makes no jump.
double calibrateMfQ(double q) { return q < 2.0 ? 1.4 * q - 0.3 : 1.2 * q + 0.1; }
double calibrateHmfQ(double q) { return q < 2.0 ? 1.0538 * q - 0.0077 : 1.0667 * q - 0.0333; }

/// The bilinear transform narrows a peak as it nears half the rate; a lower Q makes up for that.
double widenHighPeak(double q, double frequency, int32_t rate) {
    struct Fit {
        double fromFrequency, perOctaveOfQ, constant, perHertz;
    };
    // A rate between two of these takes the fit of the lower one, and a rate under 44.1 kHz takes
    // the first fit.
    const Fit fit = rate < kRate48k   ? Fit{2000.0, 0.0301, 1.25513, 4.817e-05}
                    : rate < kRate88k ? Fit{2000.0, 0.02143, 1.25686, 4.103e-05}
                    : rate < kRate96k ? Fit{4000.0, 0.0317, 1.29486, 2.462e-05}
                                      : Fit{4000.0, 0.02382, 1.21531, 2.004e-05};
    constexpr double kLowestQ = 0.1;
    if (frequency <= fit.fromFrequency) return q;
    // A Q of 0 or less has no logarithm, and counts as Q 1 in the factor.
    const double octavesOfQ = q > 0.0 ? std::log(q) * std::numbers::log2e : 0.0;
    const double factor = fit.constant - fit.perOctaveOfQ * octavesOfQ - fit.perHertz * frequency;
    // At 44.1 kHz, 10 kHz and Q 2 the factor is 1.25513 - 0.0301 - 0.4817 = 0.743, so Q becomes
    // 1.49. A factor above 1 would narrow the peak and is ignored: for Q 1 the correction sets in
    // only at about 5.3 kHz.
    return factor <= 1.0 ? std::max(factor * q, kLowestQ) : q;
}

/// A gentle peak is wider than its Q says, and a strong one narrower.
double bandwidthFactor(double gainDb) {
    constexpr double kNeutralDb = 15.2;
    constexpr double kNarrowestDb = 18.0;
    // The factor multiplies Q. It is 1 at 15.2 dB, about 0.48 for a boost of 6 dB, and grows no
    // further than 1.25, at 18 dB. The separate exponents give a boost and a cut of the same size
    // slightly different widths.
    return std::pow(dbToGainFloor(std::min(std::fabs(gainDb), kNarrowestDb) - kNeutralDb), gainDb >= 0.0 ? 0.7 : 0.66);
}

JBiquadCoefficients designPeak(const BandSettings& band, double calibratedQ, int32_t rate) {
    if (!isBandUsable(band, rate)) return kIdentityBiquad;
    const double gain = dbToGainFloor(std::fabs(band.gainDb));
    const double k = prewarp(band.frequency, rate);
    const double width = k / (widenHighPeak(calibratedQ, band.frequency, rate) * bandwidthFactor(band.gainDb));
    // The quadratics differ only in their middle term, so the response is 1 far from the peak and
    // exactly `gain` at its centre. `gain` comes from the size of the gain alone, because
    // boostOrCut sees to the sign.
    return boostOrCut(band.gainDb, {1.0, width * gain, k * k}, {1.0, width, k * k});
}

// Shelves

double calibrateLfFrequency(double x) { return x < 150.0 ? 0.45 * x + 16.5 : 0.32 * x + 36.0; }

/// Up to 48 kHz it jumps at 6375 Hz. That is part of the sound.
double calibrateHfFrequency(double x, int32_t rate) {
    if (x < 4000.0) return 0.6 * x + 1000.0;
    // The first two lines meet at 4000 Hz, near 3400. At the jump the result goes from about 4282
    // to 4629 Hz.
    return rate > kRate48k || x < 6375.0 ? 0.37143 * x + 1914.25 : 0.3099 * x + 2652.9;
}

// `f` is the calibrated frequency, not the dial's. The pieces join at 40 Hz with 1 and at 60 Hz
// with 0.9667.
double lfGainFactor(double f) {
    if (f < 40.0) return 1.0;
    return f < 60.0 ? 1.0666666666666667 - f / 600.0 : 11.6 / 12.0;
}

// Takes the calibrated frequency as well. From 88.2 kHz on the pieces join without a step; below
// that rate a single cubic covers the whole range.
double hfGainFactor(double f, int32_t rate) {
    if (rate < kRate88k) return ((-8.699498e-13 * f + 9.062673e-9) * f - 1.694303e-5) * f + 0.9578974;
    if (f < 2700.0) return 11.3 / 12.0;
    if (f < 4000.0) return (f + 70750.0) / 78000.0;
    if (f < 8000.0) return 11.5 / 12.0;
    return f < 12000.0 ? 0.975 - f / 480000.0 : 11.4 / 12.0;
}

/// How a shelf's corner and the Q of its poles (p) and zeros (q) depend on its frequency and gain.
struct ShelfFit {
    struct Cubic {
        double cube, square, linear, constant;
    };
    Cubic pa, pb, pc, qa, qb, qc;
    // Added to the result of `qb`, whose own constant is therefore 0 in all three fits.
    double n0;
    double unit;        ///< In Hz, of the cubes and squares. The linear terms are always in Hz.
    double shiftPerDb;  ///< The corner moves by so many dB for each dB of gain,
    double shiftDb;     ///< and by so many in any case.
};

constexpr ShelfFit kLfFit{
    .pa = {2.527542e-8, -1.077471e-5, 1.656124e-3, -6.706892e-2},
    .pb = {-4.558669e-7, 1.624224e-4, -2.219434e-2, 1.872058},
    .pc = {1.530645e-6, -4.681692e-4, 4.28413e-2, 1.920607e-3},
    .qa = {-2.551277e-8, 9.79074e-6, -1.219236e-3, 2.845425e-2},
    .qb = {2.373834e-7, -1.0463e-4, 1.377092e-2, 0.0},
    .qc = {7.130466e-7, -1.565639e-4, 3.282139e-3, 1.26378},
    .n0 = 0.6716915,
    .unit = 1.0,
    .shiftPerDb = 0.198,
    .shiftDb = 6.23,
};

constexpr ShelfFit kHfFitAbove48k{
    .pa = {1.170911e-5, -1.02941e-4, -4.92259e-6, 3.009546e-2},
    .pb = {1.296928e-4, -4.884367e-3, 9.448975e-5, 5.973007e-1},
    .pc = {1.391261e-3, -3.668565e-2, 2.506312e-4, 5.041463e-1},
    .qa = {2.586625e-6, -2.422886e-4, 6.519621e-6, -3.475861e-2},
    .qb = {-1.883603e-4, 5.480179e-3, -8.72525e-5, 0.0},
    .qc = {8.717921e-4, -2.973296e-2, 3.093658e-4, 1.829381e-7},
    .n0 = 1.415427,
    .unit = 1000.0,
    .shiftPerDb = -0.13,
    .shiftDb = -0.8,
};

constexpr ShelfFit kHfFitUpTo48k{
    .pa = {6.052772e-5, -8.178433e-4, -3.897886e-6, 2.981049e-2},
    .pb = {-1.307156e-3, 1.86649e-2, 1.935031e-6, 7.209311e-1},
    .pc = {2.972163e-3, -6.551303e-2, 3.771333e-4, 3.101833e-1},
    .qa = {-9.075533e-6, 2.209637e-4, 3.522383e-6, -2.942348e-2},
    .qb = {1.152358e-3, -2.113568e-2, 6.186623e-5, 0.0},
    .qc = {3.945302e-4, -2.40421e-2, 2.75986e-4, 6.234006e-2},
    .n0 = 1.16218,
    .unit = 1000.0,
    .shiftPerDb = -0.13,
    .shiftDb = -0.8,
};

/// A shelf as a boost.
struct Shelf {
    double gain;    ///< Linear.
    double corner;  ///< Of the zeros, pre-warped.
    double poleQ;
    double zeroQ;

    // `scale` multiplies the whole quadratic, so it raises the response at all frequencies without
    // moving the corner.
    Quadratic zeros(double scale) const { return {scale, scale * corner / zeroQ, scale * corner * corner}; }
    Quadratic polesAt(double k) const { return {1.0, k / poleQ, k * k}; }
};

Shelf fitShelf(const ShelfFit& fit, double frequency, double gainDb, int32_t rate) {
    const double dB = std::fabs(gainDb);
    const double f = frequency / fit.unit;
    // Evaluates one cubic. The linear term takes `frequency` and not `f`, so that it stays in Hz
    // when the unit is 1000.
    const auto at = [&](const ShelfFit::Cubic& c) {
        return (c.cube * f + c.square) * f * f + c.linear * frequency + c.constant;
    };
    return {.gain = dbToGainFloor(dB),
            .corner = prewarp(frequency * dbToGainFloor(dB * fit.shiftPerDb + fit.shiftDb), rate),
            .poleQ = (at(fit.pa) * dB + at(fit.pb)) * at(fit.pc),
            .zeroQ = (at(fit.qa) * dB + at(fit.qb) + fit.n0) * at(fit.qc)};
}

}  // namespace

bool isBandUsable(const BandSettings& band, int32_t rate) {
    constexpr double kMarginHz = 10.0;
    // From 44.1 kHz on, any frequency is accepted. At 32 kHz the band must lie at or below 15990
    // Hz. The dial's frequency is tested, before calibration.
    return band.in && (rate >= kRate44k || band.frequency <= rate / 2.0 - kMarginHz);
}

JBiquadCoefficients designLfBand(const BandSettings& band, int32_t rate) {
    if (!isBandUsable(band, rate)) return kIdentityBiquad;
    const double frequency = calibrateLfFrequency(band.frequency);
    const double gainDb = band.gainDb * lfGainFactor(frequency);
    const Shelf shelf = fitShelf(kLfFit, frequency, gainDb, rate);
    // At 0 Hz the response is the ratio of the constant terms, corner² over corner² / gain, which
    // is the gain; at the top it is 1. For 12 dB the poles lie at about half the corner of the
    // zeros.
    return boostOrCut(gainDb, shelf.zeros(1.0), shelf.polesAt(shelf.corner / std::sqrt(shelf.gain)));
}

JBiquadCoefficients designLmfBand(const BandSettings& band, int32_t rate) {
    return designPeak(band, calibrateLmfQ(band.q), rate);
}

JBiquadCoefficients designMfBand(const BandSettings& band, int32_t rate) {
    return designPeak(band, calibrateMfQ(band.q), rate);
}

JBiquadCoefficients designHmfBand(const BandSettings& band, int32_t rate) {
    return designPeak(band, calibrateHmfQ(band.q), rate);
}

JBiquadCoefficients designHfBand(const BandSettings& band, int32_t rate) {
    if (!isBandUsable(band, rate)) return kIdentityBiquad;
    const double frequency = calibrateHfFrequency(band.frequency, rate);
    const double gainDb = band.gainDb * hfGainFactor(frequency, rate);
    const Shelf shelf = fitShelf(rate > kRate48k ? kHfFitAbove48k : kHfFitUpTo48k, frequency, gainDb, rate);
    // The reverse of the low shelf: scaling the zeros by the gain lifts the top, and moving the
    // poles up by its square root brings the response at 0 Hz back to 1.
    return boostOrCut(gainDb, shelf.zeros(shelf.gain), shelf.polesAt(shelf.corner * std::sqrt(shelf.gain)));
}

// Limits one step downwards to 0.85 of the current frequency, while a rise passes at once. Going
// from 1000 to 500 Hz takes five calls: 850, 722.5, 614, 522, 500.
int32_t limitFrequencyDrop(double target, double current, double* out) {
    constexpr double kDeepestStep = 0.85;
    constexpr double kFallbackFrequency = 1000.0;
    const bool valid = target > 0.0 && current > 0.0;
    *out = valid ? std::max(target, kDeepestStep * current) : kFallbackFrequency;
    return valid ? kStatusOk : kStatusFailed;
}

int32_t evaluateBiquad(int32_t rate, double frequency, const JBiquadCoefficients& c, BiquadResponse* out) {
    const double usedRate = rate != 0 ? rate : kFallbackRate;
    // Frequencies above half the rate are read as half the rate.
    const double angle = -2.0 * std::numbers::pi * std::min(frequency / usedRate, 0.5);
    const double cos1 = std::cos(angle);
    const double sin1 = std::sin(angle);
    // The double-angle formulas give the second delay's terms without two more trigonometric
    // calls.
    const double cos2 = 1.0 - 2.0 * sin1 * sin1;
    const double sin2 = 2.0 * sin1 * cos1;
    *out = {.numerator = {c.b0 + c.b1 * cos1 + c.b2 * cos2, c.b1 * sin1 + c.b2 * sin2},
            .denominator = {1.0 - c.a1 * cos1 - c.a2 * cos2, -c.a1 * sin1 - c.a2 * sin2}};
    // With a rate of 0 the response is still filled in, for the fallback rate, and only the status
    // tells.
    return rate != 0 ? kStatusOk : kStatusFailed;
}

int32_t biquadPowerGain(int32_t rate, double frequency, const JBiquadCoefficients& c, double* power) {
    BiquadResponse response{};
    const int32_t status = evaluateBiquad(rate, frequency, c, &response);
    // The divisor is 0 where a pole lies exactly at this frequency; the answer is then 1, which is
    // 0 dB.
    const double divisor = response.denominator.power();
    *power = divisor > 0.0 ? response.numerator.power() / divisor : 1.0;
    return status;
}

// The floor joins on without a step, as 1e-100 is itself -1000 dB. It also keeps 0 away from the
// logarithm.
double powerToDb(double power) { return power > 1e-100 ? 10.0 * std::log10(power) : -1000.0; }

double dbToGainFloor(double dB) { return dB < -500.0 ? 0.0 : std::pow(10.0, dB / 20.0); }

}  // namespace equaliser
