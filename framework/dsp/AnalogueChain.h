#pragma once

#include "framework/dsp/JAnalogueNoise.h"
#include "framework/dsp/JAnalogueStageSet.h"

// The analogue model, sample by sample. Ahead of a product's own processing:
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

template <JSample Sample>
inline Sample processLimitedPolynomial(Sample x, std::span<const double, kEvenPolynomialTerms> coefficients) {
    return evenPolynomialOfSquare(minOf(x * x, kPolynomialLimit * kPolynomialLimit), coefficients);
}

/// Everything ahead of the product's own processing.
template <JSample Sample>
inline Sample processInputChain(Sample input, const JNoiseDraw<Sample>& noise, const JAnalogueStageSet& stages,
                                JAnalogueChannelState<Sample>& state) {
    const Sample shifted = processFirstOrder(input + noise.trace, stages.allPass, state.allPassState);

    const Sample odd = processSaturation(shifted, stages.saturation);
    const Sample even = processOnePoleHighPass(processLimitedPolynomial(shifted, stages.inputPolynomial),
                                               stages.dcBlocker, state.dcBlockerState);
    Sample x = shifted + processBiquad(odd + even, stages.inputBiquad, state.inputBiquadState);

    x += processBiquad(processSoftClip(shifted, stages.softClip), stages.softClipBiquad, state.softClipBiquadState);

    x *= 1.0 + processOnePoleLowPass(noise.white * stages.noiseLevel, stages.noiseFilter, state.noiseFilterState);

    return x + processFirstOrder(processLimitedPolynomial(x, stages.outputPolynomial), stages.outputFirstOrder,
                                 state.outputFirstOrderState);
}
