/*
 * Checks the angle arithmetic of the dials, then turns whole dials with the mouse and compares the
 * values sent, the frames drawn and the state of the cursor. The converter is tested alone; the
 * Dial fixture covers the circular and linear modes, and PanelKnob a knob together with its text
 * read-out. The level starts at 0 dB, which is the value 0.5, and many expected numbers count from
 * there. Gestures build on one another within a test, so a step moved or left out changes the
 * later results.
 */
#include "framework/gui/controls/JPluginFontTextEditControl.h"
#include "framework/gui/controls/JTalvekAnimDial.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

constexpr JRect kRect{20, 40, 320, 340};
constexpr JPoint kCentre{170, 190};
/// Angles are whole degrees, and points whole pixels.
constexpr float kTwoDegrees = 2.0f / 300;

// Stays 10 pixels inside the dial's edge. Angles run clockwise from straight down, so at(90) is
// the leftmost point, {30, 190}.
JPoint at(double degrees) { return pointOnCircle(kCentre, 140, degrees); }

TEST(VectorToDegree, MeasuresClockwiseFromStraightDown) {
    JVectorToDegree converter;
    converter.setCentre(kCentre);
    for (const int32_t degrees : {0, 45, 90, 180, 270, 315}) EXPECT_EQ(converter.angleOfPoint(at(degrees)), degrees);
}

// The reference angle is the middle of the gap, and relative angles count from there, which makes
// each sweep one interval without a wrap. For 90 to 180 clockwise the sweep is 90 and the gap 270
// wide, with its middle at 315; the relative start is 270 / 2 = 135. The end must come back as the
// angle that was set, brought into 0 to 360.
TEST(VectorToDegree, MakesOneIntervalOfEverySweep) {
    using enum JDialDirection;
    const struct {
        int32_t start, end;
        JDialDirection direction;
        int32_t reference, sweep;
    } cases[] = {{30, 330, kClockwise, 0, 300},        {300, 60, kClockwise, 180, 120},
                 {330, 30, kCounterClockwise, 0, 300}, {60, 300, kCounterClockwise, 180, 120},
                 {-150, 150, kClockwise, 180, 300},    {90, 180, kClockwise, 315, 90}};
    for (const auto& [start, end, direction, reference, sweep] : cases) {
        SCOPED_TRACE(testing::Message() << start << " to " << end);
        JVectorToDegree converter;
        converter.setAngleRange(start, end);
        converter.setDirectionFlags(direction);
        EXPECT_EQ(converter.getReferenceAngle(), reference);
        EXPECT_EQ(converter.getRelativeStart(), (360 - sweep) / 2);
        EXPECT_EQ(converter.getSweep(), sweep);
        EXPECT_EQ(converter.fromRelativeAngle(converter.getRelativeEnd()), norm360(end));
    }
}

struct Dial : ControlBench {
    // Goes round in ten drags, as a knob that follows the pointer needs to see which way it went.
    // Angles beyond 360 carry on: 270 to 450 passes through the bottom.
    void turn(int32_t from, int32_t to) {
        for (int32_t step = 1; step <= 10; ++step) dragTo(at(from + (to - from) * step / 10.0));
    }

    JAnimDial& dial = add<JAnimDial>(kRect, kLevel);
};

TEST_F(Dial, CircularJumpsToThePressAndFollowsRound) {
    dial.setKnobMode(JKnobMode::kCircular);
    press(at(90));
    // The sweep is 300 degrees from 30, so 90 gives 60 / 300 = 0.2 and 270 gives 0.8.
    EXPECT_EQ(takeSent(), Values{0.2f});
    turn(90, 270);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.8f);
    EXPECT_TRUE(user.isCursorVisible());
    // Runs through the gap from 330 to 390 and out at its far side; the knob has to stay at its
    // upper limit.
    turn(270, 450);
    EXPECT_EQ(dial.getValue(), 1.0f) << "crossing the gap must not jump";
    release();

    dial.setAngleRange(330, 30);
    dial.setDirectionFlags(JDialDirection::kCounterClockwise);
    click(at(270));
    // The range now begins at 330 and runs backwards, so 270 is 60 degrees from its start.
    EXPECT_EQ(dial.getValue(), 0.2f);
}

TEST_F(Dial, CircularPressedInTheGapWaitsForThePointer) {
    dial.setKnobMode(JKnobMode::kCircular);
    // In the middle of the gap the press goes to the lower limit, and the value stays there until
    // the pointer passes 30 degrees. A press at 355, nearer the other end, holds the upper limit
    // in the same way.
    press(at(0));
    turn(0, 28);
    EXPECT_EQ(takeSent(), Values{0.0f});
    turn(28, 180);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.5f);
    release();

    press(at(355));
    turn(355, 332);
    EXPECT_EQ(dial.getValue(), 1.0f);
    turn(332, 270);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.8f);
}

// With shift held the press does not jump, and the knob moves at a quarter of the speed: 90
// degrees are 0.3 of the sweep, a quarter of that is 0.075, and 0.5 becomes 0.575. Letting go of
// shift puts the knob under the pointer, at 180 degrees or 0.5.
TEST_F(Dial, CircularInFineModeJumpsOnlyWhenShiftIsLetGo) {
    dial.setKnobMode(JKnobMode::kCircular);
    user.hold(JModifierFlags::kShift);
    press(at(90));
    EXPECT_TRUE(takeSent().empty());
    turn(90, 180);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.575f);
    drag(user.hold(JModifierFlags::kNone));
    EXPECT_EQ(dial.getValue(), 0.5f);

    // Let go during a move, the knob must land on the pointer and not that move beyond it.
    drag(user.hold(JModifierFlags::kShift));
    user.hold(JModifierFlags::kNone);
    dragTo(at(270));
    EXPECT_FLOAT_EQ(dial.getValue(), 0.8f);
}

TEST_F(Dial, CircularCanBeHeldByThePointersTail) {
    dial.setKnobMode(JKnobMode::kCircular);
    dial.setGrabPointerOnly(true);
    dial.setValue(0.2f);
    // At 0.2 the knob points to 90 degrees, so 270 is its tail. Held there it does not jump but
    // turns along: 60 degrees further add 0.2. Whole pixels make the sum inexact, hence the
    // tolerance.
    press(at(270));
    turn(270, 330);
    EXPECT_NEAR(dial.getValue(), 0.4f, kTwoDegrees);
    release();
    // The tail now stands at 330 and the pointer at 150, so 270 is 60 degrees from the nearer of
    // them.
    click(at(270));
    EXPECT_FLOAT_EQ(dial.getValue(), 0.8f) << "beyond the tolerance a press jumps";

    // Tolerances are limited to 0 to 90; at 90 the pointer and its tail cover the full circle
    // between them.
    dial.setGrabTolerance(120);
    EXPECT_EQ(dial.getGrabTolerance(), 90);
    dial.setGrabTolerance(-5);
    EXPECT_EQ(dial.getGrabTolerance(), 0);
}

TEST_F(Dial, RelativeCircularTurnsFromWhereItStood) {
    dial.setKnobMode(JKnobMode::kRelativeCircular);
    press(at(315));
    EXPECT_TRUE(takeSent().empty());
    // A quarter turn through the bottom adds 90 / 300 = 0.3. The full turn back would take away
    // 1.2 and stops at the lower limit.
    turn(315, 405);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.8f);
    turn(405, 45);
    EXPECT_EQ(dial.getValue(), 0.0f);
}

TEST_F(Dial, LinearCountsRightAndUpAndKeepsTheCursorWhereItWasPressed) {
    press(kCentre);
    EXPECT_FALSE(user.isCursorVisible());
    // Right and up count as plus, so ten right and ten down cancel out. The next two moves add 7
    // and 3 pixels at 0.01 each.
    dragBy({10, 10});
    EXPECT_TRUE(takeSent().empty());
    dragBy({3, -4});
    dragBy({0, -3});
    EXPECT_FLOAT_EQ(dial.getValue(), 0.6f);
    EXPECT_EQ(cursor(), kCentre);

    user.hold(JModifierFlags::kShift);
    // Shift quarters the movement: 20 pixels down take away 0.05. The sensitivity of 2 below
    // doubles it, so 5 pixels add 0.1.
    dragBy({0, 20});
    EXPECT_FLOAT_EQ(dial.getValue(), 0.55f);
    user.hold(JModifierFlags::kNone);
    dial.setLinearSensitivity(2.0f);
    dragBy({5, 0});
    EXPECT_FLOAT_EQ(dial.getValue(), 0.65f);

    // Moves the cursor without telling the dial; the release has to put it back where it was
    // pressed.
    user.moveBy({7, 7});
    release();
    EXPECT_TRUE(user.isCursorVisible());
    EXPECT_EQ(cursor(), kCentre);
    EXPECT_FLOAT_EQ(dial.getValue(), 0.65f);
}

// What goes beyond a limit is dropped, not saved up: after 500 pixels up, a single pixel down
// already gives 0.99.
TEST_F(Dial, LinearTurnsBackAtOnceFromEitherLimit) {
    press(kCentre);
    dragBy({0, -500});
    dragBy({0, 1});
    dragBy({0, 500});
    dragBy({0, -1});
    EXPECT_EQ(takeSent(), (Values{1.0f, 0.99f, 0.0f, 0.01f}));
}

TEST_F(Dial, ShowsTheCursorAgainHoweverTheDragEnds) {
    EXPECT_FALSE(press(kCentre, JMouseButtons::kSecondary));
    EXPECT_TRUE(user.isCursorVisible());

    press(kCentre);
    // A second press without a release in between must not leave the cursor hidden twice, so one
    // ending has to bring it back.
    press(kCentre);
    EXPECT_FALSE(drag(user.release()));
    EXPECT_TRUE(user.isCursorVisible()) << "after a lost release";

    press(kCentre);
    // Destroyed during the drag, the dial has to give the cursor back; the reference is dead from
    // here on.
    destroy(dial);
    EXPECT_TRUE(user.isCursorVisible());
}

TEST_F(Dial, ShowsTheNearestFrameOfTheStripOfItsLook) {
    dial.setEnabledStrip(&strip, 101, 1, {});
    dial.setDisabledStrip(&strip, 3, 1, {});
    // With 101 frames the value is multiplied by 100 and rounded: 0.004 gives 0.4 and frame 0,
    // 0.006 gives frame 1. A huge value ends at the last frame. The disabled strip has three
    // frames, so 0.5 shows its frame 1.
    for (const auto& [value, frame] : {std::pair{0.004f, 0}, {0.006f, 1}, {1.0f, 100}, {1e30f, 100}, {0.5f, 50}}) {
        dial.setValue(value);
        EXPECT_EQ(shownFrame(), frame);
    }
    dial.setEnabled(false);
    EXPECT_EQ(shownFrame(), 1);
}

/// As the panels build it: a knob with its read-out lying over it.
struct PanelKnob : ControlBench {
    static constexpr JRect kReadOut{100, 60, 160, 75};

    PanelKnob() {
        readOut.setEditMode(JEditMode::kType);
        knob.setPixelsPerStep(3);
        knob.setLinkedTextEdit(&readOut);
        knob.setDeadRectFrom(&readOut);
    }

    JCustomTalvekAnimDial& knob = add(createCustomTalvekAnimDial(&editor, kRect, kLevel, &strip, 101, 1, {},
                                                                 JDialDirection::kClockwise, 30, 330, {150, 150}));
    JPluginFontTextEditControl& readOut = add<JPluginFontTextEditControl>(kReadOut, kLevel);
};

TEST_F(PanelKnob, MovesInWholeSteps) {
    press(kCentre);
    // Three pixels make one step, and a remainder is kept: 2 and 1 make a step, -5 makes one step
    // back and leaves -2, which the next -1 completes. At the limit the remainder is dropped, so
    // three pixels back from there are a full step.
    for (const auto& [pixels, frame] :
         {std::pair{2, 50}, {1, 51}, {-5, 50}, {-1, 49}, {900, 100}, {-2, 100}, {-1, 99}}) {
        dragBy({pixels, 0});
        EXPECT_EQ(shownFrame(), frame);
    }
    release();

    // Zero pixels per step acts like one: four pixels take frame 99 to 95.
    knob.setPixelsPerStep(0);
    press(kCentre);
    dragBy({-4, 0});
    EXPECT_EQ(shownFrame(), 95);
}

TEST_F(PanelKnob, IsNotTurnedFromItsReadOutYetLetsGoThere) {
    EXPECT_FALSE(press(kReadOut.bottomRight()));
    // The dead spot includes its right and bottom edges, and one pixel further right the knob
    // takes the press. Dragged over the read-out it keeps tracking without turning, though 61
    // pixels left and 15 up would make 15 steps elsewhere.
    EXPECT_TRUE(press(kReadOut.bottomRight() + JPoint{1, 0}));
    EXPECT_TRUE(dragTo(kReadOut.topLeft()));
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(drag(user.release()));
    EXPECT_TRUE(user.isCursorVisible());
}

TEST_F(PanelKnob, HasNoDeadSpotWithoutAReadOut) {
    knob.setDeadRectFrom(nullptr);
    // {0, 0} is the point that an empty rect with inclusive edges would still claim, so the knob
    // is moved there.
    knob.moveTo({0, 0});
    EXPECT_TRUE(press({0, 0}));
}

TEST_F(PanelKnob, HandsADoubleClickAndThenItsKeysToTheReadOut) {
    // Whether the knob or the read-out is hit, the read-out's field opens. While it is open the
    // knob neither turns, with the button still down, nor takes keys.
    for (const JPoint point : {kCentre, kReadOut.topLeft()}) {
        doubleClick(point);
        ASSERT_TRUE(binding.openField);
        EXPECT_EQ(editor.getModalPane(), &readOut);
        EXPECT_EQ(binding.openField->rect, kReadOut.movedBy(kViewOrigin));
        EXPECT_FALSE(dragBy({0, -30}));
        EXPECT_FALSE(knob.keyDown(user.key(JKeyCode::kUp)));
        EXPECT_FALSE(knob.keyRepeat(user.key(JKeyCode::kUp)));
        EXPECT_TRUE(user.isCursorVisible());

        binding.openField->contents = "25";
        // Passed on to the read-out, which takes over the text: 25 dB in -50..50 is 0.75. The
        // second round expects it sent again although the value is the same.
        knob.endModal(true);
        EXPECT_FALSE(binding.openField);
        EXPECT_EQ(takeSent(), Values{0.75f});
    }
    EXPECT_TRUE(knob.keyDown(user.key(JKeyCode::kUp)));
}

TEST_F(PanelKnob, StaysPutWhenTheFieldClosesWithTheButtonStillDown) {
    // The second press of the double click is still held when the field closes, and must not turn
    // into a drag of the knob.
    doubleClick(kCentre);
    readOut.endModal(false);
    EXPECT_FALSE(dragBy({0, 1}));
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PanelKnob, OutlivesItsReadOut) {
    doubleClick(kCentre);
    destroy(readOut);
    EXPECT_FALSE(binding.openField);
    EXPECT_FALSE(dragBy({0, 9}));
    EXPECT_TRUE(knob.keyDown(user.key(JKeyCode::kUp)));
    EXPECT_FALSE(knob.endModal(true));
    doubleClick(kCentre);
    dragBy({3, 0});
    // Frame 50, one step for the key and one for the three pixels. Without a read-out a double
    // click starts an ordinary drag.
    EXPECT_EQ(shownFrame(), 52);
}

}  // namespace
