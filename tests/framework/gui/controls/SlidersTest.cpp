/*
 * Checks sliders, slide switches and rotary switches by pressing and dragging with a simulated
 * mouse. Each gesture is turned into a value by the control's geometry and drag mode, sent to the
 * editor and handed back, so later moves start from the updated value. Most expectations list the
 * values sent since the last takeSent; a move that changes nothing adds no entry. Modifier keys
 * are held through the user object and apply to the events that follow.
 */
#include "framework/gui/controls/Switches.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

/// A vertical slider at 0.5, with a knob of 20 pixels and a travel of 80.
class Slider : public ControlBench {
protected:
    // 100 pixels high, so the centre of the knob runs from 10 to 90 pixels below the top and the
    // value is (90 - pixels) / 80.
    static constexpr JRect kRect{30, 40, 50, 140};

    /// On the track, `pixels` below its top.
    static JPoint at(int32_t pixels) { return kRect.topLeft() + JPoint{5, pixels}; }

    JKnobSlider& slider = add<JKnobSlider>(kRect, kLevel);
};

TEST_F(Slider, CentresItsKnobUnderThePointer) {
    slider.setEnabledKnob(&strip, {});
    // At 30 pixels the value is (90 - 30) / 80 = 0.75. The knob is drawn with its centre at the
    // pointer's height, 10 pixels below its own top.
    for (const auto& [pixels, value] : {std::pair{10, 1.0f}, {90, 0.0f}, {30, 0.75f}}) {
        click(at(pixels));
        EXPECT_EQ(takeSent(), Values{value});
        EXPECT_EQ(paint().back().to, JRect::fromSize(kViewOrigin + at(pixels) - JPoint{5, 10}, 20, 20));
    }
}

TEST_F(Slider, FollowsThePointerBeyondItsEndsAndBack) {
    press(at(50));
    // -100 is held at the top and sends 1. Moving on to 0 is still above the travel, so it sends
    // nothing, and 70 gives 0.25 at once.
    for (const int32_t pixels : {30, -100, 0, 70}) dragTo(at(pixels));
    EXPECT_EQ(takeSent(), (Values{0.5f, 0.75f, 1.0f, 0.25f}));
}

TEST_F(Slider, MovesFinelyWithShiftAndThenReturnsToThePointer) {
    user.hold(JModifierFlags::kShift);
    // With shift the press does not jump: the value stays at 0.5 and nothing is sent. The 40
    // pixels up then count a quarter, 0.5 + 40 / 80 / 4 = 0.625. Without shift the value jumps to
    // the pointer, 0.25, and the last 40 pixels again add 0.125.
    press(at(90));
    dragTo(at(50));
    user.hold(JModifierFlags::kNone);
    dragTo(at(70));
    user.hold(JModifierFlags::kShift);
    dragTo(at(30));
    EXPECT_EQ(takeSent(), (Values{0.625f, 0.25f, 0.375f}));
}

TEST_F(Slider, TurnsBackAtOnceInRelativeMode) {
    slider.setDragMode(JSliderDragMode::kRelative);
    // The second member is the sign of the vertical move that raises the value: upwards when
    // inverted, downwards when normal.
    for (const auto& [direction, up] : {std::pair{JOrientation::kInverted, -1}, {JOrientation::kNormal, 1}}) {
        slider.setOrientation(JOrientation::kVertical | direction);
        slider.setValue(0.5f);
        press(at(5));
        EXPECT_FALSE(user.isCursorVisible());
        // 200 pixels would add 2.5 but stop at 1. The 20 back take off 0.25 at once, without first
        // using up the overshoot.
        for (const int32_t pixels : {200, -20, -200, 20}) dragBy({0, up * pixels});
        release();
        EXPECT_EQ(takeSent(), (Values{1.0f, 0.75f, 0.0f, 0.25f}));
        // The cursor is hidden during the drag and reappears where it was pressed.
        EXPECT_EQ(cursor(), at(5));
        EXPECT_TRUE(user.isCursorVisible());
    }
}

TEST_F(Slider, CanInsistOnItsKnob) {
    slider.setDragMode(JSliderDragMode::kKnobOnly);
    // At 0.5 the knob covers 40 to 60 pixels, so 39 just misses it. Grabbing its edge does not
    // centre it: the drag of 20 pixels takes 20 / 80 from 0.5.
    EXPECT_FALSE(press(at(39)));
    EXPECT_TRUE(press(at(40)));
    dragBy({0, 20});
    EXPECT_EQ(takeSent(), Values{0.25f});
}

TEST_F(Slider, PagesUntilItsKnobReachesThePointer) {
    slider.setDragMode(JSliderDragMode::kKnobOrPage);
    user.desktop.time = UINT32_MAX - 2 * Desktop::kDoubleClickTime - 100;  // The clock wraps in the first pause.
    const auto stepsWithin = [&](uint32_t milliseconds) {
        drag(user.wait(milliseconds));
        return takeSent().size();
    };
    press(at(31));
    EXPECT_EQ(takeSent(), Values{0.51f});
    // The two waits may run in either order, since they add up to 500 milliseconds both ways. The
    // first repeat comes only after that.
    EXPECT_EQ(stepsWithin(50) + stepsWithin(450), 0u);
    EXPECT_EQ(stepsWithin(1), 1u);
    // Later repeats come after more than 30 milliseconds, and with shift after more than 120, four
    // times as slowly.
    EXPECT_EQ(stepsWithin(30), 0u);
    user.hold(JModifierFlags::kShift);
    EXPECT_EQ(stepsWithin(1), 1u);
    EXPECT_EQ(stepsWithin(120), 0u);

    // Each wait is just long enough for one step, so the first one without a step means that
    // paging has ended. The knob's centre reaches the pointer at (90 - 31) / 80 = 0.7375, and 0.74
    // is the first step at or past it.
    while (stepsWithin(121) > 0) {
    }
    EXPECT_NEAR(slider.getValue(), 0.74f, 1e-5f);
    // Paging that has reached its goal does not start again in the same press, even if the pointer
    // moves further away.
    user.moveTo(kViewOrigin + at(0));
    EXPECT_EQ(stepsWithin(1000), 0u);
}

TEST_F(Slider, SendsNumbersAlsoWithoutRoomToTravel) {
    // The knob fills the whole track, so the travel is 0. A division by it must not put infinity
    // or a non-number into what is sent: one pixel up gives 1, and the pixel of the press gives
    // 0.5 again.
    slider.setKnobRect({0, 0, 20, 100});
    slider.setDragMode(JSliderDragMode::kKnobOnly);
    press(at(50));
    dragTo(at(49));
    dragTo(at(50));
    EXPECT_EQ(takeSent(), (Values{1.0f, 0.5f}));
}

using Switches = ControlBench;

TEST_F(Switches, AnimSliderGivesEachFrameAnEqualShare) {
    auto& slider = add<JAnimSlider>({0, 0, 100, 20}, kLevel);
    slider.setEnabledStrip(&strip, 4, 1, {});
    // Four frames share the range in quarters: 0.24 is still in frame 0 and 0.25 begins frame 1.
    // The value 1 would begin a fifth frame and is kept in the last.
    for (const auto& [value, frame] : {std::pair{0.24f, 0}, {0.25f, 1}, {0.76f, 3}, {1.0f, 3}}) {
        slider.setValue(value);
        EXPECT_EQ(shownFrame(), frame);
    }
}

TEST_F(Switches, SlideSwitchFollowsZoneByZone) {
    auto& slide = add<JAnimSlideSwitch>({10, 0, 110, 20}, kList);
    slide.setEnabledStrip(&strip, 5, 1, {});
    // The relative mode has no effect on a slide switch: the press still selects the zone under
    // it.
    slide.setDragMode(JSliderDragMode::kRelative);
    press({30, 5});
    // Each zone is 20 pixels wide, starting at x = 10. From 30 to 49 is entry 1, 50 begins entry
    // 2, and 500 counts as the last entry.
    for (const int32_t x : {49, 50, 69, 500}) dragTo({x, 5});
    EXPECT_EQ(takeSent(), (Values{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(shownFrame(), 4);
}

TEST_F(Switches, SlideSwitchTakesAClickOnALabelBesideItsTrack) {
    auto& slide = add<JSlideSwitch>({10, 0, 110, 20}, kList);
    EXPECT_FALSE(press({80, 25}));
    // The label is given relative to the control's corner, so it covers x from 70 to 90 in the
    // view, outside the control's own rectangle.
    slide.addPosition({60, 20, 80, 30}, 3);
    click({80, 25});
    EXPECT_EQ(takeSent(), (Values{0.75f, 0.75f})) << "once for the label, once for its zone";
}

/// Five positions, 45 degrees apart, from left to right.
class RotarySwitch : public ControlBench {
protected:
    RotarySwitch() { knob.setAngleRange(90, 270); }

    static JPoint at(double degrees) { return pointOnCircle({200, 200}, 90, degrees); }

    JAnimRotarySwitch& knob = add<JAnimRotarySwitch>({100, 100, 300, 300}, kList);
};

TEST_F(RotarySwitch, MovesAnEntryInTwentyPixels) {
    press(at(0));
    // An entry takes 20 pixels, so 19 send nothing and the next one sends 0.25. With shift it
    // takes 80.
    dragBy({0, -19});
    EXPECT_EQ(takeSent(), Values{});
    dragBy({0, -1});
    user.hold(JModifierFlags::kShift);
    dragBy({0, -79});
    EXPECT_EQ(takeSent(), Values{0.25f});
    dragBy({0, -1});
    EXPECT_EQ(takeSent(), Values{0.5f});
}

TEST_F(RotarySwitch, HasASectorForEachStepAndIgnoresTheGap) {
    knob.setKnobMode(JKnobMode::kCircular);
    // The widened sweep runs from 72 to 288 degrees, and takes presses from 27 degrees further out.
    const std::pair<double, Values> cases[] = {{50, {0.0f}},  {112, {0.0f}}, {118, {0.25f}}, {180, {0.5f}},
                                               {248, {1.0f}}, {310, {1.0f}}, {320, {}},      {40, {}}};
    // Five sectors of 216 / 5 = 43.2 degrees follow from 72, so the first ends at 115.2 and the
    // last begins at 244.8. That puts 112 and 118 on different sides of a border.
    for (const auto& [degrees, expected] : cases) {
        click(at(degrees));
        EXPECT_EQ(takeSent(), expected) << degrees;
    }
}

TEST_F(RotarySwitch, CanBeTurnedByItsTail) {
    knob.setKnobMode(JKnobMode::kCircular);
    knob.setGrabPointerOnly(true);
    // Puts the pointer at 180 degrees, so the press at 0 takes hold of the opposite end. That end
    // at 45 degrees means the pointer at 225, which is entry 3.
    knob.setStepIndex(2);
    press(at(0));
    dragTo(at(45));
    EXPECT_EQ(takeSent(), (Values{0.5f, 0.75f}));
}

TEST_F(RotarySwitch, TakesAClickOnALabelOnce) {
    const JRect labels[] = {{-50, 0, -30, 10}, {-50, 10, -30, 20}};
    knob.addPosition({-50, 20, -30, 30}, 4);
    // Without an index a label takes its place in the order of adding, here 1. The array is
    // numbered from its own start, so its two labels mean entries 0 and 1. The click at 140 meets
    // no label.
    knob.addPosition({-50, 30, -30, 40});
    knob.addPositions(labels);
    for (const auto mode : {JKnobMode::kCircular, JKnobMode::kRelativeCircular, JKnobMode::kLinear}) {
        knob.setKnobMode(mode);
        for (const int32_t y : {100, 110, 120, 130, 140}) click({50, y});
        EXPECT_EQ(takeSent(), (Values{0.0f, 0.25f, 1.0f, 0.25f}));
    }
}

}  // namespace
