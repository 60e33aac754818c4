#pragma once

#include "framework/dsp/JAnalogueNoise.h"
#include "framework/dsp/JAnalogueStageSet.h"

// The analogue model. Ahead of a product's own processing:
//
//   x -> all-pass -+-----------------------------------------------+-> x (1 + noise) -+-------------------------+->
//                  +-> saturation, polynomial -> 35 Hz low-pass  --+                  +-> polynomial -> high-pass
//                  +-> soft clip -> band-pass ---------------------+
//
// and after it the high-pass `outputBiquad`.

/// The model's memory of one channel, or of two as a JSamplePair.
template <JSample Sample>
struct JAnalogueChannelState {
    JFirstOrderState<Sample> allPassState;
    Sample dcBlockerState{};
    JBiquadState<Sample> inputBiquadState;
    JBiquadState<Sample> softClipBiquadState;
    JFirstOrderState<Sample> outputFirstOrderState;
    Sample noiseFilterState{};
    JBiquadState<Sample> outputBiquadState;
};

/// The polynomials see no more than this (+24 dBFS), or their fourth power would turn +40 dBFS into +170.
inline constexpr double kPolynomialLimit = 16.0;

/// The largest sample that the model takes in (+24 dBFS, where the polynomials stop too). Beyond it the input is
/// limited, as by the hardware's input stage: a stray sample from a faulty source would otherwise charge the filters
/// and the detector far beyond what any real signal can, and be heard for seconds.
inline constexpr double kInputHeadroom = 16.0;

template <JSample Sample>
inline Sample processLimitedPolynomial(Sample x, std::span<const double, kEvenPolynomialTerms> coefficients) {
    return evenPolynomialOfSquare(minOf(x * x, kPolynomialLimit * kPolynomialLimit), coefficients);
}

/// The longest run of samples that the chain takes at once.
inline constexpr int32_t kMaxRunLength = 128;

/// Everything ahead of the product's own processing, in place. `noise.draw()` answers white noise, -1..1. `traces`
/// receives what each sample was given of it against denormals, for filters of the product that need the same.
template <JSample Sample, typename Noise>
void processInputChain(std::span<Sample> run, std::span<Sample> traces, Noise& noise, const JAnalogueStageSet& stages,
                       JAnalogueChannelState<Sample>& state) {
    // Copies, which can stay in registers; and three passes, each short enough for the processor to overlap one sample
    // with the next. One pass takes half as long again.
    const JAnalogueStageSet c = stages;
    JAnalogueChannelState<Sample> s = state;
    Noise generator = noise;
    std::array<Sample, kMaxRunLength> flutter, distortion, clipped;

    for (size_t n = 0; n < run.size(); ++n) {
        const Sample white = generator.draw();
        flutter[n] = 1.0 + processOnePoleLowPass(white * c.noiseLevel, c.noiseFilter, s.noiseFilterState);
        const Sample trace = traces[n] = antiDenormalNoise(white);
        run[n] = processFirstOrder(run[n] + trace, c.allPass, s.allPassState);
    }
    for (size_t n = 0; n < run.size(); ++n) {
        const Sample x = run[n];
        const Sample even = processLimitedPolynomial(x, c.inputPolynomial);
        distortion[n] =
            processSaturation(x, c.saturation) + processOnePoleHighPass(even, c.dcBlocker, s.dcBlockerState);
        clipped[n] = processSoftClip(x, c.softClip);
    }
    for (size_t n = 0; n < run.size(); ++n) {
        const Sample lows = processBiquad(distortion[n], c.inputBiquad, s.inputBiquadState);
        const Sample highs = processBiquad(clipped[n], c.softClipBiquad, s.softClipBiquadState);
        const Sample x = (run[n] + lows + highs) * flutter[n];
        const Sample even = processLimitedPolynomial(x, c.outputPolynomial);
        run[n] = x + processFirstOrder(even, c.outputFirstOrder, s.outputFirstOrderState);
    }

    state = s;
    noise = generator;
}
