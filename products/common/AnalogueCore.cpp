/*
 * Turns a block of 32-bit samples into one processSamples() call and refuses other sample sizes.
 */
#include "products/common/AnalogueCore.h"

#include <algorithm>

#include "products/common/Runs.h"

int32_t AnalogueCore::processBlock(JAudioBlock* block) {
    if (block->processMode == JProcessMode::kOffline) applyParameterChanges(block->parameterChanges);
    block->silenceFlags = 0;
    if (block->sampleSize != JSampleSize::kFloat32) return kNotDone;
    // One input and two outputs give one channel.
    processSamples(block->inputs, block->outputs, block->numSamples,
                   std::min({block->numInputChannels, block->numOutputChannels, kMaxChannels}));
    return kDone;
}
