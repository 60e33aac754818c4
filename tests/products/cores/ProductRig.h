#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "host/Audio.h"
#include "products/compressor/JHxpPluginFactory.h"
#include "products/equaliser/JHxpPluginFactory.h"
#include "tests/products/cores/PlainModels.h"
#include "tests/support/ReferenceLevels.h"

using Settings = std::vector<std::pair<int32_t, float>>;

struct CompressorProduct {
    using Factory = compressor::JHxpPluginFactory<JParameterStorageBase>;
    using Core = compressor::Marisel7281;
    using Model = plain::Compressor;
    static constexpr int32_t kParameterCount = compressor::kParameterCount;
    static constexpr int32_t kMeterCount = compressor::kMeterCount;
    static constexpr int32_t kBypass = compressor::Param::kBypass;
    static constexpr const auto& kLevels = kCompressorLevels;
    /// Settings with which every part of the core is at work.
    static inline const Settings kBusy = {};
    /// The five knobs at 0.7, where a burst beyond the headroom once held the gain down for seconds.
    static inline const Settings kSlowToForget = {{compressor::Param::kThreshold, 0.7f},
                                                  {compressor::Param::kRatio, 0.7f},
                                                  {compressor::Param::kAttack, 0.7f},
                                                  {compressor::Param::kRelease, 0.7f},
                                                  {compressor::Param::kGain, 0.7f}};
    /// Changes, each at the start of a stretch of audio, that between them switch every path and fade in and out.
    static inline const std::vector<Settings> kStretches = {
        {},
        {{compressor::Param::kFeedback, 0.0f}},
        {{compressor::Param::kBypass, 1.0f}},
        {{compressor::Param::kBypass, 0.0f}, {compressor::Param::kIn, 0.0f}},
    };
};

struct EqualiserProduct {
    using Factory = equaliser::JHxpPluginFactory<JParameterStorageBase>;
    using Core = equaliser::Marisel7269;
    using Model = plain::Equaliser;
    static constexpr int32_t kParameterCount = equaliser::kParameterCount;
    static constexpr int32_t kMeterCount = equaliser::kMeterCount;
    static constexpr int32_t kBypass = equaliser::Param::kAllBypass;
    static constexpr const auto& kLevels = kEqualiserLevels;
    /// With the LMF frequency at the top, so that it does not glide.
    static inline const Settings kBusy = {{2, 0.8f}, {5, 0.2f}, {6, 1.0f}, {9, 0.9f}, {13, 0.1f}, {17, 0.7f}};
    /// The narrowest and lowest LMF at full gain, which rings longest.
    static inline const Settings kSlowToForget = {{equaliser::Param::kLmfIn, 1.0f},
                                                  {equaliser::Param::kLmfGain, 1.0f},
                                                  {equaliser::Param::kLmfFrequency, 0.0f},
                                                  {equaliser::Param::kLmfQ, 1.0f}};
    /// Changes, each at the start of a stretch of audio, that between them set the glide going and fade every band and
    /// the All Bypass in and out.
    static inline const std::vector<Settings> kStretches = [] {
        using equaliser::Param;
        // A narrow LMF band that glides from 400 Hz to 50 Hz while the bands fade in.
        Settings start = kBusy;
        start.insert(start.end(), {{Param::kLmfFrequency, 0.0f}, {Param::kLmfQ, 1.0f}});
        return std::vector<Settings>{
            start,
            {{Param::kLmfFrequency, 0.8f}, {Param::kMfIn, 0.0f}, {Param::kHmfGain, 0.5f}},
            {{Param::kLmfFrequency, 0.1f}, {Param::kMfIn, 1.0f}, {Param::kAllBypass, 1.0f}},
            {{Param::kAllBypass, 0.0f}, {Param::kLfHfIn, 0.0f}},
        };
    }();
};

inline constexpr uint32_t kFixedSeed = 0x2468ACF3;

/// A product put together as a binding does it, except that its noise is the same every time.
template <typename Product>
struct ProductRig {
    explicit ProductRig(double rate = 48000.0, const Settings& settings = {}, uint32_t seed = kFixedSeed)
        : effect(factory.createEffect(nullptr)), storage(factory.createParameterStorage(*effect, 2)) {
        auto newCore = std::make_unique<typename Product::Core>(effect.get(), 2, seed);
        core = newCore.get();
        effect->createVuBuffer(Product::kMeterCount);
        effect->setPluginCore(std::move(newCore));
        set(settings);
        effect->setSampleRate(rate);
    }

    void set(const Settings& settings) {
        for (const auto& [index, value] : settings) effect->setParameter(index, value);
    }

    void process(float** inputs, float** outputs, int32_t frames, int32_t channels) {
        JAudioBlock block{.inputs = inputs,
                          .outputs = outputs,
                          .numInputChannels = channels,
                          .numOutputChannels = channels,
                          .numSamples = frames};
        effect->processBlock(&block);
    }

    /// In place, in blocks of these lengths, taken in turn and over again until the audio ends.
    host::Audio play(host::Audio audio, const std::vector<int32_t>& blockFrames) {
        const auto frames = static_cast<int32_t>(audio.front().size());
        for (int32_t start = 0, block = 0; start < frames; ++block) {
            const int32_t length = std::min(blockFrames[block % blockFrames.size()], frames - start);
            std::vector<float*> buffers = host::channelPointers(audio, start);
            process(buffers.data(), buffers.data(), length, static_cast<int32_t>(audio.size()));
            start += length;
        }
        return audio;
    }
    host::Audio play(host::Audio audio, int32_t blockFrames = 512) {
        return play(std::move(audio), std::vector{blockFrames});
    }

    float meter(int32_t channel) const { return effect->getVuBuffer()->getValue(channel); }

    typename Product::Factory factory{ProductBuild{Product::kParameterCount, 2}};
    std::unique_ptr<JEffect> effect;
    JParameterStorageBase* storage;
    typename Product::Core* core;
};

/// Noise whose level jumps about between -48 dBFS and `peak`, differently in each channel.
inline host::Audio bursts(int32_t channels, int32_t frames, float peak = 1.0f) {
    std::minstd_rand random;
    host::Audio audio(channels, std::vector<float>(frames));
    for (std::vector<float>& channel : audio) {
        float level = peak;
        for (float& sample : channel) {
            if (random() % 700 == 0) level = std::ldexp(peak, -static_cast<int>(random() % 9));
            sample = level * (static_cast<float>(random() % 2001) / 1000.0f - 1.0f);
        }
    }
    return audio;
}

/// Infinite when any sample is not finite.
inline double peakOf(const host::Audio& audio) {
    double peak = 0.0;
    for (const std::vector<float>& channel : audio) {
        for (const double sample : channel) peak = std::isfinite(sample) ? std::max(peak, std::fabs(sample)) : HUGE_VAL;
    }
    return peak;
}

inline host::Audio difference(host::Audio a, const host::Audio& b) {
    for (size_t channel = 0; channel < a.size(); ++channel) {
        for (size_t n = 0; n < a[channel].size(); ++n) a[channel][n] -= b[channel][n];
    }
    return a;
}

/// How far `actual` strays from `expected` at the worst, in dB against the latter's peak.
inline double worstErrorDb(const host::Audio& actual, const host::Audio& expected) {
    return 20.0 * std::log10(peakOf(difference(actual, expected)) / peakOf(expected));
}

/// Two steps of a float, and 35 dB under the peaks of the analogue noise.
inline constexpr double kRoundingDb = -130.0;
