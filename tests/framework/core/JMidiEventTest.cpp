/*
 * Feeds raw MIDI messages to the event object and asks for notes, controllers and pitch bend at
 * given sample offsets. Messages are decoded first, and beginBlock() then makes them visible to
 * the queries. What is decoded after that waits for the next block, which endBlock() and another
 * beginBlock() open. The last test checks the change buffer underneath on its own.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/JOldMidiEvent.h"

namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x93;  // The channel does not count.
constexpr uint8_t kController = 0xB0;
constexpr uint8_t kPitchBend = 0xE0;

class MidiEvent : public testing::Test {
protected:
    using Notes = std::vector<int>;

    Notes heldAt(int32_t offset) {
        // Ask for the count first: getHeldNote() takes no offset and answers for the position that
        // getHeldCount() has moved to.
        Notes held(midi.getHeldCount(offset));
        for (int16_t entry = 0; int& note : held) note = midi.getHeldNote(entry++);
        return held;
    }
    void nextBlock() {
        midi.endBlock();
        midi.beginBlock();
    }

    JOldMidiEvent midi;
};

TEST_F(MidiEvent, KnowsTheHeldNotesAtEverySample) {
    midi.decodeMessage(kNoteOn, 64, 100, 10);
    midi.decodeMessage(kNoteOn, 60, 90, 20);
    // Striking a held note again moves it to the end of the order, so {64, 60} becomes {60, 64}.
    midi.decodeMessage(kNoteOn, 64, 80, 30);
    midi.decodeMessage(kNoteOff, 60, 64, 40);
    // A note-on with velocity 0 releases the note.
    midi.decodeMessage(kNoteOn, 64, 0, 50);
    midi.beginBlock();

    const std::pair<int32_t, Notes> cases[] = {{9, {}},        {10, {64}}, {25, {64, 60}},
                                               {30, {60, 64}}, {49, {64}}, {50, {}}};
    for (const auto& [offset, held] : cases) {
        EXPECT_EQ(heldAt(offset), held) << offset;
        EXPECT_EQ(midi.getLastNote(offset), held.empty() ? -1 : held.back()) << offset;
        EXPECT_EQ(midi.hasNotesChanged(offset), offset != 9) << offset;
        // Asking clears the mark, so the same offset reports a change once only.
        EXPECT_FALSE(midi.hasNotesChanged(offset));
    }
    // Goes back from offset 50 to 35, where the second strike of 64 still holds with its velocity
    // of 80.
    EXPECT_EQ(midi.getNoteVelocityAt(64, 35), 80);

    JMidiTable sorted{};
    // Sorted by pitch, whereas heldAt(25) gives the order of playing.
    EXPECT_EQ(midi.collectHeldNotes(25, sorted), 2);
    EXPECT_EQ(sorted, (JMidiTable{60, 64}));
}

TEST_F(MidiEvent, CarriesItsStateFromBlockToBlock) {
    EXPECT_EQ(midi.getPitchBendAtEnd(), 8192);
    midi.decodeMessage(kNoteOn, 60, 100, 0);
    midi.decodeMessage(kController, 7, 90, 0);
    midi.decodeMessage(kPitchBend, 0x7F, 0x7F, 5);
    midi.beginBlock();
    // Controller 123 releases all held notes, which shows in the next block at offset 8.
    midi.decodeMessage(kController, 123, 0, 8);  // Too late for this block.
    EXPECT_TRUE(midi.isNoteOnAtEnd(60));

    nextBlock();
    EXPECT_EQ(heldAt(7), Notes{60});
    EXPECT_EQ(heldAt(8), Notes{});
    midi.setCurrentController(7);
    EXPECT_EQ(midi.getCurrentControllerValue(0), 90);
    // 0x7F in both bytes makes 127 * 128 + 127 = 16383, carried over from the block before.
    EXPECT_EQ(midi.getPitchBendAt(0), 16383);
}

TEST_F(MidiEvent, EndsABlockRightHoweverManyChangesItHad) {
    for (const int32_t count : {255, 256, 512, 1000}) {
        // Makes the bend equal to its offset: 300 is sent as 44 and 2, and 2 * 128 + 44 is 300
        // again. Any lost or misplaced change then shows as a wrong number.
        for (int32_t i = 1; i <= count; ++i)
            midi.decodeMessage(kPitchBend, static_cast<uint8_t>(i % 128), static_cast<uint8_t>(i / 128), i);
        midi.beginBlock();
        EXPECT_EQ(midi.getPitchBendAt(100), 100);
        EXPECT_EQ(midi.getPitchBendAt(count), count);
        EXPECT_EQ(midi.getPitchBendAtEnd(), count);
        midi.endBlock();
    }
}

TEST_F(MidiEvent, IgnoresNumbersAbove127) {
    for (const uint8_t number : std::initializer_list<uint8_t>{128, 255}) {
        for (const uint8_t status : {kNoteOff, kNoteOn, kController}) midi.decodeMessage(status, number, 100, 0);
        nextBlock();
        // The queries are given the same bad numbers as the messages and must answer with their
        // fallbacks.
        EXPECT_FALSE(midi.hasNotesChanged(0));
        EXPECT_FALSE(midi.isNoteOnAt(number, 0));
        EXPECT_EQ(midi.getControllerValueAtEnd(number), 0);
        EXPECT_EQ(midi.getHeldNoteAtEnd(number), kNoMidiNote);
    }
}

TEST_F(MidiEvent, CountsAtMost127HeldNotes) {
    for (uint8_t note = 0; note < 128; ++note) midi.decodeMessage(kNoteOn, note, 1, 0);
    midi.beginBlock();
    // All 128 notes are down, but the count stops at 127. The newest note is still reported as the
    // last.
    EXPECT_EQ(midi.getHeldCountAtEnd(), 127);
    EXPECT_EQ(midi.getLastNoteAtEnd(), 127);
}

TEST(MidiBufferInfo, LeadsFromChangeToChange) {
    JTemplateMidiBufferInfo<int, 4> ring;
    // Three blocks push six changes into a buffer of size 4, so endBlock() must make room for the
    // pushes that follow.
    for (int block = 0; block < 3; ++block) {
        ring.push(1, 10);
        ring.push(2, 20);
        ring.beginBlock();
        EXPECT_EQ(ring.getPendingCount(), 2);
        EXPECT_EQ(ring.getNextChangeOffset(0), 10);
        // Looks for a change strictly after the given offset, so asking at 10 leads to 20 and not
        // to 10 itself.
        EXPECT_EQ(ring.getNextChangeOffset(10), 20);
        EXPECT_EQ(ring.getNextChangeOffset(20), ring.kNoChange);
        ring.endBlock();
    }
}

}  // namespace
