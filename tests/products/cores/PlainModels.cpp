/*
 * Runs audio through double-precision models of a compressor and a five-band equaliser. Both limit
 * each sample to the headroom, pass it through AnalogueChannel::inputChain and end in the
 * channel's output biquad; between these, the compressor applies one gain to all channels and the
 * equaliser runs its bands in series. setSampleRate has to come before processSamples, because it
 * builds the filter stages and clears the signal state, though it keeps the parameters. State
 * carries over from block to block, so samples must arrive in order.
 */
#include "tests/products/cores/PlainModels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "products/compressor/Parameters.h"
#include "products/compressor/Voicing.h"
#include "products/equaliser/BandDesigns.h"
#include "products/equaliser/Voicing.h"

namespace plain {
namespace {

/// The input stage passes no more than +24 dBFS.
double withinHeadroom(float sample) { return std::clamp(static_cast<double>(sample), -16.0, 16.0); }

// The feedback term c2 is added, as in Biquad::process, so its sign stays as it is.
JBiquadCoefficients asBiquad(const JFirstOrderCoefficients& c) { return {c.c0, c.c1, 0.0, c.c2, 0.0}; }

double evenPolynomial(double x, double c0, double c1) {
    x = std::clamp(x, -16.0, 16.0);
    return -(c0 * x * x + c1 * x * x * x * x);
}

// The share of the remaining distance covered per sample: 0.035 s at 48000 Hz is 1680 samples,
// which gives about 0.000595.
double fadeCoefficient(double rate, double seconds) { return 1.0 - std::exp(-1.0 / rate / seconds); }

// The proportional step alone would only creep towards the target. The fixed 1.2e-7 makes the
// weight arrive, and min and max stop it from overshooting.
void fade(double& weight, double target, double coefficient) {
    const double h = (target - weight) * coefficient;
    if (h > 0.0) weight = std::min(target, weight + h + 1.2e-7);
    if (h < 0.0) weight = std::max(target, weight + h - 1.2e-7);
}

/// Switch, gain, frequency, Q; the shelves repeat their frequency for the last.
constexpr int32_t kBandControls[5][4] = {
    {16, 2, 3, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 18}};
constexpr int32_t kLmf = 1;

}  // namespace

// Feedback is added, not subtracted. The braces build a complete new state before assigning it, so
// the old x1 and y1 are still intact when they move to the second delays.
double Biquad::process(double x, const JBiquadCoefficients& c) {
    const double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 + c.a1 * y1 + c.a2 * y2;
    *this = {x, x1, y, y1};
    return y;
}

// Each call advances the channel's noise generator, so it must run exactly once per sample. The
// output biquad is left to the caller, which first applies its own processing.
double AnalogueChannel::inputChain(double input, const JAnalogueStageSet& stages) {
    seed = (seed * 1103515245u) & 0x7FFFFFFFu;
    trace = ((seed >> 16) - 16384.0) * 1e-16 * 1e-7;
    const double a = allPass.process(input + trace, asBiquad(stages.allPass));

    // Only the deviation from a straight line, added to the signal below: 0 at silence and about
    // -0.0216 for a = 1.
    const double t = 0.10201175225912419 * a * (1.0 / (1.0 + 0.2682258047374506 * std::fabs(a)) - 1.0);
    // The state accumulates u and comes to rest only where u is 0, which removes the constant
    // offset of the even polynomial.
    const double u =
        stages.dcBlocker.c0 * evenPolynomial(a, -0.00018435298627736646, -0.0005887087796868202) - dcBlocker;
    dcBlocker += stages.dcBlocker.c1 * u;
    double x = a + lowPass.process(t + u, stages.inputBiquad);

    const double v = -0.00023442292271383714 * a / (1.0 + 27.542284614159538 * std::fabs(a));
    x += bandPass.process(v, stages.softClipBiquad);

    // Maps the 31-bit seed to the range -1 to 1 before scaling; a seed of 2^30 gives 0.
    const double noise = (seed * 9.31322575049159e-10 - 1.0) * 3.820761131634512e-05;
    noiseFilter = stages.noiseFilter.c0 * noise + stages.noiseFilter.c1 * noiseFilter;
    // The noise multiplies the signal, so it fades away with it.
    x *= 1.0 + noiseFilter;

    const double p = evenPolynomial(x, -0.0005275338915313684, -7.227698289964419e-06);
    return x + highPass.process(p, asBiquad(stages.outputFirstOrder));
}

void Compressor::setSampleRate(double newRate) {
    rate = newRate;
    stages = makeAnalogueStageSet(static_cast<uint32_t>(rate), compressor::kVoicing);
    // Half the seed gives the second channel a different noise sequence.
    channels = {Channel{{seed}}, Channel{{seed / 2}}};
    capacitor = bypass = 0.0;
    isRestarted = true;
}

// Handles at most two channels, the size of w and x. Outputs may be the same buffers as inputs,
// since each sample is copied before it is overwritten.
void Compressor::processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) {
    using compressor::Param;
    const auto [threshold, ratio, attack, release, gainDb, in, feedback, bypassed] = parameters;
    // The first block after a restart takes the switch's position at once instead of fading to it.
    if (std::exchange(isRestarted, false)) bypass = bypassed;
    const double xq = knobPosition(Param::kRatio, ratio);
    const double xa = knobPosition(Param::kAttack, attack);
    const double xr = knobPosition(Param::kRelease, release);
    const double fs = std::trunc(rate);

    // Runs from 0 to 2.9 over the release knob's travel. It raises the detector's reading here and
    // is taken off again in changeDb.
    const double releaseOffset = 4.54 * xr - 1.64 * xr * xr;
    const double thresholdOffset = (feedback != 0.0f ? 6.3 : 6.0) + releaseOffset - 9.0 - threshold;
    // At position 0 the ratio is 1 and changeDb vanishes. The two pieces meet at 0.65, where both
    // exponents are about 1.115 and the ratio about 3.05.
    const double trueRatio = std::exp(xq <= 0.65 ? 1.715602447 * xq
                                                 : 66.9523407625992 * xq * xq * xq - 129.978804308181 * xq * xq +
                                                       85.6778111138191 * xq - 18.0461773989972);
    const double rs = feedback != 0.0f ? 131.868131868131 * xa * xa + 668.131868131868 * xa + 600.0
                                       : 967.032967032967 * xa * xa + 232.967033 * xa + 300.0;
    const double rd = 540000.0 * xr + 20000.0;
    const double timing = 2.2e-6 * rd * fs;
    // Under a steady current the capacitor settles at current times rd, because r0 / (1 - r1) =
    // rd.
    const double r0 = rd / (timing + 1.0), r1 = timing / (timing + 1.0), r3 = 4.7;
    const double detector = 8.75999927520752e-07 * 10500000.0 * fs;
    const double d0 = 10500000.0 / ((detector + 1.0) * 527.8599853515625);
    const double d1 = detector / (detector + 1.0);
    // With no louder input, the level heads for d2 / (1 - d1) = -5000 dB, which makes its fall
    // nearly linear: about 0.0113 dB per sample at 48000 Hz.
    const double d2 = (-15.0 * 2.0 / (detector + 1.0)) * 166.66666666666666;
    const double k0 = 1.7549999952316284, k1 = -0.5799999833106995;
    const double bypassCoefficient = fadeCoefficient(rate, 0.035);

    double changeDb = 0.0;
    for (int32_t n = 0; n < frames; ++n) {
        std::array<double, 2> w{};
        std::array<double, 2> x{};
        for (int32_t c = 0; c < channelCount; ++c) {
            x[c] = withinHeadroom(inputs[c][n]);
            double& peak = channels[c].peak;
            const double a = std::fabs(x[c]);
            peak = peak > a ? peak + (a - peak) * (1.46484375e-05 * 96000.0 / fs) : a;
            w[c] = channels[c].analogue.inputChain(x[c], stages);
        }
        // While this is off, levels, capacitor and feedback hold their values, and neither gain
        // reduction nor make-up gain is applied.
        if (in != 0.0f) {
            double loudest = -HUGE_VAL;
            for (int32_t c = 0; c < channelCount; ++c) {
                double& level = channels[c].level;
                // Feedback uses the previous sample's output, since this one's depends on the gain
                // being worked out. The 1e-35 turns silence into -700 dB instead of minus
                // infinity.
                const double dB = 20.0 * std::log10(std::fabs(feedback != 0.0f ? channels[c].feedback : w[c]) + 1e-35);
                level = d1 * level + d0 * std::max(dB - level, 0.0) + d2;
                loudest = std::max(loudest, level);
            }
            const double e = loudest + thresholdOffset - r1 * capacitor;
            // A soft knee of 4.7 dB either side. At e = 4.7 the square gives 9.4 * 9.4 * 0.25 /
            // 4.7 = 4.7, so it joins the straight part without a step.
            const double current = e > r3 ? e / rs : e > -r3 ? (e + r3) * (e + r3) / rs * 0.25 / r3 : 0.0;
            capacitor = r0 * current + r1 * capacitor;
            changeDb = (k0 * std::exp(k1 * capacitor) + capacitor - k0 - releaseOffset) * (1.0 / trueRatio - 1.0);
            const double gain = std::pow(10.0, (changeDb + gainDb) / 20.0);
            for (int32_t c = 0; c < channelCount; ++c) channels[c].feedback = w[c] *= gain;
        }
        fade(bypass, bypassed, bypassCoefficient);
        for (int32_t c = 0; c < channelCount; ++c) {
            const double y = channels[c].analogue.output.process(w[c], stages.outputBiquad);
            outputs[c][n] = static_cast<float>(x[c] * bypass + y * (1.0 - bypass));
        }
    }
    for (int32_t c = 0; c < channelCount; ++c) meters[c] = channels[c].peak;
    // Make-up gain is left out: a changeDb of -6.02 without bypass reads 0.5.
    meters[2] = 1.0 - std::clamp(std::pow(10.0, changeDb / 20.0) * (1.0 - bypass) + bypass, 0.0, 1.0);
}

void Equaliser::setSampleRate(double newRate) {
    rate = newRate;
    stages = makeAnalogueStageSet(static_cast<uint32_t>(rate), equaliser::kVoicing);
    channels = {AnalogueChannel{seed}, AnalogueChannel{seed / 2}};
    bands = {};
    lmfFrequency = 400.0;
    glideCounter = 0;
    bypassTarget = bypass = 0.0;
    isRestarted = true;
    // Has to follow the resets, as updateBand fills the fresh bands from the kept parameters and
    // takes the first step of the LMF glide from 400.
    for (int32_t band = 0; band < 5; ++band) updateBand(band);
}

void Equaliser::setParameter(int32_t index, float plain) {
    // More than a shortcut: updating the LMF band moves its glide on, so a repeated value must not
    // get that far.
    if (parameters[index] == plain) return;
    parameters[index] = plain;
    for (int32_t band = 0; band < 5; ++band) {
        // Index 16 occurs in two rows and updates both shelves. A shelf's frequency counts twice
        // in its row but causes one update.
        if (std::ranges::count(kBandControls[band], index) > 0) updateBand(band);
    }
}

JBiquadCoefficients Equaliser::design(int32_t band) const {
    using namespace equaliser;
    const auto [in, gain, frequency, q] = kBandControls[band];
    const BandSettings settings{parameters[in] != 0.0f, parameters[gain],
                                band == kLmf ? lmfFrequency : parameters[frequency], parameters[q]};
    return std::array{designLfBand, designLmfBand, designMfBand, designHmfBand, designHfBand}[band](
        settings, static_cast<int32_t>(rate));
}

// Rises at once but falls by at most 15% a step: from 400 to 175 it goes 340, 289, 245.65, 208.8,
// 177.5, 175.
void Equaliser::stepLmfFrequency() {
    const double target = parameters[6];
    lmfFrequency = target > 0.0 ? std::max(target, 0.85 * lmfFrequency) : 1000.0;
}

void Equaliser::updateBand(int32_t band) {
    if (band == kLmf) stepLmfFrequency();
    const auto [in, gain, frequency, q] = kBandControls[band];
    // A gain below 0.0001 dB either way counts as off. At 32000 Hz, so does a frequency above
    // 15990 Hz.
    const bool off = parameters[in] == 0.0f || std::trunc(parameters[gain] * 10000.0) == 0.0 ||
                     (rate < 44100.0 && parameters[frequency] > std::trunc(rate) / 2.0 - 10.0);
    bands[band].target = off ? 0.0 : 1.0;
    // A band going off keeps its old coefficients, so it fades out with the response it had.
    if (!off) bands[band].coefficients = design(band);
}

void Equaliser::processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) {
    const double trim = std::pow(10.0, parameters[1] / 20.0);
    const double bypassCoefficient = fadeCoefficient(rate, 0.035);
    const double bandCoefficient = fadeCoefficient(rate, 0.015);
    if (std::exchange(isRestarted, false)) bypassTarget = bypass = parameters[0];
    // The counter runs on across blocks, so the glide steps every 512 samples whatever the block
    // length.
    for (int32_t n = 0; n < frames; ++n, glideCounter = (glideCounter + 1) % 512) {
        if (glideCounter == 0 && lmfFrequency != parameters[6]) {
            stepLmfFrequency();
            bands[kLmf].coefficients = design(kLmf);
        }
        fade(bypass, bypassTarget, bypassCoefficient);
        for (Band& band : bands) fade(band.weight, band.target, bandCoefficient);
        // Read after the fade, so a changed switch takes effect one sample later.
        bypassTarget = parameters[0];
        for (int32_t c = 0; c < channelCount; ++c) {
            const double y = channels[c].inputChain(withinHeadroom(inputs[c][n]), stages) * trim;
            double z = y;
            for (Band& band : bands) {
                z = band.filters[c].process(z * band.weight + channels[c].trace, band.coefficients) +
                    z * (1.0 - band.weight);
            }
            // y already includes the trim and input chain, so All Bypass skips only the bands.
            const double mixed = z * (1.0 - bypass) + y * bypass;
            outputs[c][n] = static_cast<float>(channels[c].output.process(mixed, stages.outputBiquad));
        }
    }
}

}  // namespace plain
