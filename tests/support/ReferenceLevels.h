#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/Audio.h"

/// What a product must make of a sine on every channel, from program 0 and a few settings. The levels were worked out
/// apart from this code: when one of them fails, the sound has changed.
struct ReferenceLevel {
    static constexpr double kToleranceDb = 0.05;
    static constexpr int32_t kSeconds = 4;

    /// Parameter index and normalised value.
    std::vector<std::pair<int32_t, float>> settings;
    host::Tone tone;
    double outputDb;

    host::Audio input(int32_t channels) const { return host::sine(tone, channels, kSeconds * framesPerSecond()); }

    /// To be compared with `outputDb`: the level of one output channel's last second.
    double measureDb(std::span<const float> output) const { return host::levelDb(output.last(framesPerSecond())); }

    int32_t framesPerSecond() const { return static_cast<int32_t>(tone.sampleRate); }
};

inline const std::vector<ReferenceLevel> kCompressorLevels = {
    {{}, {1000.0, -60.0}, -55.51},
    {{}, {1000.0, -12.0}, -13.41},
    {{{6, 0.0f}}, {1000.0, -12.0}, -14.14},
    {{{5, 0.0f}}, {1000.0, -12.0}, -12.00},
    {{{1, 1.0f}, {4, 0.35f}, {6, 0.0f}}, {1000.0, 0.0}, -22.02},
    {{{0, 0.2f}, {1, 0.8f}, {2, 0.0f}, {3, 1.0f}, {4, 0.8f}, {6, 0.0f}}, {1000.0, -6.0, 96000.0}, -17.61},
};

inline const std::vector<ReferenceLevel> kEqualiserLevels = {
    {{}, {20.0, -18.0}, -20.39},
    {{{2, 1.0f}}, {80.0, -18.0}, -7.26},
    {{{5, 0.0f}}, {250.0, -18.0}, -25.88},
    {{{9, 1.0f}}, {850.0, -18.0}, -6.00},
    {{{13, 1.0f}, {14, 1.0f}}, {12000.0, -18.0, 44100.0}, -8.75},
    {{{17, 1.0f}}, {6000.0, -18.0, 96000.0}, -14.36},
    {{{0, 1.0f}, {1, 0.75f}, {9, 1.0f}}, {850.0, -18.0}, -12.00},
};
