#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/dsp/Status.h"

// Small functions of numbers. None allocates or throws: all are safe on the audio thread.

constexpr double minDouble(double a, double b) { return a < b ? a : b; }
constexpr double maxDouble(double a, double b) { return a < b ? b : a; }
constexpr int32_t minInt(int32_t a, int32_t b) { return a < b ? a : b; }
constexpr int32_t maxInt(int32_t a, int32_t b) { return a < b ? b : a; }

/// `value` limited to 0..1. Not-a-number gives 0.
constexpr float clampToUnit(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

/// The integer part. Unlike a cast it is defined for every argument: it saturates, and not-a-number gives 0.
constexpr int32_t truncateToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (value != value) return 0;
    return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The nearest integer, halves away from zero; saturates like truncateToInt().
constexpr int32_t roundToInt(double value) { return truncateToInt(value < 0.0 ? value - 0.5 : value + 0.5); }

/// Reads entry `index` of the window of `limit` entries that begins at `offset` in a table of `count` entries.
/// Fails, leaving `*out` as it was, outside the window or the table.
int32_t readTableEntry(int32_t index, int32_t offset, int32_t limit, int32_t count, const float* table, float* out);

/// Never fails.
int32_t divideToDouble(int32_t value, double divisor, double* out);

/// Amplitude factor of a level; exactly 0 below -1000 dB. Never fails.
int32_t convDbToGain(double dB, double* out);
