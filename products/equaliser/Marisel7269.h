#pragma once

#include <array>
#include <cstdint>

#include "products/common/AnalogueCore.h"
#include "products/common/CoefficientHandOver.h"
#include "products/common/Runs.h"
#include "products/equaliser/Parameters.h"

namespace equaliser {

struct JEqBand {
    JBiquadCoefficients processCoefficients = kIdentityBiquad;  ///< Kept while the band fades out.
    JBiquadCoefficients displayCoefficients = kIdentityBiquad;  ///< Where the knobs stand, ahead of fade and glide.
};

/// Everything that follows from the sample rate and the parameters.
struct Coefficients {
    /// As they are before any parameter is applied. Allocates.
    static Coefficients forRate(double rate);

    int32_t sampleRate = 0;
    JAnalogueStageSet stages;
    double trimGain = 1.0;
    std::array<JEqBand, kBandCount> bands;
    std::array<double, kBandCount> bandTargets{};  ///< 1 for a band that is on, else 0.
    double bandCoefficient = 0.0;
    double allBypassSwitch = 0.0;
    double allBypassCoefficient = 0.0;
    double lmfFrequency = 400.0;  ///< Hz, of the filter that is heard.
    bool lmfIsGliding = false;
};

/// The memory of both channels, one in each lane.
struct JEqChannelState {
    JAnalogueChannelState<JSamplePair> analogue;
    std::array<JBiquadState<JSamplePair>, kBandCount> bandStates;
};

/// The equaliser's sound: the analogue model, the trim, five bands in series that fade in and out, the fade past all of
/// them, and the model's final high-pass.
///
/// The LMF band glides down to a lower frequency, because a jump would make it ring. A change of rate clears all state;
/// the bands then fade in, while an All Bypass that is on stays as it was.
class Marisel7269 final : public AnalogueCore {
public:
    Marisel7269(JEffect* owner, int32_t replacingChannels, uint32_t seed = makeNoiseSeed());

    void processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) override;

    /// [ui]
    int32_t getSampleRate();
    /// [ui] The gain of a Band as its controls stand; 0 dB while it is off. Any other number gives that of the LF
    /// filter last heard. Answers a status.
    int32_t getBandResponseDb(int32_t band, double frequency, double* dB);
    /// [any] Counts the changes of the bands' filters and of the rate, so that the graph can tell that a curve which it
    /// read column by column saw one filter throughout.
    uint32_t getDesignChangeCount() const { return handOver.changeCount(); }

    /// Redesigns what depends on the changed values.
    static int32_t updateCoefficients(Coefficients& c, const ParameterValues<kParameterCount>& values);

private:
    /// How far each switch has faded, 0..1.
    struct Fades {
        std::array<double, kBandCount> bandWeights{};
        double allBypassWeight = 0.0;
        double allBypassTarget = 0.0;  ///< Follows its switch one sample late.
    };

    /// Samples from one step of the glide to the next, which take it from 400 Hz down to 50 Hz in 0.12 s at 48 kHz. The
    /// steps fall on its multiples since the last change of rate, wherever the host's blocks end.
    static constexpr int32_t glideInterval = 512;
    static_assert(glideInterval % kMaxRunLength == 0, "The glide steps where the bands may come to rest");

    void onSetParameter(int32_t index, float plain) override { handOver.setParameter(index, plain); }
    void onSetSampleRate(double rate) override { handOver.restart(Coefficients::forRate(rate)); }

    void fetchCoefficients();
    /// At a multiple of `glideInterval`.
    void advanceGlide();
    /// Also while a band that has faded out still rings.
    bool isFading() const;
    void advanceFades();
    void filterWhileFading(Run run, const RunBuffer& traces);
    void filterAtRest(Run run);

    CoefficientHandOver<Coefficients, kParameterCount> handOver{updateCoefficients};

    // The audio thread's own.
    Coefficients coefficients;
    JEqChannelState channels;
    JAnalogueNoise noise;
    Fades fades;
    /// Samples since the last multiple of `glideInterval`, counted from the last change of rate.
    int32_t glideCounter = 0;
    /// Whether the bands take the short cut of `filterAtRest`. They come to it only at a multiple of `kMaxRunLength`.
    bool isResting = false;
};

}  // namespace equaliser
