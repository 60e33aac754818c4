/*
 * Drives click buttons, on/off buttons, lever switches and button groups through simulated mouse
 * gestures and compares what they send, hold and draw. ControlBench routes each press, drag and
 * release to the control that was hit, sets broadcast values back on the controls and records
 * them. takeSent() empties that record and shownFrame() paints what asks for it, so the order of
 * the checks is part of each test. The cases mostly sit in tables that run one gesture against
 * several settings.
 */
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/JMultiButton.h"
#include "framework/gui/controls/JToggleSwitch.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

constexpr JRect kRect{10, 10, 40, 40};
constexpr JPoint kOver{20, 20};
constexpr JPoint kAway{200, 200};

using ClickButton = ControlBench;

// atPress holds what goes out by the press itself, atReleaseOver what a release over the button
// adds, and tracksAway whether the button still follows the mouse once the pointer has left it.
// With kOnPress and kRepeat together two ones are due at once, one for each flag.
TEST_F(ClickButton, SpeaksWhenItsFlagsSay) {
    using enum JClickFlags;
    const struct {
        JClickFlags flags;
        Values atPress, atReleaseOver;
        bool tracksAway;
    } cases[] = {{kNone, {}, {}, false},
                 {kOnPress, {1}, {}, false},
                 {kOnRelease, {}, {0}, true},
                 {kOnPress | kOnRelease, {1}, {0}, true},
                 {kOnPress | kRepeat, {1, 1}, {}, true}};
    auto& button = add<JClickButton>(kRect, kSwitch);
    for (const auto& [flags, atPress, atReleaseOver, tracksAway] : cases) {
        SCOPED_TRACE(static_cast<int>(flags));
        button.setButtonFlags(flags);
        click(kOver);
        Values both = atPress;
        both.insert(both.end(), atReleaseOver.begin(), atReleaseOver.end());
        EXPECT_EQ(takeSent(), both);

        // The same press ended outside the button: the values of atReleaseOver must not go out,
        // while those of the press stand.
        press(kOver);
        EXPECT_EQ(dragTo(kAway), tracksAway);
        release();
        EXPECT_EQ(takeSent(), atPress);
    }
}

TEST_F(ClickButton, RepeatsAfterEachIntervalAndAtOnceOnComingBack) {
    add<JClickButton>(kRect, kSwitch).setButtonFlags(JClickFlags::kRepeat);
    // The tick count wraps during the first interval.
    user.desktop.time = 0 - 2 * Desktop::kDoubleClickTime - 100;
    // press() first waits twice the double click time, so the button goes down 100 ticks before
    // the count wraps to zero.
    press(kOver);
    drag(user.wait(50));
    // Now 200 ticks after the press and 100 past the wrap. The interval has to be exceeded, so the
    // one value so far is that of the press, and the repeat comes at tick 201.
    drag(user.wait(150));
    EXPECT_EQ(takeSent(), Values{1});
    drag(user.wait(1));
    EXPECT_EQ(takeSent(), Values{1});
    dragTo(kAway);
    EXPECT_TRUE(takeSent().empty());
    // No waiting here: coming back over the button sends at once instead of after another
    // interval.
    dragTo(kOver);
    EXPECT_EQ(takeSent(), Values{1});
}

TEST_F(ClickButton, LooksPressedWhileThePointerHoldsItDown) {
    auto& button = add<JAnimClickButton>(kRect, kSwitch);
    // The frames are one pixel high and start at the bitmap's top, so the source row that
    // shownFrame() reads is the frame number itself.
    button.setEnabledStrip(&strip, 9, 1, {});
    button.setButtonFlags(JClickFlags::kOnRelease);
    button.setEnabledFrames({5, 7});
    button.setEnabledFrameMode(3);
    EXPECT_EQ(shownFrame(), 5);
    press(kOver);
    EXPECT_EQ(shownFrame(), 7);
    dragTo(kAway);
    EXPECT_EQ(shownFrame(), 5);
    dragTo(kOver);
    // A drag event that arrives with the mouse button already up must end the tracking and the
    // pressed look, although the pointer is still over the button.
    EXPECT_FALSE(drag(user.release()));
    EXPECT_EQ(shownFrame(), 5);
}

using OnOffButton = ControlBench;

// pressed and released are the values expected while the button is held and after it is let go;
// pressedFrame is the frame drawn in between. A latching button that is off turns on at the press,
// but one that is on keeps its value until the release and merely shows frame 3 meanwhile.
TEST_F(OnOffButton, ChangesAndShowsAsItsFlagsSay) {
    using enum JToggleFlags;
    constexpr int32_t kOff = 0, kShowingOn = 1, kOn = 2, kShowingOff = 3;
    const struct {
        JToggleFlags flags;
        bool before, pressed, released;
        int32_t pressedFrame;
    } cases[] = {
        {kLatching, false, true, true, kShowingOn},       {kLatching, true, true, false, kShowingOff},
        {kWhilePressed, true, false, false, kShowingOff}, {kOnAtRelease, false, false, true, kShowingOn},
        {kOnAtRelease, true, true, true, kShowingOn},     {kNone, false, false, false, kShowingOff},
    };
    auto& button = add<JAnimOnOffButton>(kRect, kSwitch);
    button.setEnabledStrip(&strip, 4, 1, {});
    for (const auto& [flags, before, pressed, released, pressedFrame] : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << static_cast<int>(flags) << ", from " << before);
        button.setButtonFlags(flags);
        button.setOn(before);

        // Leaving the button takes the press back.
        press(kOver);
        dragTo(kAway);
        EXPECT_EQ(shownFrame(), before ? kOn : kOff);
        release();
        EXPECT_EQ(button.isOn(), before);
        // Drops whatever the withdrawn press sent, so that the count at the end covers the second
        // press alone.
        takeSent();

        press(kOver);
        // A small move inside the button must leave the pressed state as it is.
        dragBy({1, 1});
        EXPECT_EQ(button.isOn(), pressed);
        EXPECT_EQ(shownFrame(), pressedFrame);
        release();
        EXPECT_EQ(button.isOn(), released);
        EXPECT_EQ(shownFrame(), released ? kOn : kOff);
        // One value if the whole gesture changed the state, none otherwise: kOnAtRelease from on
        // ends on and is silent.
        EXPECT_EQ(takeSent().size(), released != before ? 1u : 0u);
    }
}

TEST_F(OnOffButton, TakesAVisualStateOnlyOutsideAPress) {
    using enum JAnimOnOffButton::VisualState;
    auto& button = add<JAnimOnOffButton>(kRect, kSwitch);
    button.setEnabledStrip(&strip, 4, 1, {});
    button.setEnabledFrameMode(3);
    button.setVisualState(kPressedShowingOff);
    EXPECT_EQ(shownFrame(), 1);
    press(kOver);
    // Refused during the press: the state stays with the press, and after the release it is taken
    // from the value again, not from the state set before the press.
    button.setVisualState(kOff);
    EXPECT_EQ(button.getVisualState(), kPressedShowingOn);
    release();
    EXPECT_EQ(button.getVisualState(), kFromValue);
}

using ToggleSwitch = ControlBench;

// The longer side sets the direction, and each end takes a third of it. On the upright lever, 90
// pixels high, an offset of 30 still belongs to the upper end and gives on, 31 is the middle and
// toggles, and 60 is already the lower end and gives off. On the lying one the left end is off and
// the right end on.
TEST_F(ToggleSwitch, GoesToTheEndThatIsClickedAndTogglesInTheMiddle) {
    const struct {
        JRect rect;
        JPoint offset;
        bool fromOff, fromOn;
    } cases[] = {
        {{10, 10, 40, 100}, {5, 10}, true, true},   {{10, 10, 40, 100}, {5, 30}, true, true},
        {{10, 10, 40, 100}, {5, 31}, true, false},  {{10, 10, 40, 100}, {5, 60}, false, false},
        {{10, 10, 100, 40}, {10, 5}, false, false}, {{10, 10, 100, 40}, {45, 5}, true, false},
        {{10, 10, 100, 40}, {80, 5}, true, true},   {{10, 10, 100, 40}, {0, 0}, false, false},
    };
    for (const auto& [rect, offset, fromOff, fromOn] : cases) {
        SCOPED_TRACE(testing::Message() << rect << " at " << offset);
        auto& lever = add<JToggleSwitch>(rect, kSwitch);
        for (const bool before : {false, true}) {
            lever.setOn(before);
            click(rect.topLeft() + offset);
            EXPECT_EQ(lever.isOn(), before ? fromOn : fromOff);
        }
        // Cases share their rects and the tag, so a lever left behind would lie in the place of
        // the next one and be set by its broadcasts.
        destroy(lever);
    }
}

TEST_F(ToggleSwitch, FollowsADragAndShowsTheMiddleIfItHasAFrameForIt) {
    auto& lever = add<JAnimToggleSwitch>({0, 0, 90, 30}, kSwitch);
    lever.setEnabledStrip(&strip, 3, 1, {});
    lever.setOrientation(JOrientation::kHorizontal | JOrientation::kInverted);
    // Inverted, the low end is on: beyond 20 the lever is off, below 10 it is on, and 15 lies in
    // between.
    lever.setThresholds(10, 20);
    press({25, 5});
    EXPECT_EQ(shownFrame(), 0);
    dragTo({15, 5});
    EXPECT_EQ(shownFrame(), 1);
    dragTo({5, 5});
    EXPECT_EQ(shownFrame(), 2);
    // One value for the whole way: the press at 25 finds the lever off already, and the middle
    // sends nothing.
    EXPECT_EQ(takeSent(), Values{1});

    lever.setEnabledFrameMode(0);
    dragTo({15, 5});
    EXPECT_EQ(shownFrame(), 1);
    release();
    EXPECT_EQ(shownFrame(), 0);
}

// A group for the five-entry list. The group owns the parts; the vector keeps plain pointers for
// looking at them, which are dead once the group has deleted its children.
struct MultiButton : ControlBench {
    /// Buttons for the entries 1, 2 and 4, side by side; the last lies half over the one before it.
    MultiButton() {
        addPart(1, 0);
        addPart(2, 20);
        addPart(4, 30);
    }

    void addPart(int32_t value, int32_t left) {
        // kNoTag keeps a part out of the bench's broadcasts, which match by tag, so its state
        // comes from the group.
        auto part = std::make_unique<JAnimOnOffButton>(&editor, JRect::fromSize({left, 0}, 20, 20), kNoTag);
        part->setEnabledStrip(&strip, 4, 1, {});
        // Must come before the move below, which empties the pointer.
        parts.push_back(part.get());
        group.addChild(value, std::move(part));
    }
    std::vector<bool> lit() const {
        std::vector<bool> states;
        for (const JControl* part : parts) states.push_back(part->isOn());
        return states;
    }

    JMultiButton& group = add(std::make_unique<JMultiButton>(&editor, kList));
    std::vector<JControl*> parts;
};

TEST_F(MultiButton, SelectsTheTopmostChildThatIsPressed) {
    click({5, 5});
    EXPECT_EQ(lit(), (std::vector{true, false, false}));
    // x = 35 lies in the second part (20 to 40) and in the third (30 to 50); the one added last
    // wins. Entry 4 of 0..4 is sent as 1.0, entry 1 as 0.25.
    click({35, 5});
    EXPECT_EQ(lit(), (std::vector{false, false, true}));
    EXPECT_FALSE(press({55, 5}));
    EXPECT_EQ(takeSent(), (Values{0.25f, 1.0f}));
}

TEST_F(MultiButton, GoesBackWhenThePointerLeavesAndDeselectsAtASecondClick) {
    group.setStepIndex(1);
    group.setDeselectValue(3);
    // x = 25 is in the second part alone: the press sends entry 2 as 0.5, and leaving sends the
    // former entry 1 as 0.25.
    press({25, 5});
    dragTo(kAway);
    release();
    EXPECT_EQ(takeSent(), (Values{0.5f, 0.25f}));
    click({5, 5});
    // Entry 3 has no part, so selecting it leaves the whole group dark.
    EXPECT_EQ(group.getStepIndex(), 3);
    EXPECT_EQ(lit(), (std::vector{false, false, false}));
}

TEST_F(MultiButton, KeepsItsSelectionAtASecondClickWhenThereIsNoStepToGoTo) {
    group.setStepIndex(1);
    group.setDeselectValue(JMultiButton::kNoStep);
    click({5, 5});
    EXPECT_EQ(takeSent(), Values{});
    EXPECT_EQ(lit(), (std::vector{true, false, false}));
}

TEST_F(MultiButton, RedrawsForItsChildren) {
    group.setStepIndex(1);
    // The first paint uses up the pending redraws, so that the second shows the group at rest.
    paint();
    EXPECT_TRUE(paint().empty());
    press({5, 5});
    ASSERT_EQ(paint().size(), 3u);
    EXPECT_EQ(canvas.calls().front().clip, JRect::fromSize(kViewOrigin, 20, 20));
    EXPECT_TRUE(group.intersectsRect(canvas, 0, {45, 5, 60, 6}));
    // The last part ends at x = 50 and its right edge is exclusive, so a rect that starts there
    // misses it while one from 45 touches it.
    EXPECT_FALSE(group.intersectsRect(canvas, 0, {50, 5, 60, 6}));
}

TEST_F(MultiButton, TakesItsChildrenAlongWhenItLeavesTheEditor) {
    group.leaveEditor();
    EXPECT_NE(parts.front()->getEditor(), &editor);
}

TEST_F(MultiButton, OwnsEachChildOnceAndMayLoseThemInMidPress) {
    group.setStepIndex(3);
    // A part added for the entry that is already selected has to light up at once.
    addPart(3, 100);
    EXPECT_TRUE(parts.back()->isOn());
    group.addChild(0, nullptr);
    // The group already owns this part. Taken twice it would be drawn twice and deleted twice; the
    // count of four is the three first parts and the one for entry 3.
    group.addChild(0, std::unique_ptr<JControl>(parts.front()));
    EXPECT_EQ(paint().size(), 4u);

    press({5, 5});
    // The pressed part dies during the press. The next drag must give up tracking and not reach
    // for it.
    group.deleteAllChildren();
    EXPECT_FALSE(dragTo(kAway));
}

}  // namespace
