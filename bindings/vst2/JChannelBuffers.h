#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// Keeps what a host's output buffers held while a block is written over them, so that it can be added back.
class JChannelBuffers {
public:
    /// [ui] Allocates only to grow. Never while a block is being processed.
    void resize(int32_t channels, int32_t frames) {
        if (channels > static_cast<int32_t>(outputPiece.size())) outputPiece.resize(channels);
        if (channels <= channelCount && frames <= frameCount) return;
        channels = std::max(channels, channelCount);
        frames = std::max(frames, frameCount);
        saved = std::vector(channels, std::vector<float>(frames));
        channelCount = channels;
        frameCount = frames;
    }
    /// [ui] Room for as many input channels in accumulate(). Allocates only to grow.
    void reserveInputs(int32_t channels) {
        if (channels > static_cast<int32_t>(inputPiece.size())) inputPiece.resize(channels);
    }

    /// [audio] Runs `processReplacing` (inputs, outputs, frames) and adds to the outputs what they held before. A
    /// block longer than the copies runs in pieces of their length, so that every frame of it is added.
    template <typename Process>
    void accumulate(float** inputs, int32_t inputCount, float** outputs, int32_t outputCount, int32_t frames,
                    Process processReplacing) {
        inputCount = std::min(inputCount, static_cast<int32_t>(inputPiece.size()));
        outputCount = std::min(outputCount, channelCount);
        // Without room nothing can be kept, and the block runs whole.
        const int32_t pieceFrames = frameCount > 0 ? frameCount : std::max(frames, 1);
        for (int32_t start = 0; start < frames; start += pieceFrames) {
            const int32_t length = std::min(pieceFrames, frames - start);
            const int32_t kept = std::min(length, frameCount);
            if (inputs) {
                for (int32_t channel = 0; channel < inputCount; ++channel)
                    inputPiece[channel] = inputs[channel] + start;
            }
            for (int32_t channel = 0; channel < outputCount; ++channel) {
                outputPiece[channel] = outputs[channel] + start;
                std::copy_n(outputPiece[channel], kept, saved[channel].begin());
            }
            processReplacing(inputs ? inputPiece.data() : nullptr, outputPiece.data(), length);
            for (int32_t channel = 0; channel < outputCount; ++channel) {
                float* const output = outputPiece[channel];
                for (int32_t frame = 0; frame < kept; ++frame) output[frame] += saved[channel][frame];
            }
        }
    }

private:
    std::vector<std::vector<float>> saved;
    int32_t channelCount = 0;
    int32_t frameCount = 0;
    /// The host's channel pointers, moved on to the piece being processed.
    std::vector<float*> inputPiece;
    std::vector<float*> outputPiece;
};
