#include "framework/core/JMidiEvent.h"

namespace {

constexpr uint8_t kMessageKindMask = 0xF0;
constexpr uint8_t kAllNotesOffController = 123;

}  // namespace

void JMidiEvent::decodeMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t sampleOffset) {
    switch (status & kMessageKindMask) {
        case JMidiStatus::kNoteOff: notes.noteOff(status, data1, data2, sampleOffset); break;
        case JMidiStatus::kNoteOn: notes.noteOn(status, data1, data2, sampleOffset); break;
        case JMidiStatus::kControlChange:
            controllers.controlChange(status, data1, data2, sampleOffset);
            if (data1 == kAllNotesOffController) notes.allNotesOff(status, data1, data2, sampleOffset);
            break;
        case JMidiStatus::kPitchBend: bend.pitchBend(status, data1, data2, sampleOffset); break;
        default: break;
    }
}

void JMidiEvent::beginBlock() {
    notes.beginBlock();
    controllers.beginBlock();
    bend.beginBlock();
}

void JMidiEvent::endBlock() {
    notes.endBlock();
    controllers.endBlock();
    bend.endBlock();
}
