/*
 * push(), endBlock() and reset() edit a channel's ring through tryEdit(), whose flag admits one
 * thread at a time and turns others away instead of making them wait. A push or reset that is
 * turned away calls setCurrent() outside the flag. Such a reset is also noted, and the next edit
 * that gets in carries it out first, ahead of its own change.
 */
#include "framework/core/JVuBuffer.h"

#include <algorithm>

#include "framework/core/Containers.h"

template <typename Edit>
bool JVuBuffer::Channel::tryEdit(Edit edit) {
    if (inUse.test_and_set(std::memory_order_acquire)) return false;
    if (resetIsOwed) {
        // Cleared before the ring is reset, so that a reset turned away meanwhile can set it
        // again.
        resetIsOwed = false;
        ring.reset(resetValue);
    }
    edit();
    inUse.clear(std::memory_order_release);
    return true;
}

JVuBuffer::JVuBuffer(int32_t channelCount, float initialValue) : channels(std::max(channelCount, 0)) {
    resetAll(initialValue);
}

int32_t JVuBuffer::getChannelCount() const { return countOf(channels); }

float JVuBuffer::getValue(int32_t channel) const {
    float value = 0.0f;
    if (const Channel* meter = elementAt(channels, channel)) meter->ring.getCurrent(&value);
    return value;
}

void JVuBuffer::setOffsetBase(int32_t samples) {
    for (Channel& meter : channels) meter.ring.setOffsetBase(samples);
}

void JVuBuffer::push(int32_t channel, float value, int32_t sampleOffset) {
    Channel* meter = elementAt(channels, channel);
    if (meter && !meter->tryEdit([&] { meter->ring.push(value, sampleOffset); })) meter->ring.setCurrent(value);
}

// A channel that is in use misses this turn, and its pending values show one block late.
void JVuBuffer::endBlock(int32_t blockLength) {
    for (Channel& meter : channels) {
        meter.tryEdit([&] {
            meter.ring.shiftOffsets(blockLength);
            meter.ring.consumeDue();
        });
    }
}

void JVuBuffer::reset(int32_t channel, float value) {
    Channel* meter = elementAt(channels, channel);
    if (!meter || meter->tryEdit([&] { meter->ring.reset(value); })) return;
    // The value goes first: an edit that saw the flag too early would reset the ring to an older
    // value.
    meter->resetValue = value;
    meter->resetIsOwed = true;
    meter->ring.setCurrent(value);
}

void JVuBuffer::resetAll(float value) {
    for (int32_t channel = 0; channel < getChannelCount(); ++channel) reset(channel, value);
}
