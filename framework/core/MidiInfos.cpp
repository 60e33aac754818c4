/*
 * Keeps MIDI state as whole snapshots. A note or controller message copies the latest one, changes
 * the copy and pushes it with its offset; all-notes-off and pitch bend push a state that needs no
 * predecessor. Queries pick a snapshot by offset or at the block's end, and table reads go through
 * lookUp(), which has a fallback for an index without an entry.
 */
#include "framework/core/MidiInfos.h"

#include <algorithm>

#include "framework/core/Containers.h"

namespace {

constexpr int32_t kMaxHeldNotes = kMidiValueCount - 1;

uint8_t lookUp(const JMidiTable& table, int32_t index, uint8_t fallback = 0) {
    const uint8_t* value = elementAt(table, index);
    return value ? *value : fallback;
}

// Keeps the order of the other notes. Taking 60 from 60, 64, 67 leaves 64, 67, 67; the count drops
// to 2 and entry 2 becomes kNoMidiNote.
void removeFromHeld(HXP_MidiNote_Data& state, uint8_t note) {
    const auto end = state.heldNotes.begin() + state.heldCount;
    if (std::remove(state.heldNotes.begin(), end, note) != end) state.heldNotes[--state.heldCount] = kNoMidiNote;
}

// With 127 notes held, the new one overwrites entry 126. The note it displaces keeps its velocity
// but is no longer listed.
void appendToHeld(HXP_MidiNote_Data& state, uint8_t note) {
    state.heldCount = std::min(state.heldCount + 1, kMaxHeldNotes);
    state.heldNotes[state.heldCount - 1] = note;
}

}  // namespace

int32_t JMidiNoteInfo::noteOn(uint8_t /*status*/, uint8_t note, uint8_t velocity, int32_t offset) {
    if (note >= kMidiValueCount) return kNotDone;
    HXP_MidiNote_Data state = *ring.latestState();
    state.velocity[note] = velocity;
    // Removed even when it is pressed again, so that a repeated note moves to the end instead of
    // being listed twice.
    removeFromHeld(state, note);
    if (velocity != 0) appendToHeld(state, note);
    return ring.push(state, offset);
}

int32_t JMidiNoteInfo::noteOff(uint8_t status, uint8_t note, uint8_t /*velocity*/, int32_t offset) {
    return noteOn(status, note, 0, offset);
}

int32_t JMidiNoteInfo::allNotesOff(uint8_t /*status*/, uint8_t /*data1*/, uint8_t /*data2*/, int32_t offset) {
    return ring.push({}, offset);
}

uint8_t JMidiNoteInfo::getVelocityAt(uint8_t note, int32_t offset) const {
    return lookUp(ring.stateAt(offset)->velocity, note);
}

uint8_t JMidiNoteInfo::getVelocityAtEnd(uint8_t note) const { return lookUp(ring.blockEndState()->velocity, note); }

uint8_t JMidiNoteInfo::getHeldNoteAt(int32_t entry, int32_t offset) const {
    return lookUp(ring.stateAt(offset)->heldNotes, entry, kNoMidiNote);
}

uint8_t JMidiNoteInfo::getHeldNoteAtEnd(int32_t entry) const {
    return lookUp(ring.blockEndState()->heldNotes, entry, kNoMidiNote);
}

// Compares contents, not events: a single note pressed and released between two calls goes
// unnoticed. The first call compares with the empty state.
bool JMidiNoteInfo::hasChangedSinceLastCheck(int32_t offset) {
    const HXP_MidiNote_Data& state = *ring.stateAt(offset);
    const bool hasChanged = state != comparedNoteState;
    comparedNoteState = state;
    return hasChanged;
}

void JMidiControlChangeInfo::controlChange(uint8_t /*status*/, uint8_t controller, uint8_t value, int32_t offset) {
    if (controller >= kMidiValueCount) return;
    HXP_MidiControlChange_Data state = *ring.latestState();
    state.controllerValues[controller] = value;
    ring.push(state, offset);
}

uint8_t JMidiControlChangeInfo::getValueAt(uint8_t controller, int32_t offset) const {
    return lookUp(ring.stateAt(offset)->controllerValues, controller);
}

uint8_t JMidiControlChangeInfo::getValueAtEnd(uint8_t controller) const {
    return lookUp(ring.blockEndState()->controllerValues, controller);
}

void JMidiPitchBendInfo::pitchBend(uint8_t /*status*/, uint8_t lsb, uint8_t msb, int32_t offset) {
    // The remainders keep seven bits of each byte, so the result fits int16_t: msb 64 and lsb 0
    // give 64 * 128 + 0 = 8192, the centre, and 127 with 127 gives 16383.
    ring.push(static_cast<int16_t>(msb % kMidiValueCount * kMidiValueCount + lsb % kMidiValueCount), offset);
}
