#include "framework/core/JPluginCore.h"

#include <algorithm>
#include <cmath>

#include "framework/core/JParameterChangeList.h"

void JPluginCore::setChannelCounts(int32_t inputs, int32_t outputs) {
    numInputs = inputs;
    numOutputs = outputs;
}

void JPluginCore::setBypass(bool bypass) {
    if (ownerEffect && ownerEffect->suspendsByBypass()) JPluginCore::setActive(!bypass);
}

int32_t JPluginCore::setActive(bool active) {
    if (active) {
        resume();
    } else {
        suspend();
    }
    return kDone;
}

void JPluginCore::processBypassed(float** inputs, float** outputs, int32_t frames) {
    if (frames <= 0) return;
    for (int32_t channel = 0; channel < numOutputs; ++channel) {
        if (channel >= numInputs) {
            std::fill_n(outputs[channel], frames, 0.0f);
        } else {
            std::transform(inputs[channel], inputs[channel] + frames, outputs[channel],
                           [](float sample) { return std::isfinite(sample) ? sample : 0.0f; });
        }
    }
}

int32_t JPluginCore::processBlock(JAudioBlock* block) { return runBlock(*block, &JPluginCore::processReplacing); }

int32_t JPluginCore::processBlockBypassed(JAudioBlock* block) {
    // Only the block knows how many buffers it brings.
    JPluginCore::setChannelCounts(block->numInputChannels, block->numOutputChannels);
    return runBlock(*block, &JPluginCore::processBypassed);
}

int32_t JPluginCore::runBlock(JAudioBlock& block, Process process) {
    if (block.sampleSize != JSampleSize::kFloat32) return kNotDone;
    if (block.processMode == JProcessMode::kOffline) applyParameterChanges(block.parameterChanges);
    (this->*process)(block.inputs, block.outputs, block.numSamples);
    block.silenceFlags = 0;
    return kDone;
}

int32_t JPluginCore::applyParameterChanges(const JParameterChangeList* changes) {
    if (!changes || !ownerEffect) return kDone;
    JParameterChangePoint point;
    for (int32_t i = 0; changes->getPoint(i, point.sampleOffset, point.parameterIndex, point.value) == kDone; ++i) {
        ownerEffect->setParameter(point.parameterIndex, point.value);
    }
    return kDone;
}

int32_t JPluginCore::getSideChainMode(int32_t /*bus*/, int32_t* mode) const {
    *mode = 0;
    return kDone;
}
