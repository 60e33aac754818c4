#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/core/JTemplateVuBufferInfo.h"

/// Hands meter values from the audio thread to the editor, each as late as the audio it describes.
///
/// [any] Nothing here waits or allocates. The audio thread is the usual writer, but a host may suspend the plug-in or
/// inject a value from another thread in mid-block; whoever then finds the ring in use shows its value at once.
/// A channel that does not exist ignores what is written and reads as 0.
class JVuBuffer {
public:
    explicit JVuBuffer(int32_t channelCount, float initialValue = 0.0f);

    int32_t getChannelCount() const;
    float getValue(int32_t channel) const;

    /// The delay, in samples, of all values pushed from now on.
    void setOffsetBase(int32_t samples);
    /// `value` falls due `sampleOffset` samples after the offset base.
    void push(int32_t channel, float value, int32_t sampleOffset);
    /// Ages the pending values by the block's length and makes those that are due current.
    void endBlock(int32_t blockLength);
    void consumeDue() { endBlock(0); }

    /// Show `value` at once and drop what is pending.
    void reset(int32_t channel, float value);
    void resetAll(float value);

private:
    static constexpr int32_t kRingLength = 256;

    struct Channel {
        /// Runs `edit` unless another thread is in the ring, and answers whether it did.
        template <typename Edit>
        bool tryEdit(Edit edit);

        JTemplateVuBufferInfo<float, kRingLength> ring;
        std::atomic_flag inUse;
        JShared<bool> resetIsOwed;
        JShared<float> resetValue;
    };

    std::vector<Channel> channels;
};
