#pragma once

#include <cstdint>

#include "framework/core/JOldPluginCore.h"

/// What the two cores share: every process entry ends in processSamples().
///
/// Over-aligned on purpose. The cores keep SSE2 registers as members, and on i386 the ordinary `new` hands out
/// 8-byte alignment while the compiler counts on 16; this makes it call the aligned one.
class alignas(32) AnalogueCore : public JOldPluginCore {
public:
    void processReplacing(float** inputs, float** outputs, int32_t frames) override {
        processSamples(inputs, outputs, frames, replacingChannels);
    }
    /// Processes the least of the inputs, the outputs and two. Offline, even a refused block's changes are applied.
    int32_t processBlock(JAudioBlock* block) override;
    /// A core that can be bypassed fades there by itself.
    int32_t processBlockBypassed(JAudioBlock* block) override { return processBlock(block); }

    /// [audio] At most two channels, in place or not. The output is always finite.
    virtual void processSamples(float** inputs, float** outputs, int32_t frames, int32_t channelCount) = 0;

protected:
    /// The rate that a core has until it is told one.
    static constexpr double kInitialRate = 44100.0;

    AnalogueCore(JEffect* owner, int32_t channels, uint32_t seed)
        : JOldPluginCore(owner), noiseSeed(seed), replacingChannels(channels) {}

    /// Where the noise starts after each change of rate.
    const uint32_t noiseSeed;

private:
    const int32_t replacingChannels;
};
