/*
 * Derives the compressor's per-sample constants from the sample rate and from resistor and
 * capacitor values. forRate() fills in what depends on the rate alone. The timing sets wait until
 * parameters supply their circuits and computeTimingCoefficients() is called for each.
 */
#include "products/compressor/Coefficients.h"

#include "framework/dsp/Numbers.h"
#include "products/common/Ramp.h"
#include "products/compressor/Voicing.h"

namespace compressor {

Coefficients Coefficients::forRate(double rate) {
    // The input meters fall by 12 dB a second.
    constexpr double kPeakReleasePerSecond = 1.46484375e-05 * 96000.0;

    Coefficients c;
    // Drops any fraction, so 44100.7 counts as 44100. Only the bypass fade uses the rate as given.
    c.sampleRate = truncateToInt(rate);
    c.stages = makeAnalogueStageSet(c.sampleRate, kVoicing);
    // The same fall per second at any rate: 1.40625 / 48000 is about 2.93e-5 a sample.
    c.inputPeakRelease = kPeakReleasePerSecond / c.sampleRate;
    c.detectorCoefficients = computeDetectorCoefficients(c.sampleRate);
    c.bypassCoefficient = rampCoefficient(rate, kBypassFadeSeconds);
    return c;
}

// With the default circuit at 48000, samplesToDrain is 10560, so r1 is 10560 / 10561 and r0 about
// 9.47. `out.r3` is an input and must be set beforehand.
int32_t computeTimingCoefficients(int32_t rate, const JTimingCircuit& circuit, JTimingCoefficients& out) {
    int32_t status = kStatusOk;
    const auto divide = [&status](double dividend, double divisor, double fallback) {
        if (divisor != 0.0) return dividend / divisor;
        status = kStatusFailed;
        return fallback;
    };

    const double samplesToDrain = circuit.capacitance * circuit.dischargeResistance * rate;
    out.r0 = divide(circuit.dischargeResistance, samplesToDrain + 1.0, 1.0);
    out.r1 = divide(samplesToDrain, samplesToDrain + 1.0, 1.0);
    out.r2 = out.r0 + circuit.seriesResistance;
    // This makes the knee meet the straight part: at 2 * r3 the square gives r3 /
    // seriesResistance, just as r5 * r3 does.
    out.r4 = divide(0.25, circuit.seriesResistance * out.r3, out.r4);
    out.r5 = divide(1.0, circuit.seriesResistance, out.r5);
    return status;
}

DetectorCoefficients computeDetectorCoefficients(int32_t rate) {
    constexpr JTimingCircuit kCircuit{
        .seriesResistance = 527.8599853515625, .dischargeResistance = 10500000.0, .capacitance = 8.75999927520752e-07};
    // It drains toward a negative rail so far away that the level falls in a straight line.
    constexpr double kRailVolts = -15.0;
    constexpr double kDbPerVolt = 2.0 * 166.66666666666666;

    // At 48000 this is about 441504, so d0 is about 0.045 and d2 is -5000 / 441505, or about
    // -0.011 dB.
    const double samplesToDrain = kCircuit.capacitance * kCircuit.dischargeResistance * rate;
    const double divisor = samplesToDrain + 1.0;
    return {.d0 = kCircuit.dischargeResistance / (divisor * kCircuit.seriesResistance),
            .d1 = samplesToDrain / divisor,
            .d2 = kRailVolts * kDbPerVolt / divisor};
}

}  // namespace compressor
