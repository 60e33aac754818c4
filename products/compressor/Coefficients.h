#pragma once

#include <array>
#include <cstdint>

#include "framework/dsp/JAnalogueStageSet.h"

namespace compressor {

/// The gain computer is a capacitor, charged through the Attack's resistor and drained through the Release's. In ohms
/// and farads.
struct JTimingCircuit {
    double seriesResistance = 1500.0;
    double dischargeResistance = 100000.0;
    double capacitance = 2.2e-6;
};

/// That circuit, sampled.
struct JTimingCoefficients {
    double r0 = 0.0;  ///< Volts that a sample of current adds.
    double r1 = 0.0;  ///< The share of the voltage that outlasts a sample.
    double r2 = 0.0;  ///< The whole resistance that the source sees.
    double r3 = 4.7;  ///< Half the width of the knee.
    double r4 = 0.0;  ///< Current per squared volt within the knee.
    double r5 = 0.0;  ///< Current per volt above it.
};

/// The level detector is a second such circuit, working in dB.
struct DetectorCoefficients {
    double d0 = 0.0;  ///< The share of a rise that it follows per sample.
    double d1 = 0.0;  ///< The share of its level that outlasts a sample.
    double d2 = 0.0;  ///< Its fall per sample; negative.
};

/// Everything that follows from the sample rate and the parameters.
struct Coefficients {
    static constexpr double feedbackOffset = 4.3;

    /// As they are before any parameter is applied. Allocates.
    static Coefficients forRate(double rate);

    const JTimingCoefficients& activeTiming() const { return timingSets[feedbackSwitch]; }

    int32_t sampleRate = 0;
    JAnalogueStageSet stages;
    bool inSwitch = false;
    bool feedbackSwitch = false;
    double thresholdOffset = 0.0;  ///< dB, added to the detector's level.
    double releaseOffset = 0.0;    ///< dB, subtracted from the curve.
    double ratioFactor = 1.0;      ///< 1 / ratio - 1
    double makeUpGainDb = 0.0;
    double inputPeakRelease = 0.0;
    std::array<JTimingCircuit, 2> timingCircuits;  ///< With FB off and on.
    std::array<JTimingCoefficients, 2> timingSets;
    DetectorCoefficients detectorCoefficients;
    double bypassTarget = 0.0;
    double bypassCoefficient = 0.0;
};

/// Fails where it would divide by 0; r0 and r1 are then 1, and r4 and r5 stay as they were.
int32_t computeTimingCoefficients(int32_t rate, const JTimingCircuit& circuit, JTimingCoefficients& out);

DetectorCoefficients computeDetectorCoefficients(int32_t rate);

}  // namespace compressor
