#pragma once

#include <cstdint>

class JParameterChangeList;

enum class JProcessMode : int32_t { kRealtime = 0, kPrefetch = 1, kOffline = 2 };

/// Cores refuse everything but kFloat32.
enum class JSampleSize : int32_t { kFloat32 = 0, kFloat64 = 1 };

/// One block of audio with all that comes with it. It owns nothing. Inputs and outputs may be the same buffers.
struct JAudioBlock {
    JProcessMode processMode = JProcessMode::kRealtime;
    JSampleSize sampleSize = JSampleSize::kFloat32;
    float** inputs = nullptr;
    float** outputs = nullptr;
    float** sideChainInputs = nullptr;  ///< Null without a second input bus.
    int32_t numInputChannels = 0;
    int32_t numOutputChannels = 0;
    int32_t numSideChainChannels = 0;
    int32_t numSamples = 0;
    uint64_t silenceFlags = 0;  ///< One bit per channel: the input's on the way in, the output's on the way out.
    bool sideChainActive = false;
    const JParameterChangeList* parameterChanges = nullptr;
};
