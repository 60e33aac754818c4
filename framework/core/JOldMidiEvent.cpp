#include "framework/core/JOldMidiEvent.h"

namespace {

int16_t collectNotes(const JMidiTable& velocities, int32_t count, JMidiTable& out) {
    int32_t written = 0;
    for (uint8_t note = 0; note < kMidiValueCount && written < count; ++note) {
        if (velocities[note] != 0) out[written++] = note;
    }
    return static_cast<int16_t>(count);
}

}  // namespace

int32_t JOldMidiEvent::getHeldCountAt(int32_t offset) {
    currentOffset = offset;
    return JMidiEvent::getHeldCountAt(offset);
}

int16_t JOldMidiEvent::collectHeldNotes(int32_t offset, JMidiTable& out) {
    JMidiTable velocities;
    notes.copyVelocitiesAt(offset, velocities);
    return collectNotes(velocities, getHeldCountAt(offset), out);
}

int16_t JOldMidiEvent::collectHeldNotesAtEnd(JMidiTable& out) const {
    JMidiTable velocities;
    notes.copyVelocitiesAtEnd(velocities);
    return collectNotes(velocities, getHeldCountAtEnd(), out);
}

uint8_t JOldMidiEvent::getCurrentControllerValue(int32_t offset) const {
    return getControllerValue(static_cast<uint8_t>(currentController), offset);
}
