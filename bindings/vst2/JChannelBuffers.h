#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// Keeps what a host's output buffers held while a block is written over them, so that it can be added back.
class JChannelBuffers {
public:
    /// [ui] Allocates only to grow. Never while a block is being processed.
    void resize(int32_t channels, int32_t frames) {
        if (channels <= channelCount && frames <= frameCount) return;
        channels = std::max(channels, channelCount);
        frames = std::max(frames, frameCount);
        saved = std::vector(channels, std::vector<float>(frames));
        channelCount = channels;
        frameCount = frames;
    }

    /// [audio] Both cover as much of the block as there is room for.
    void save(float* const* outputs, int32_t channels, int32_t frames) {
        forEachSample(outputs, channels, frames, [](float& kept, float output) { kept = output; });
    }
    void addTo(float* const* outputs, int32_t channels, int32_t frames) {
        forEachSample(outputs, channels, frames, [](float kept, float& output) { output += kept; });
    }

private:
    template <typename Visit>
    void forEachSample(float* const* outputs, int32_t channels, int32_t frames, Visit visit) {
        frames = std::min(frames, frameCount);
        for (int32_t channel = 0; channel < std::min(channels, channelCount); ++channel) {
            for (int32_t frame = 0; frame < frames; ++frame) visit(saved[channel][frame], outputs[channel][frame]);
        }
    }

    std::vector<std::vector<float>> saved;
    int32_t channelCount = 0;
    int32_t frameCount = 0;
};
