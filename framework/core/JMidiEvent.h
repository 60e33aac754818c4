#pragma once

#include <cstdint>

#include "framework/core/MidiInfos.h"

/// Status bytes, on the first channel.
struct JMidiStatus {
    static constexpr uint8_t kNoteOff = 0x80;
    static constexpr uint8_t kNoteOn = 0x90;
    static constexpr uint8_t kControlChange = 0xB0;
    static constexpr uint8_t kPitchBend = 0xE0;
};

/// Notes, controllers and pitch bend at every sample of the current block, for a core to ask. [audio]
///
/// The effect decodes a block's messages into it and then brackets the block. All MIDI channels share one state.
/// The queries are those of MidiInfos.h.
class JMidiEvent {
public:
    JMidiEvent() = default;
    JMidiEvent(const JMidiEvent&) = delete;
    JMidiEvent& operator=(const JMidiEvent&) = delete;
    virtual ~JMidiEvent() = default;

    /// Takes notes, controllers (All Notes Off among them) and pitch bend, and ignores every other message.
    void decodeMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t sampleOffset);
    void beginBlock();
    void endBlock();

    uint8_t getNoteVelocityAt(uint8_t note, int32_t offset) const { return notes.getVelocityAt(note, offset); }
    uint8_t getNoteVelocityAtEnd(uint8_t note) const { return notes.getVelocityAtEnd(note); }
    bool isNoteOnAt(uint8_t note, int32_t offset) const { return notes.isNoteOnAt(note, offset); }
    bool isNoteOnAtEnd(uint8_t note) const { return notes.isNoteOnAtEnd(note); }
    uint8_t getLastNoteAt(int32_t offset) const { return notes.getLastNoteAt(offset); }
    uint8_t getLastNoteAtEnd() const { return notes.getLastNoteAtEnd(); }
    uint8_t getHeldNoteAt(int32_t entry, int32_t offset) const { return notes.getHeldNoteAt(entry, offset); }
    uint8_t getHeldNoteAtEnd(int32_t entry) const { return notes.getHeldNoteAtEnd(entry); }
    virtual int32_t getHeldCountAt(int32_t offset) { return notes.getHeldCountAt(offset); }
    int32_t getHeldCountAtEnd() const { return notes.getHeldCountAtEnd(); }
    bool hasNotesChangedAt(int32_t offset) { return notes.hasChangedSinceLastCheck(offset); }

    uint8_t getControllerValueAt(uint8_t number, int32_t offset) const {
        return controllers.getValueAt(number, offset);
    }
    uint8_t getControllerValueAtEnd(uint8_t number) const { return controllers.getValueAtEnd(number); }

    int16_t getPitchBendAt(int32_t offset) const { return bend.getValueAt(offset); }
    int16_t getPitchBendAtEnd() const { return bend.getValueAtEnd(); }

protected:
    JMidiNoteInfo notes;
    JMidiControlChangeInfo controllers;
    JMidiPitchBendInfo bend;
};
