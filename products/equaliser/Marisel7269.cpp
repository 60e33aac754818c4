/*
 * Turns parameter values into filter designs and runs the audio through them. Setters change a
 * design inside `handOver`, which `updateCoefficients` brings up to date; the audio thread fetches
 * it into its own `coefficients` at the start of each block and after a glide step.
 * `processSamples` then cuts the block into runs, sends each through the analogue input chain and
 * the trim, and finishes it with `filterWhileFading` or, once nothing moves, with the quicker
 * `filterAtRest`. Both work on the same filter states, so the sound carries on when one takes over
 * from the other.
 */
#include "products/equaliser/Marisel7269.h"

#include <algorithm>
#include <utility>

#include "framework/dsp/Numbers.h"
#include "products/common/Ramp.h"
#include "products/equaliser/BandDesigns.h"
#include "products/equaliser/Cascade.h"
#include "products/equaliser/Voicing.h"

namespace equaliser {
namespace {

using Values = ParameterValues<kParameterCount>;

constexpr double kBandFadeSeconds = 0.015;

// Indexed by band number, so the order has to match that of `Band`.
constexpr std::array kDesigners = {designLfBand, designLmfBand, designMfBand, designHmfBand, designHfBand};

bool bandChanged(int32_t band, const Values& values) {
    const auto [in, gain, frequency, q] = kBandParameters[band];
    // A band without a Q has `kNone` there, which must not be used as an index.
    return values.changed(in) || values.changed(gain) || values.changed(frequency) ||
           (q != Param::kNone && values.changed(q));
}

BandSettings settingsOf(int32_t band, const Values& values) {
    const auto [in, gain, frequency, q] = kBandParameters[band];
    return {values[in] != 0.0f, values[gain], values[frequency], q != Param::kNone ? values[q] : 0.0f};
}

bool isBandOn(const BandSettings& settings, int32_t rate) {
    constexpr double kGainStepsPerDb = 10000.0;
    // Truncation makes a gain of less than a ten-thousandth of a dB, up or down, count as none:
    // 0.00005 dB gives 0.5, then 0, and the band is off, while 0.0005 dB gives 5 and it is on.
    return isBandUsable(settings, rate) && truncateToInt(settings.gainDb * kGainStepsPerDb) != 0;
}

int32_t stepLmfFrequency(Coefficients& c, const Values& values) {
    const int32_t status = limitFrequencyDrop(values[Param::kLmfFrequency], c.lmfFrequency, &c.lmfFrequency);
    // Compared exactly, so the glide ends only when the limiter hands back the target itself.
    c.lmfIsGliding = c.lmfFrequency != values[Param::kLmfFrequency];
    return status;
}

void designGlidingLmf(Coefficients& c, const Values& values) {
    BandSettings settings = settingsOf(Band::kLmf, values);
    // Gain and Q are taken as the knobs stand; just the frequency lags. `displayCoefficients` is
    // left alone, so the graph shows the end of the glide at once.
    settings.frequency = c.lmfFrequency;
    c.bands[Band::kLmf].processCoefficients = designLmfBand(settings, c.sampleRate);
}

void glideOneStep(Coefficients& c, const Values& values) {
    // Asked again on the shared design, because a setter may have ended the glide since the audio
    // thread took its copy.
    if (!c.lmfIsGliding) return;
    stepLmfFrequency(c, values);
    designGlidingLmf(c, values);
}

void updateBand(int32_t band, Coefficients& c, const Values& values) {
    const BandSettings settings = settingsOf(band, values);
    const bool on = isBandOn(settings, c.sampleRate);
    JEqBand& filters = c.bands[band];
    c.bandTargets[band] = on ? 1.0 : 0.0;
    filters.displayCoefficients = on ? kDesigners[band](settings, c.sampleRate) : kIdentityBiquad;
    if (!on) return;
    if (band == Band::kLmf && c.lmfIsGliding) {
        designGlidingLmf(c, values);
    } else {
        filters.processCoefficients = filters.displayCoefficients;
    }
}

/// Whether a filter that is fed nothing has rung down to 300 dB below full scale.
bool hasRungOut(const JBiquadState<JSamplePair>& state) {
    constexpr double kInaudible = 1e-15;
    // Magnitudes are added so that samples of opposite sign cannot cancel, and the larger lane
    // decides, so both channels must be quiet.
    const JSamplePair sum =
        magnitudeOf(state.x1) + magnitudeOf(state.x2) + magnitudeOf(state.y1) + magnitudeOf(state.y2);
    return largerLane(sum)[0] < kInaudible;
}

}  // namespace

Coefficients Coefficients::forRate(double rate) {
    Coefficients c;
    c.sampleRate = truncateToInt(rate);
    c.stages = makeAnalogueStageSet(c.sampleRate, kVoicing);
    c.bandCoefficient = rampCoefficient(rate, kBandFadeSeconds);
    c.allBypassCoefficient = rampCoefficient(rate, kBypassFadeSeconds);
    return c;
}

Marisel7269::Marisel7269(JEffect* owner, int32_t replacingChannels, uint32_t seed)
    : AnalogueCore(owner, replacingChannels, seed) {
    // The first call puts a design into `handOver` and the second takes it out, so the audio
    // thread's copy and its noise are ready before the first block.
    onSetSampleRate(kInitialRate);
    fetchCoefficients();
}

int32_t Marisel7269::getSampleRate() {
    return handOver.read([](const Coefficients& design) { return design.sampleRate; });
}

int32_t Marisel7269::getBandResponseDb(int32_t band, double frequency, double* dB) {
    // Rate and filter are copied in one read, so they belong to the same design; the response is
    // worked out afterwards on the copies.
    const auto [rate, filter] = handOver.read([band](const Coefficients& design) {
        const bool known = band >= 0 && band < kBandCount;
        return std::pair(design.sampleRate,
                         known ? design.bands[band].displayCoefficients : design.bands[Band::kLf].processCoefficients);
    });
    // Unity, which is 0 dB, should the call below fail without writing a result.
    double power = 1.0;
    const int32_t status = biquadPowerGain(rate, frequency, filter, &power);
    *dB = powerToDb(power);
    return status;
}

int32_t Marisel7269::updateCoefficients(Coefficients& c, const Values& values) {
    int32_t status = kStatusOk;
    c.allBypassSwitch = values[Param::kAllBypass];
    if (values.changed(Param::kTrim)) status |= convDbToGain(values[Param::kTrim], &c.trimGain);
    // Has to come before the loop, where `updateBand` reads `lmfIsGliding` and `lmfFrequency` to
    // choose the filter that is heard.
    if (bandChanged(Band::kLmf, values)) status |= stepLmfFrequency(c, values);
    for (int32_t band = 0; band < kBandCount; ++band) {
        if (bandChanged(band, values)) updateBand(band, c, values);
    }
    return status;
}

void Marisel7269::fetchCoefficients() {
    // A mere change of parameter must end here; otherwise each turn of a knob would wipe the
    // filters' memory and start the fades again.
    if (!handOver.fetch(coefficients)) return;
    channels = {};
    noise = JAnalogueNoise(noiseSeed);
    fades = {};
    // The bands fade in, but a bypass that is on holds from the first sample.
    fades.allBypassWeight = fades.allBypassTarget = coefficients.allBypassSwitch;
    // At 0 the next block decides `isResting` afresh either way, so that flag needs no reset here.
    glideCounter = 0;
}

void Marisel7269::processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) {
    fetchCoefficients();
    const int32_t heard = std::min(channelCount, kMaxChannels);
    std::array<const float*, kMaxChannels> from{};
    std::array<float*, kMaxChannels> to{};
    // The glide steps, and the bands come to rest, only at multiples of a fixed count of samples since the last change
    // of rate. The block is cut there, so that the output is the same however the host cuts the signal.
    for (int32_t start = 0, length = 0; start < frames; start += length) {
        if (glideCounter == 0) advanceGlide();
        if (isFading()) {
            isResting = false;
        } else if (glideCounter % kMaxRunLength == 0) {
            isResting = true;
        }
        length = frames - start;
        // With the counter at 500 and 64 frames left, a gliding block is cut after 12 samples; the
        // counter wraps to 0, the glide steps, and the other 52 follow.
        if (coefficients.lmfIsGliding) length = std::min(length, glideInterval - glideCounter);
        if (!isResting) length = std::min(length, kMaxRunLength - glideCounter % kMaxRunLength);

        for (int32_t c = 0; c < heard; ++c) {
            from[c] = inputs[c] + start;
            to[c] = outputs[c] + start;
        }
        processInRuns(from.data(), to.data(), length, heard, [this](Run run) {
            RunBuffer traces;
            processInputChain(run, Run(traces), noise, coefficients.stages, channels.analogue);
            const double trim = coefficients.trimGain;
            for (JSamplePair& x : run) x *= trim;
            if (isResting) {
                filterAtRest(run);
            } else {
                filterWhileFading(run, traces);
            }
        });
        // At rest with no glide a piece may be longer than the interval. Taking the remainder of
        // `length` first keeps the sum small: from 500, a piece of 1000 gives 500 + 488 = 988,
        // hence 476.
        glideCounter = (glideCounter + length % glideInterval) % glideInterval;
    }
}

void Marisel7269::advanceGlide() {
    // A step that finds a setter in its way is left to the next interval.
    if (coefficients.lmfIsGliding && handOver.tryToChange(glideOneStep)) fetchCoefficients();
}

bool Marisel7269::isFading() const {
    for (int32_t band = 0; band < kBandCount; ++band) {
        const double weight = fades.bandWeights[band];
        if (weight != coefficients.bandTargets[band]) return true;
        // `filterAtRest` leaves out a band of weight 0, so its state would freeze in mid-ring and
        // be heard when the band comes back.
        if (weight == 0.0 && !hasRungOut(channels.bandStates[band])) return true;
    }
    // Both comparisons are needed. When the switch has just gone from 0 to 1, weight and target
    // are still both 0, and only the second one notices.
    return fades.allBypassWeight != fades.allBypassTarget || fades.allBypassTarget != coefficients.allBypassSwitch;
}

void Marisel7269::advanceFades() {
    const Coefficients& c = coefficients;
    for (int32_t band = 0; band < kBandCount; ++band) {
        fades.bandWeights[band] = rampToward(c.bandTargets[band], fades.bandWeights[band], c.bandCoefficient);
    }
    // Ramping before the target is renewed is what makes the delay of one sample: the first sample
    // after a switch still heads for the old target.
    fades.allBypassWeight = rampToward(fades.allBypassTarget, fades.allBypassWeight, c.allBypassCoefficient);
    fades.allBypassTarget = c.allBypassSwitch;
}

void Marisel7269::filterWhileFading(Run run, const RunBuffer& traces) {
    const Coefficients& c = coefficients;
    for (size_t n = 0; n < run.size(); ++n) {
        advanceFades();
        JSamplePair x = run[n];
        for (int32_t band = 0; band < kBandCount; ++band) {
            const double weight = fades.bandWeights[band];
            // The weight scales what goes into the filter, not what comes out. At 0.25 a quarter
            // of the signal is filtered and three quarters pass by; at 0 the filter gets just the
            // trace and rings down by itself.
            x = processBiquad(x * weight + traces[n], c.bands[band].processCoefficients, channels.bandStates[band]) +
                x * (1.0 - weight);
        }
        // `run[n]` still holds the trimmed input here, since the bands worked on a copy. The
        // output filter comes after the mix, so it also acts on a bypassed signal.
        x = x * (1.0 - fades.allBypassWeight) + run[n] * fades.allBypassWeight;
        run[n] = processBiquad(x, c.stages.outputBiquad, channels.analogue.outputBiquadState);
    }
}

// With every weight at 0 or 1, the above comes down to the bands that are on, in series. These need no trace of their
// own, for the signal carries one.
void Marisel7269::filterAtRest(Run run) {
    // Room for every band and the output filter, the most that is ever appended.
    Cascade<kBandCount + 1> cascade;
    for (int32_t band = 0; band < kBandCount; ++band) {
        if (fades.bandWeights[band] == 0.0) continue;
        cascade.append(coefficients.bands[band].processCoefficients, channels.bandStates[band]);
    }
    if (fades.allBypassWeight != 0.0) {
        // Bypassed bands run on unheard, so that they fade back in without ringing.
        RunBuffer unheard;
        std::ranges::copy(run, unheard.begin());
        cascade.process(Run(unheard).first(run.size()));
        // Without this the bands would run a second time, on the audible signal and from states
        // already moved on.
        cascade.clear();
    }
    cascade.append(coefficients.stages.outputBiquad, channels.analogue.outputBiquadState);
    cascade.process(run);
}

}  // namespace equaliser
