#pragma once

#include <array>
#include <cstdint>

#include "framework/dsp/JAnalogueStageSet.h"

// The two signal paths written the obvious way: one channel and one sample at a time, in doubles, with the C library's
// logarithm and power, and no short cut. The cores are held to these. Only the filters' coefficients are shared.

namespace plain {

struct Biquad {
    double process(double x, const JBiquadCoefficients& c);
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

struct AnalogueChannel {
    double inputChain(double input, const JAnalogueStageSet& stages);

    uint32_t seed = 0;
    double trace = 0.0;  ///< Of the latest sample.
    double dcBlocker = 0.0, noiseFilter = 0.0;
    Biquad allPass, lowPass, bandPass, highPass, output;
};

class Compressor {
public:
    explicit Compressor(uint32_t noiseSeed) : seed(noiseSeed) {}

    void setSampleRate(double newRate);
    void setParameter(int32_t index, float plain) { parameters[index] = plain; }
    void processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount);

    std::array<double, 3> meters{};

private:
    struct Channel {
        AnalogueChannel analogue;
        double peak = 0.0, feedback = 0.0, level = -1000.0;
    };

    const uint32_t seed;
    std::array<float, 8> parameters{};
    double rate = 0.0;
    JAnalogueStageSet stages;
    std::array<Channel, 2> channels;
    double capacitor = 0.0;
    double bypass = 0.0;
    bool isRestarted = false;  ///< The next block starts its crossfade at the end.
};

class Equaliser {
public:
    explicit Equaliser(uint32_t noiseSeed) : seed(noiseSeed) {}

    void setSampleRate(double newRate);
    void setParameter(int32_t index, float plain);
    void processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount);

private:
    struct Band {
        JBiquadCoefficients coefficients = kIdentityBiquad;
        double target = 0.0, weight = 0.0;
        std::array<Biquad, 2> filters;
    };

    JBiquadCoefficients design(int32_t band) const;
    void updateBand(int32_t band);
    void stepLmfFrequency();

    const uint32_t seed;
    std::array<float, 19> parameters{};
    double rate = 0.0;
    JAnalogueStageSet stages;
    std::array<AnalogueChannel, 2> channels;
    std::array<Band, 5> bands;
    double lmfFrequency = 0.0;
    int32_t glideCounter = 0;
    double bypassTarget = 0.0, bypass = 0.0;
    bool isRestarted = false;  ///< The next block starts its crossfade at the end.
};

}  // namespace plain
