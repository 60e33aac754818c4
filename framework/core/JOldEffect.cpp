#include "framework/core/JOldEffect.h"

#include <utility>

#include "framework/core/JOldMidiEvent.h"
#include "framework/core/MakeOrNull.h"

void JOldEffect::pushVuValue(int32_t channel, float value) {
    if (JVuBuffer* meters = getVuBuffer()) meters->push(channel, value, 0);
}

void JOldEffect::resetVuValue(int32_t channel, float value) {
    if (JVuBuffer* meters = getVuBuffer()) meters->reset(channel, value);
}

bool JOldEffect::notifyHostUser(int32_t code, void* data) {
    return notifyHost(JEffectNotification{static_cast<int32_t>(JEffectNotification::kUser) + code}, data);
}

JTimeInfo* JOldEffect::getTimeInfoRecord() {
    getTimeInfo(&timeInfo);
    return &timeInfo;
}

void JOldEffect::attachMidiEvent(std::unique_ptr<JMidiEvent> event) {
    // First, so that the editor and the core find the new object here when they are told of it.
    oldMidiEvent = dynamic_cast<JOldMidiEvent*>(event.get());
    JEffect::attachMidiEvent(std::move(event));
}

std::unique_ptr<JMidiEvent> JOldEffect::newMidiEvent() { return makeOrNull<JOldMidiEvent>(); }
