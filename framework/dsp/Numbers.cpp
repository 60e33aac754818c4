/*
 * Bounds-checked table reads and small conversions that answer with a status and deliver through a
 * pointer.
 */
#include "framework/dsp/Numbers.h"

#include <cmath>

int32_t readTableEntry(int32_t index, int32_t offset, int32_t limit, int32_t count, const float* table, float* out) {
    // Added in 64 bits, since offset and index together may exceed an int32_t.
    const int64_t position = int64_t{offset} + index;
    if (!out || index < 0 || index >= limit || position < 0 || position >= count) return kStatusFailed;
    *out = table[position];
    return kStatusOk;
}

int32_t divideToDouble(int32_t value, double divisor, double* out) {
    *out = value / divisor;
    return kStatusOk;
}

int32_t convDbToGain(double dB, double* out) {
    // Above this floor, 20 dB gives 10 and -20 dB gives 0.1.
    constexpr double kSilenceDb = -1000.0;
    *out = dB < kSilenceDb ? 0.0 : std::pow(10.0, dB / 20.0);
    return kStatusOk;
}
