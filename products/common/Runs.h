#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "framework/dsp/AnalogueChain.h"

// The cores work on both channels at once, and through a block in short runs. A run stays in the nearest cache while
// one stage after another passes over it, each with its state in registers. No result depends on where a run ends.

inline constexpr int32_t kMaxChannels = 2;

using Run = std::span<JSamplePair>;
using RunBuffer = std::array<JSamplePair, kMaxRunLength>;

/// Takes frames from one or two channels; the right lane of one is silent. What is not finite counts as 0, and what
/// lies beyond kInputHeadroom is limited to it.
void readRun(const float* const* inputs, int32_t channelCount, int32_t start, Run run);
/// What a float cannot hold becomes 0.
void writeRun(Run run, float* const* outputs, int32_t channelCount, int32_t start);

/// [audio] Has `process(run)` turn the inputs into the outputs, which may be the same buffers.
template <typename Process>
void processInRuns(const float* const* inputs, float* const* outputs, int32_t frames, int32_t channelCount,
                   Process process) {
    if (channelCount < 1) return;
    RunBuffer buffer;
    for (int32_t start = 0; start < frames; start += kMaxRunLength) {
        const Run run(buffer.data(), std::min(frames - start, kMaxRunLength));
        readRun(inputs, channelCount, start, run);
        process(run);
        writeRun(run, outputs, channelCount, start);
    }
}
