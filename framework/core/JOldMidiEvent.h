#pragma once

#include "framework/core/JMidiEvent.h"

/// The older generation of the MIDI queries, which remembers a sample offset and a controller between calls. [audio]
class JOldMidiEvent : public JMidiEvent {
public:
    /// Both remember the offset for getHeldNote().
    int32_t getHeldCountAt(int32_t offset) override;
    int32_t getHeldCount(int32_t offset) { return getHeldCountAt(offset); }
    uint8_t getHeldNote(int16_t entry) const { return getHeldNoteAt(entry, currentOffset); }

    /// Write the held notes from the lowest up and answer how many there are. The first remembers the offset.
    int16_t collectHeldNotes(int32_t offset, JMidiTable& out);
    int16_t collectHeldNotesAtEnd(JMidiTable& out) const;

    /// -1 when no note is held.
    int8_t getLastNote(int32_t offset) const { return static_cast<int8_t>(getLastNoteAt(offset)); }
    bool hasNotesChanged(int32_t offset) { return hasNotesChangedAt(offset); }

    uint8_t getControllerValue(uint8_t number, int32_t offset) const { return getControllerValueAt(number, offset); }
    void setCurrentController(int16_t number) { currentController = number; }
    uint8_t getCurrentControllerValue(int32_t offset) const;

private:
    int32_t currentOffset = 0;
    int16_t currentController = 0;
};
