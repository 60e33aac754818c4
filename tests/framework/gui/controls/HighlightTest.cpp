/*
 * Tests how a highlight starts, is held or locked and times out, and what it changes in an on/off
 * button and a text label that carry one. The observer is fed clock ticks directly, whereas the
 * controls get theirs through mouse events from the bench. The button's tests then link it to the
 * label, which serves as its read-out and decides whether keys are accepted.
 */
#include "framework/gui/controls/HighlightControls.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

TEST(HighlightObserver, TimesOutTwoSecondsAfterTheNextTickAlsoWhereTheClockWraps) {
    // The starts are chosen so that the two seconds end without a wrap, exactly at zero, and
    // beyond the wrap. Comparing times by size would fail in the last two.
    for (const uint32_t start : {5000u, 0u - 2000u, 0u - 500u}) {
        SCOPED_TRACE(start);
        JHighlightObserver observer(0);
        observer.highlightOn(JHighlightOn::kTimed, false);
        observer.highlightTick(start - 1500);
        // Starts the period afresh: counted from the first tick, it would have ended at start +
        // 500.
        observer.highlightOn(JHighlightOn::kTimed, false);
        observer.highlightTick(start);
        observer.highlightTick(start + 2000);
        EXPECT_TRUE(observer.isHighlighted());
        observer.highlightTick(start + 2001);
        EXPECT_FALSE(observer.isHighlighted());
    }
}

TEST(HighlightObserver, MustBeUnlockedAndLetGoBeforeItTimesOut) {
    JHighlightObserver observer(0);
    uint32_t time = 0;
    // Two ticks are needed, as the first after a change may merely begin the period; the second
    // comes 3000 later and is past it.
    const auto outlastsItsTimeout = [&] {
        observer.highlightTick(time += 3000);
        observer.highlightTick(time += 3000);
        return observer.isHighlighted();
    };
    observer.highlightOn(JHighlightOn::kLocked, false);
    observer.highlightOn(JHighlightOn::kTimed, false);
    // Has no lasting effect under the lock: after the unlock the highlight still stays, until the
    // hold is dropped once more.
    observer.highlightOff(JHighlightOff::kDropHold);
    EXPECT_TRUE(outlastsItsTimeout());
    observer.highlightOff(JHighlightOff::kUnlock);
    EXPECT_TRUE(outlastsItsTimeout());
    observer.highlightOff(JHighlightOff::kDropHold);
    EXPECT_FALSE(outlastsItsTimeout());

    // The second argument asks for a hold, which keeps a timed highlight from running out.
    observer.highlightOn(JHighlightOn::kTimed, true);
    EXPECT_TRUE(outlastsItsTimeout());
    observer.highlightOn(JHighlightOn::kLocked, false);
    observer.highlightOff(JHighlightOff::kClear);
    EXPECT_FALSE(observer.isHighlighted() || observer.isHighlightHeld() || observer.isHighlightLocked());
}

struct Highlight : ControlBench {
    static constexpr JPoint kOnButton{5, 5};
    static constexpr JPoint kOnLabel{105, 5};

    bool buttonTakes(JKeyCode key) { return button.keyDown(user.key(key)); }

    FakeBitmap font{"font"};
    JHLAnimOnOffButton& button =
        add(createHLAnimOnOffButton(&editor, {0, 0, 30, 30}, kSwitch, &strip, 2, 1, {}, 4, JToggleFlags::kLatching));
    JHLFontTextEdit& label = add(createHLFontTextEdit(&editor, {100, 0, 160, 15}, kLevel, &font, "0 dB", 6, 11,
                                                      JTextAlignment::kLeft, {}, JEditMode::kTypeAndDrag));
};

TEST_F(Highlight, TheSwitchTogglesWithTheMiddleButtonToo) {
    // The label is painted after the button and shownFrame() reads the last call, so a visible
    // label would hide the button's frame.
    label.hide();
    click(kOnButton, JMouseButtons::kMiddle);
    EXPECT_EQ(shownFrame(), 1);
    press(kOnButton, JMouseButtons::kMiddle);
    drag(user.now());
    release();
    EXPECT_EQ(shownFrame(), 0);
    doubleClick(kOnButton);
    release();
    // The two middle clicks give on and off, and so do the two halves of the double click.
    EXPECT_EQ(takeSent(), (Values{1, 0, 1, 0}));
}

TEST_F(Highlight, TheSwitchTakesKeysOnlyThroughAHighlight) {
    button.highlightOn(JHighlightOn::kTimed, true);
    EXPECT_FALSE(buttonTakes(JKeyCode::kUp)) << "no read-out is linked";
    button.setLinkedTextEdit(&label);
    EXPECT_TRUE(buttonTakes(JKeyCode::kUp));

    // Without its hold the button refuses keys at once, with no tick in between. A highlight on
    // the linked label opens them again, even one that is not held.
    button.highlightOff(JHighlightOff::kDropHold);
    EXPECT_FALSE(buttonTakes(JKeyCode::kDown));
    label.highlightOn(JHighlightOn::kTimed, false);
    EXPECT_TRUE(buttonTakes(JKeyCode::kDown));
    // The button must forget a label that is gone and refuse keys as it did before the link.
    destroy(label);
    EXPECT_FALSE(buttonTakes(JKeyCode::kUp));
}

TEST_F(Highlight, TheClickThatOpensTheSwitchsReadOutDoesNotWorkTheSwitch) {
    button.setLinkedTextEdit(&label);
    button.setOn(true);
    doubleClick(kOnButton);
    EXPECT_TRUE(label.isEditing());
    dragTo({200, 200});
    release();
    // The zero comes from the first click, which turned the switch off. The second press opens the
    // field, and neither it nor its release outside may toggle.
    EXPECT_EQ(takeSent(), Values{0});
    button.endModal(false);
    EXPECT_FALSE(label.isEditing());
}

TEST_F(Highlight, TheLabelComesAndGoesWithItsHighlightAndRestsInBetween) {
    label.hide();
    label.highlightOn(JHighlightOn::kTimed, false);
    // Mouse moves serve as the label's clock: this one begins the period, and the label must show
    // itself although it was hidden.
    label.mouseMove(user.now());
    paint();
    EXPECT_EQ(canvas.bitmapNames().back(), "font");
    label.mouseMove(user.wait(2000));
    // Still highlighted at exactly 2000 ticks, and nothing has changed, so no redraw is asked for.
    // One tick later the label hides.
    EXPECT_TRUE(paint().empty());
    label.mouseMove(user.wait(1));
    EXPECT_FALSE(label.isVisible());

    label.show();
    // With the restart set, a mouse move over the shown label begins a new period without a call
    // to highlightOn().
    label.setHighlightRestart(true);
    label.mouseMove(user.now());
    EXPECT_TRUE(label.isVisible());
    label.mouseMove(user.wait(2001));
    EXPECT_FALSE(label.isVisible());
}

TEST_F(Highlight, TheLabelReportsItsValueAtAPressAndTakesKeysWhileHeld) {
    EXPECT_TRUE(press(kOnLabel));
    // Despite the edit mode with dragging the label gives up tracking here, and the cursor stays
    // visible.
    EXPECT_FALSE(dragBy({0, -5}));
    EXPECT_FALSE(press(kOnLabel, JMouseButtons::kSecondary));
    EXPECT_TRUE(user.isCursorVisible());
    EXPECT_FALSE(label.keyDown(user.key(JKeyCode::kUp)));
    // The level is still at 0 dB, which is 0.5: the label reports its value without having changed
    // it.
    EXPECT_EQ(takeSent(), (Values{0.5f, 0.5f}));

    label.highlightOn(JHighlightOn::kTimed, true);
    EXPECT_TRUE(label.keyDown(user.key(JKeyCode::kUp)));
}

}  // namespace
