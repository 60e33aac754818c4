#pragma once

#include "framework/dsp/JSamplePair.h"

// The filters that run per sample. Feedback coefficients carry the sign with which they are added. Each sum takes the
// newest output last, so that the next sample waits for one product and one addition only.

/// y = b0 x + b1 x1 + b2 x2 + a1 y1 + a2 y2
struct JBiquadCoefficients {
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    bool operator==(const JBiquadCoefficients&) const = default;
};

inline constexpr JBiquadCoefficients kIdentityBiquad{.b0 = 1.0};

/// y = c0 x + c1 x1 + c2 y1
struct JFirstOrderCoefficients {
    double c0 = 0.0, c1 = 0.0, c2 = 0.0;
    bool operator==(const JFirstOrderCoefficients&) const = default;
};

struct JOnePoleCoefficients {
    double c0 = 0.0, c1 = 0.0;
    bool operator==(const JOnePoleCoefficients&) const = default;
};

template <JSample Sample>
struct JBiquadState {
    Sample x1{}, x2{}, y1{}, y2{};
};

template <JSample Sample>
struct JFirstOrderState {
    Sample x1{}, y1{};
};

/// The output for `x`, from the inputs and outputs before it: for a filter that keeps them elsewhere.
template <JSample Sample>
inline Sample biquadOutput(const JBiquadCoefficients& c, Sample x, Sample x1, Sample x2, Sample y1, Sample y2) {
    return c.b2 * x2 + c.b1 * x1 + c.a2 * y2 + c.b0 * x + c.a1 * y1;
}

template <JSample Sample>
inline Sample processBiquad(Sample x, const JBiquadCoefficients& c, JBiquadState<Sample>& state) {
    const Sample y = biquadOutput(c, x, state.x1, state.x2, state.y1, state.y2);
    state = {.x1 = x, .x2 = state.x1, .y1 = y, .y2 = state.y1};
    return y;
}

template <JSample Sample>
inline Sample processFirstOrder(Sample x, const JFirstOrderCoefficients& c, JFirstOrderState<Sample>& state) {
    const Sample y = c.c1 * state.x1 + c.c0 * x + c.c2 * state.y1;
    state = {.x1 = x, .y1 = y};
    return y;
}

template <JSample Sample>
inline Sample processOnePoleHighPass(Sample x, const JOnePoleCoefficients& c, Sample& state) {
    const Sample y = c.c0 * x - state;
    state += c.c1 * y;
    return y;
}

template <JSample Sample>
inline Sample processOnePoleLowPass(Sample x, const JOnePoleCoefficients& c, Sample& state) {
    state = c.c0 * x + c.c1 * state;
    return state;
}
