#include "products/compressor/Marisel7281.h"

#include <algorithm>
#include <cmath>
#include <span>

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

/// One gain serves both channels, so the two lanes convert two samples' gains at a time.
void amplify(Run run, std::span<const double> gainsDb) {
    size_t n = 0;
    for (; n + 1 < run.size(); n += 2) {
        const JSamplePair gains = dbToGain(JSamplePair{gainsDb[n], gainsDb[n + 1]});
        run[n] *= gains[0];
        run[n + 1] *= gains[1];
    }
    if (n < run.size()) run[n] *= dbToGain(bothLanes(gainsDb[n]));
}

/// Lets a decay end at 0, long before it would slow down among the denormals.
template <JSample Sample>
Sample zeroIfNegligible(Sample x) {
    constexpr double kNegligible = 1e-30;
    return x > kNegligible ? x : Sample{};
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
    curve = {};
    noise = JAnalogueNoise(noiseSeed);
    // Where the crossfade would end: a core that is bypassed, as a recalled project or a render may begin, passes its
    // input from the first sample.
    bypassWeight = coefficients.bypassTarget;
}

void Marisel7281::processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) {
    fetchCoefficients();
    // What the right detector heard before a change to mono must not go on holding the gain down.
    if (channelCount == 1) channels.detectorLevel[1] = JCompressorChannelState::kEmptyDetectorDb;
    double gainChangeDb = 0.0;
    processInRuns(inputs, outputs, frames, channelCount, [&](Run run) {
        RunBuffer dry;
        RunBuffer traces;
        std::ranges::copy(run, dry.begin());
        processInputChain(run, Run(traces), noise, coefficients.stages, channels.analogue);
        if (coefficients.inSwitch) gainChangeDb = computeGain(run);
        finishRun(run, dry);
    });
    pushMeters(std::min(channelCount, kMaxChannels), gainChangeDb);
}

// With FB on, each sample waits for the one before, from the detector to the curve. So that way is kept short: it stays
// in dB, where the output's level is the input's plus the gain, and each sum takes its newest term last.
double Marisel7281::computeGain(Run run) {
    const Coefficients& c = coefficients;
    const auto [d0, d1, d2] = c.detectorCoefficients;
    const JTimingCoefficients r = c.activeTiming();
    const double kneeOffset = c.thresholdOffset + r.r3;
    const double ratioFactor = c.ratioFactor;
    const double restingGainDb = c.makeUpGainDb - c.releaseOffset * ratioFactor;

    JSamplePair feedbackDb = channels.feedbackValue;
    JSamplePair level = channels.detectorLevel;
    double voltage = channels.gainState;
    GainCurve localCurve = curve;
    std::array<double, kMaxRunLength> gainsDb;
    for (size_t n = 0; n < run.size(); ++n) {
        const JSamplePair inputDb = levelDb(run[n]);
        const JSamplePair fallen = d1 * level + d2;
        level = maxOf(fallen, (fallen - d0 * level) + d0 * (c.feedbackSwitch ? feedbackDb : inputDb));

        voltage *= r.r1;
        const double intoKnee = largerLane(level)[0] + (kneeOffset - voltage);
        if (intoKnee > 2.0 * r.r3) {
            voltage += r.r0 * r.r5 * (intoKnee - r.r3);
        } else if (intoKnee > 0.0) {
            voltage += r.r0 * r.r4 * intoKnee * intoKnee;
        }

        const double compressionDb = localCurve.at(voltage) * ratioFactor;
        gainsDb[n] = restingGainDb + compressionDb;
        feedbackDb = (inputDb + restingGainDb) + compressionDb;
    }
    channels.feedbackValue = feedbackDb;
    channels.detectorLevel = level;
    channels.gainState = zeroIfNegligible(voltage);
    curve = localCurve;

    amplify(run, gainsDb);
    return gainsDb[run.size() - 1] - c.makeUpGainDb;
}

void Marisel7281::finishRun(Run run, const RunBuffer& dry) {
    const JBiquadCoefficients highPass = coefficients.stages.outputBiquad;
    const double release = coefficients.inputPeakRelease;
    JBiquadState<JSamplePair> state = channels.analogue.outputBiquadState;
    JSamplePair peak = channels.inputPeak;
    for (size_t n = 0; n < run.size(); ++n) {
        run[n] = processBiquad(run[n], highPass, state);
        const JSamplePair input = magnitudeOf(dry[n]);
        peak = maxOf(input, peak * (1.0 - release) + input * release);
    }
    channels.analogue.outputBiquadState = state;
    channels.inputPeak = zeroIfNegligible(peak);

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
