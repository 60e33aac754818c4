#pragma once

#include <emmintrin.h>

#include <cmath>
#include <concepts>
#include <cstdint>

/// Two samples in one SSE2 register, as a rule left `[0]` and right `[1]`. Arithmetic works lane by lane, also with a
/// double on either side, so one formula serves one channel or two and gives the same bits in both.
using JSamplePair = double __attribute__((vector_size(16)));

/// The integers that go with a JSamplePair: its bit patterns, or the state of two generators.
using JBitsPair = uint64_t __attribute__((vector_size(16)));

template <typename T>
concept JSample = std::same_as<T, double> || std::same_as<T, JSamplePair>;

constexpr JSamplePair bothLanes(double value) { return JSamplePair{value, value}; }

inline double magnitudeOf(double x) { return std::fabs(x); }
inline JSamplePair magnitudeOf(JSamplePair x) { return _mm_andnot_pd(bothLanes(-0.0), x); }

inline double minOf(double a, double b) { return a < b ? a : b; }
inline JSamplePair minOf(JSamplePair a, JSamplePair b) { return _mm_min_pd(a, b); }
inline JSamplePair minOf(JSamplePair a, double b) { return minOf(a, bothLanes(b)); }

inline double maxOf(double a, double b) { return a > b ? a : b; }
inline JSamplePair maxOf(JSamplePair a, JSamplePair b) { return _mm_max_pd(a, b); }
inline JSamplePair maxOf(JSamplePair a, double b) { return maxOf(a, bothLanes(b)); }

/// The larger of the two lanes, in both.
inline JSamplePair largerLane(JSamplePair x) { return maxOf(x, JSamplePair{x[1], x[0]}); }

/// Integers below 2^31, as doubles.
inline JSamplePair toSamples(JBitsPair integers) {
    return _mm_cvtepi32_pd(_mm_shuffle_epi32(reinterpret_cast<__m128i>(integers), _MM_SHUFFLE(0, 0, 2, 0)));
}
