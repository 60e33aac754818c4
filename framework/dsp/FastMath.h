#pragma once

#include <bit>
#include <cstdint>
#include <numbers>

#include "framework/dsp/JSamplePair.h"

// A logarithm and a power of two for use at every sample, where the C library's cost more than all the rest together.
// Both are right to within 3e-7 dB.

inline constexpr double kDbPerOctave = 20.0 * std::numbers::ln2 / std::numbers::ln10;

struct JDoubleLayout {
    static constexpr int kMantissaBits = 52;
    static constexpr uint64_t kExponentBias = 1023;
};

/// For positive, normal, finite arguments.
inline JSamplePair fastLog2(JSamplePair x) {
    // x = 2^exponent * m, with m within half an octave of 1.
    constexpr uint64_t kOne = std::bit_cast<uint64_t>(1.0);
    constexpr uint64_t kHalfOctave = kOne - std::bit_cast<uint64_t>(std::numbers::sqrt2 / 2.0);
    const auto bits = reinterpret_cast<JBitsPair>(x);
    const JBitsPair biasedExponent = (bits + kHalfOctave) >> JDoubleLayout::kMantissaBits;
    const auto m = reinterpret_cast<JSamplePair>(bits + kOne - (biasedExponent << JDoubleLayout::kMantissaBits));

    // ln m = 2 (s + s^3/3 + s^5/5 + s^7/7 + ...)
    constexpr double kScale = 2.0 / std::numbers::ln2;
    const JSamplePair s = (m - 1.0) / (m + 1.0);
    const JSamplePair s2 = s * s;
    const JSamplePair series = s * (kScale + s2 * (kScale / 3.0 + s2 * (kScale / 5.0 + s2 * (kScale / 7.0))));
    return toSamples(biasedExponent) - double{JDoubleLayout::kExponentBias} + series;
}

/// For arguments up to 1000. The result never falls below 2^-500, so that what it scales stays a normal number.
inline JSamplePair fastExp2(JSamplePair x) {
    // Adding 1.5 * 2^52 rounds to an integer and leaves it in the lowest bits, from where it moves into an exponent.
    constexpr double kRounder = 0x1.8p52 + JDoubleLayout::kExponentBias;
    constexpr double kLowestExponent = -500.0;
    const JSamplePair rounded = x + kRounder;
    const auto exponent = reinterpret_cast<JBitsPair>(maxOf(rounded, kRounder + kLowestExponent));
    const auto power = reinterpret_cast<JSamplePair>(exponent << JDoubleLayout::kMantissaBits);

    // A Chebyshev fit of 2^f for the remaining -0.5..0.5, grouped so that its terms need not wait for each other.
    constexpr double c[] = {
        1.0, 0.693147206703, 0.240226509223, 0.0555032722667, 0.00961805667853, 0.00134004281774, 0.000154614446952};
    const JSamplePair f = x - (rounded - kRounder);
    const JSamplePair f2 = f * f;
    const JSamplePair low = (c[0] + c[1] * f) + (c[2] + c[3] * f) * f2;
    const JSamplePair high = (c[4] + c[5] * f) + c[6] * f2;
    return (low + high * (f2 * f2)) * power;
}
