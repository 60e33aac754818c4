#pragma once

#include <cstdint>

#include "products/common/AnalogueCore.h"
#include "products/common/CoefficientHandOver.h"
#include "products/common/Runs.h"
#include "products/compressor/Coefficients.h"
#include "products/compressor/GainCurve.h"
#include "products/compressor/Parameters.h"

namespace compressor {

/// The memory of both channels, one in each lane.
struct JCompressorChannelState {
    static constexpr double kSilenceDb = -700.0;
    static constexpr double kEmptyDetectorDb = -1000.0;

    JAnalogueChannelState<JSamplePair> analogue;
    JSamplePair inputPeak{};                                  ///< Linear.
    JSamplePair feedbackValue = bothLanes(kSilenceDb);        ///< The last compressed sample, as its level in dB.
    JSamplePair detectorLevel = bothLanes(kEmptyDetectorDb);  ///< dB
    double gainState = 0.0;                                   ///< The capacitor's voltage, which the channels share.
};

/// The compressor's sound: the analogue model; then, while In is on, a detector per channel that listens to the input
/// or with FB to the output, and one gain for both; the model's final high-pass; and the fade to bypass.
///
/// After every call it sends the input peaks and the gain reduction to its effect's meters. A change of rate clears
/// all state; only a bypass that is on stays as it was.
class Marisel7281 final : public AnalogueCore {
public:
    Marisel7281(JEffect* owner, int32_t replacingChannels, uint32_t seed = makeNoiseSeed());

    void processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) override;

    /// [ui]
    int32_t getSampleRate();

    /// Recomputes what depends on the changed values.
    static int32_t updateParameters(Coefficients& c, const ParameterValues<kParameterCount>& values);

private:
    void onSetParameter(int32_t index, float plain) override { handOver.setParameter(index, plain); }
    void onSetSampleRate(double rate) override { handOver.restart(Coefficients::forRate(rate)); }
    void onSuspend() override;

    void fetchCoefficients();
    /// Compresses a run that is not empty, and answers its last sample's gain change in dB, without the output gain.
    double computeGain(Run run);
    /// The input meters, the final high-pass and the fade to `dry`, the run as it came in.
    void finishRun(Run run, const RunBuffer& dry);
    void pushMeters(int32_t channelCount, double gainChangeDb);

    CoefficientHandOver<Coefficients, kParameterCount> handOver{updateParameters};

    // The audio thread's own.
    Coefficients coefficients;
    JCompressorChannelState channels;
    GainCurve curve;
    JAnalogueNoise noise;
    double bypassWeight = 0.0;  ///< From 0, processed, to 1, the untouched input.
};

}  // namespace compressor
