#pragma once

#include <cstdint>
#include <span>

#include "framework/dsp/JSamplePair.h"
#include "framework/dsp/Status.h"

// The curves of the analogue model. They have no memory.

struct JSaturationCoefficients {
    double a = 0.0, b = 0.0, c = 0.0;
};

struct JSoftClipCoefficients {
    double a = 0.0, b = 0.0;
};

inline constexpr size_t kEvenPolynomialTerms = 2;

/// 1 + a |x|, or 1 where a negative `a` makes that 0.
template <JSample Sample>
inline Sample kneeDivisor(Sample x, double a) {
    const Sample divisor = 1.0 + a * magnitudeOf(x);
    if (a >= 0.0) [[likely]] {
        return divisor;
    }
    return divisor == 0.0 ? divisor + 1.0 : divisor;
}

template <JSample Sample>
inline Sample processSaturation(Sample x, const JSaturationCoefficients& shape) {
    return shape.c * x * (1.0 / kneeDivisor(x, shape.a) + shape.b);
}

template <JSample Sample>
inline Sample processSoftClip(Sample x, const JSoftClipCoefficients& shape) {
    return shape.b * x / kneeDivisor(x, shape.a);
}

/// -(c0 x² + c1 x⁴), given x².
template <JSample Sample>
inline Sample evenPolynomialOfSquare(Sample square, std::span<const double, kEvenPolynomialTerms> c) {
    return (-c[1] * square - c[0]) * square;
}

/// -(c0 x² + c1 x⁴). Fails, leaving `out` as it was, with fewer than two coefficients.
template <JSample Sample>
inline int32_t processEvenPolynomial(Sample x, std::span<const double> coefficients, Sample& out) {
    if (coefficients.size() < kEvenPolynomialTerms) return kStatusFailed;
    out = evenPolynomialOfSquare(x * x, coefficients.first<kEvenPolynomialTerms>());
    return kStatusOk;
}
