#include "products/compressor/Marisel7281.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/dsp/FastMath.h"
#include "framework/dsp/Numbers.h"
#include "products/common/Ramp.h"

namespace compressor {
namespace {

// Attack, Release and Ratio act through where their knobs stand, 0..1, as the potentiometers they model do.

double seriesResistance(double attack, bool feedback) {
    return feedback ? (131.868131868131 * attack + 668.131868131868) * attack + 600.0
                    : (967.032967032967 * attack + 232.967033) * attack + 300.0;
}

double dischargeResistance(double release) { return 540000.0 * release + 20000.0; }

double releaseOffsetDb(double release) { return (4.54 - 1.64 * release) * release; }

/// From 1 to about 100.
double trueRatio(double x) {
    constexpr double kSteepFrom = 0.65;
    if (x <= kSteepFrom) return std::exp(1.715602447 * x);
    return std::exp(((66.9523407625992 * x - 129.978804308181) * x + 85.6778111138191) * x - 18.0461773989972);
}

/// What the detector's path adds to the level, in dB.
double detectorGainDb(bool feedback) { return (feedback ? Coefficients::feedbackOffset + 2.0 : 6.0) - 9.0; }

JSamplePair levelDb(JSamplePair x) {
    constexpr double kSilence = 1e-35;
    return kDbPerOctave * fastLog2(magnitudeOf(x) + kSilence);
}

JSamplePair dbToGain(JSamplePair dB) { return fastExp2(dB * (1.0 / kDbPerOctave)); }

/// Lets a decay end at 0, long before it would slow down among the denormals.
JSamplePair zeroIfNegligible(JSamplePair x) {
    constexpr double kNegligible = 1e-30;
    return x > kNegligible ? x : JSamplePair{};
}

}  // namespace

Marisel7281::Marisel7281(JEffect* owner, int32_t replacingChannels, uint32_t seed)
    : AnalogueCore(owner, replacingChannels, seed) {
    onSetSampleRate(kInitialRate);
    fetchCoefficients();
}

int32_t Marisel7281::getSampleRate() {
    return handOver.read([](const Coefficients& design) { return design.sampleRate; });
}

int32_t Marisel7281::updateParameters(Coefficients& c, const ParameterValues<kParameterCount>& values) {
    const auto position = [&values](Param parameter) -> double { return knobPosition(parameter, values[parameter]); };
    int32_t status = kStatusOk;

    if (values.changed(Param::kIn)) c.inSwitch = truncateToInt(values[Param::kIn]) != 0;
    if (values.changed(Param::kFeedback) || values.changed(Param::kThreshold) || values.changed(Param::kRelease)) {
        c.feedbackSwitch = truncateToInt(values[Param::kFeedback]) != 0;
        c.releaseOffset = releaseOffsetDb(position(Param::kRelease));
        c.thresholdOffset = detectorGainDb(c.feedbackSwitch) + c.releaseOffset - values[Param::kThreshold];
    }
    if (values.changed(Param::kAttack) || values.changed(Param::kRelease)) {
        for (const bool feedback : {false, true}) {
            JTimingCircuit& circuit = c.timingCircuits[feedback];
            circuit.seriesResistance = seriesResistance(position(Param::kAttack), feedback);
            circuit.dischargeResistance = dischargeResistance(position(Param::kRelease));
            status |= computeTimingCoefficients(c.sampleRate, circuit, c.timingSets[feedback]);
        }
    }
    if (values.changed(Param::kRatio)) c.ratioFactor = 1.0 / trueRatio(position(Param::kRatio)) - 1.0;
    if (values.changed(Param::kGain)) c.makeUpGainDb = values[Param::kGain];
    if (values.changed(Param::kBypass)) c.bypassTarget = values[Param::kBypass] != 0.0f ? 1.0 : 0.0;
    return status;
}

void Marisel7281::onSuspend() {
    if (!ownerOldEffect) return;
    for (int32_t meter = 0; meter < kMeterCount; ++meter) ownerOldEffect->resetVuValue(meter, 0.0f);
}

void Marisel7281::fetchCoefficients() {
    if (!handOver.fetch(coefficients)) return;
    channels = {};
    noise = JAnalogueNoise(noiseSeed);
    bypassWeight = 0.0;
}

void Marisel7281::processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) {
    fetchCoefficients();
    double gainChangeDb = 0.0;
    processInRuns(inputs, outputs, frames, channelCount, [&](Run run) {
        RunBuffer dry;
        RunBuffer traces;
        std::ranges::copy(run, dry.begin());
        followInputPeak(run);
        runInputChain(run, traces, coefficients.stages, channels.analogue, noise);
        if (coefficients.inSwitch) gainChangeDb = computeGain(run);
        finishRun(run, dry);
    });
    pushMeters(std::min(channelCount, kMaxChannels), gainChangeDb);
}

void Marisel7281::followInputPeak(Run run) {
    const double release = coefficients.inputPeakRelease;
    JSamplePair peak = channels.inputPeak;
    for (const JSamplePair x : run) peak = maxOf(magnitudeOf(x), peak + (magnitudeOf(x) - peak) * release);
    channels.inputPeak = zeroIfNegligible(peak);
}

double Marisel7281::computeGain(Run run) {
    const Coefficients& c = coefficients;
    const auto [d0, d1, d2] = c.detectorCoefficients;
    const JTimingCoefficients r = c.activeTiming();
    const auto [k0, k1] = Coefficients::curveConstants;

    JSamplePair feedbackDb = channels.feedbackValue;
    JSamplePair level = channels.detectorLevel;
    JSamplePair g = channels.gainState;
    JSamplePair changeDb{};
    for (JSamplePair& x : run) {
        const JSamplePair inputDb = levelDb(x);
        level = d1 * level + d0 * maxOf((c.feedbackSwitch ? feedbackDb : inputDb) - level, 0.0) + d2;
        const JSamplePair excess = largerLane(level) + c.thresholdOffset - r.r1 * g;
        const JSamplePair knee = minOf(maxOf(excess + r.r3, 0.0), 2.0 * r.r3);
        g = r.r0 * (knee * knee * r.r4 + maxOf(excess - r.r3, 0.0) * r.r5) + r.r1 * g;
        changeDb = (k0 * fastExp2(k1 * std::numbers::log2e * g) + g - k0 - c.releaseOffset) * c.ratioFactor;
        feedbackDb = inputDb + changeDb + c.makeUpGainDb;
        x *= dbToGain(changeDb + c.makeUpGainDb);
    }
    channels.feedbackValue = feedbackDb;
    channels.detectorLevel = level;
    channels.gainState = zeroIfNegligible(g);
    return changeDb[0];
}

void Marisel7281::finishRun(Run run, const RunBuffer& dry) {
    const JBiquadCoefficients highPass = coefficients.stages.outputBiquad;
    JBiquadState<JSamplePair> state = channels.analogue.outputBiquadState;
    for (JSamplePair& x : run) x = processBiquad(x, highPass, state);
    channels.analogue.outputBiquadState = state;

    if (bypassWeight == 0.0 && coefficients.bypassTarget == 0.0) return;
    for (size_t n = 0; n < run.size(); ++n) {
        bypassWeight = rampToward(coefficients.bypassTarget, bypassWeight, coefficients.bypassCoefficient);
        run[n] = dry[n] * bypassWeight + run[n] * (1.0 - bypassWeight);
    }
}

void Marisel7281::pushMeters(int32_t channelCount, double gainChangeDb) {
    if (!ownerOldEffect) return;
    for (int32_t channel = 0; channel < channelCount; ++channel) {
        ownerOldEffect->pushVuValue(Meter::kInputLeft + channel, static_cast<float>(channels.inputPeak[channel]));
    }
    const double reduction = (1.0 - dbToGain(bothLanes(gainChangeDb))[0]) * (1.0 - bypassWeight);
    ownerOldEffect->pushVuValue(Meter::kGainReduction, clampToUnit(static_cast<float>(reduction)));
}

}  // namespace compressor
