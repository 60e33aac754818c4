#pragma once

#include <array>
#include <cstdint>

#include "framework/core/JTemplateMidiBufferInfo.h"

// The three kinds of MIDI state, each with its history through the block. [audio]
// Queries ending in At take a sample offset in the block; those ending in AtEnd look at its end. A note or controller
// number above 127 is ignored in a message and reads as 0.

inline constexpr int32_t kMidiValueCount = 128;
inline constexpr int32_t kMidiRingLength = 256;
inline constexpr uint8_t kNoMidiNote = 255;

/// One byte for every note or controller number.
using JMidiTable = std::array<uint8_t, kMidiValueCount>;

struct HXP_MidiNote_Data {
    HXP_MidiNote_Data() { heldNotes.fill(kNoMidiNote); }
    bool operator==(const HXP_MidiNote_Data&) const = default;

    JMidiTable velocity{};  ///< 0 is off.
    JMidiTable heldNotes;   ///< In the order they were pressed, then kNoMidiNote.
    int32_t heldCount = 0;  ///< At most 127; one more note takes the place of the last.
};

struct HXP_MidiControlChange_Data {
    JMidiTable controllerValues{};
};

class JMidiNoteInfo {
public:
    void beginBlock() { ring.beginBlock(); }
    void endBlock() { ring.endBlock(); }

    /// Each answers kDone, or kNotDone for a note that does not exist. Velocity 0 releases the note.
    int32_t noteOn(uint8_t status, uint8_t note, uint8_t velocity, int32_t offset);
    int32_t noteOff(uint8_t status, uint8_t note, uint8_t velocity, int32_t offset);
    int32_t allNotesOff(uint8_t status, uint8_t data1, uint8_t data2, int32_t offset);

    uint8_t getVelocityAt(uint8_t note, int32_t offset) const;
    uint8_t getVelocityAtEnd(uint8_t note) const;
    bool isNoteOnAt(uint8_t note, int32_t offset) const { return getVelocityAt(note, offset) != 0; }
    bool isNoteOnAtEnd(uint8_t note) const { return getVelocityAtEnd(note) != 0; }

    /// The held notes in the order they were pressed; kNoMidiNote where there is none.
    uint8_t getHeldNoteAt(int32_t entry, int32_t offset) const;
    uint8_t getHeldNoteAtEnd(int32_t entry) const;
    uint8_t getLastNoteAt(int32_t offset) const { return getHeldNoteAt(getHeldCountAt(offset) - 1, offset); }
    uint8_t getLastNoteAtEnd() const { return getHeldNoteAtEnd(getHeldCountAtEnd() - 1); }
    int32_t getHeldCountAt(int32_t offset) const { return ring.stateAt(offset)->heldCount; }
    int32_t getHeldCountAtEnd() const { return ring.blockEndState()->heldCount; }

    /// Whether the state at `offset` differs from the one that the previous call saw.
    bool hasChangedSinceLastCheck(int32_t offset);

    void copyVelocitiesAt(int32_t offset, JMidiTable& out) const { out = ring.stateAt(offset)->velocity; }
    void copyVelocitiesAtEnd(JMidiTable& out) const { out = ring.blockEndState()->velocity; }
    void copyHeldNotesAt(int32_t offset, JMidiTable& out) const { out = ring.stateAt(offset)->heldNotes; }
    void copyHeldNotesAtEnd(JMidiTable& out) const { out = ring.blockEndState()->heldNotes; }

private:
    JTemplateMidiBufferInfo<HXP_MidiNote_Data, kMidiRingLength> ring;
    HXP_MidiNote_Data comparedNoteState;
};

class JMidiControlChangeInfo {
public:
    void beginBlock() { ring.beginBlock(); }
    void endBlock() { ring.endBlock(); }

    void controlChange(uint8_t status, uint8_t controller, uint8_t value, int32_t offset);
    uint8_t getValueAt(uint8_t controller, int32_t offset) const;
    uint8_t getValueAtEnd(uint8_t controller) const;

private:
    JTemplateMidiBufferInfo<HXP_MidiControlChange_Data, kMidiRingLength> ring;
};

/// Values are 0..16383.
class JMidiPitchBendInfo {
public:
    static constexpr int16_t kCentre = 8192;

    void beginBlock() { ring.beginBlock(); }
    void endBlock() { ring.endBlock(); }

    void pitchBend(uint8_t status, uint8_t lsb, uint8_t msb, int32_t offset);
    int16_t getValueAt(int32_t offset) const { return *ring.stateAt(offset); }
    int16_t getValueAtEnd() const { return *ring.blockEndState(); }

private:
    JTemplateMidiBufferInfo<int16_t, kMidiRingLength> ring{kCentre};
};
