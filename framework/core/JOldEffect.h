#pragma once

#include "framework/core/JEffect.h"

class JOldMidiEvent;

/// The older generation of the effect, which both products use: it adds what their cores ask of it.
class JOldEffect : public JEffect {
public:
    using JEffect::JEffect;

    /// [audio] The value is shown once the input latency has passed.
    void pushVuValue(int32_t channel, float value);
    /// [any] The value is shown at once, and those pending never.
    void resetVuValue(int32_t channel, float value);
    int32_t getInputLatency() const { return inputLatency; }

    /// Sends the product's own notification `code`, counted from JEffectNotification::kUser.
    bool notifyHostUser(int32_t code, void* data);

    /// [audio] The transport of the current block, in a record of the effect's that the next call overwrites.
    JTimeInfo* getTimeInfoRecord();

    /// The attached MIDI state; null when there is none or it is not of the older generation.
    JOldMidiEvent* getOldMidiEvent() const { return oldMidiEvent; }
    void attachMidiEvent(std::unique_ptr<JMidiEvent> event) override;

protected:
    std::unique_ptr<JMidiEvent> newMidiEvent() override;

private:
    JOldMidiEvent* oldMidiEvent = nullptr;
    JTimeInfo timeInfo;
};
