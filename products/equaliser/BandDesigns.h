#pragma once

#include <cstdint>

#include "framework/dsp/Sections.h"

// From a band's knobs to its filter, and from a filter to its response. Nothing here allocates.

namespace equaliser {

/// A band's controls, as plain values.
struct BandSettings {
    bool in = true;
    double gainDb = 0.0;
    double frequency = 0.0;  ///< Hz
    double q = 0.0;          ///< The shelves have none.
};

/// False when the band is switched off, or a rate below 44.1 kHz has no room for its frequency.
bool isBandUsable(const BandSettings& band, int32_t rate);

// Each answers the identity for a band that is not usable or has no gain.

JBiquadCoefficients designLfBand(const BandSettings& band, int32_t rate);
JBiquadCoefficients designLmfBand(const BandSettings& band, int32_t rate);
JBiquadCoefficients designMfBand(const BandSettings& band, int32_t rate);
JBiquadCoefficients designHmfBand(const BandSettings& band, int32_t rate);
JBiquadCoefficients designHfBand(const BandSettings& band, int32_t rate);

/// One step of a glide: a rise arrives at once, a fall goes by 15 % at most. Unless both frequencies are above 0 it
/// writes 1000 and fails.
int32_t limitFrequencyDrop(double target, double current, double* out);

struct BiquadResponse {
    struct Phasor {
        double real, imaginary;
        double power() const { return real * real + imaginary * imaginary; }
    };
    Phasor numerator, denominator;
};

/// Frequencies above half the rate count as half the rate. At a rate of 0 it evaluates for 96 kHz, and fails.
int32_t evaluateBiquad(int32_t rate, double frequency, const JBiquadCoefficients& c, BiquadResponse* out);
/// As evaluateBiquad(); 1 at a pole.
int32_t biquadPowerGain(int32_t rate, double frequency, const JBiquadCoefficients& c, double* power);

/// Never below -1000.
double powerToDb(double power);
/// Exactly 0 below -500 dB.
double dbToGainFloor(double dB);

}  // namespace equaliser
