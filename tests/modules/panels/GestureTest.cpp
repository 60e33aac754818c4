/*
 * Plays a user's mouse, wheel and keys on a real panel and compares the plug-in's parameters, its
 * edit calls, the pointer and the keyboard focus with what each action should give. A test usually
 * sets a known start value, acts through `user`, then reads `value` and `takeGestures`. Reading
 * the gestures also empties the list, so some tests call it just to discard the edits of their
 * preparation.
 */
#include "tests/modules/panels/OpenPanel.h"

namespace {

// The sweep is 300 degrees, so from the top at 0.5 to the right is 90 / 300 = 0.3 more, which
// makes 0.8.
constexpr float kQuarterTurn = 90.0f / 300.0f;
constexpr float kOneDegree = 1.0f / 300.0f;
constexpr float kRounding = 1e-5f;

using Gestures = PanelTest;
QM_TEST_PANELS(Gestures);

TEST_P(Gestures, ADragIsOneGestureThatIsSeenAndHeard) {
    const double levelBefore = levelDb();
    const host::Picture before = picture();

    user.moveTo(knobTop);
    user.press();
    user.moveTo({knobRight.x, knobTop.y});
    user.moveTo(knobRight);
    user.release();
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    EXPECT_NEAR(value(gain), 0.5f + kQuarterTurn, 2 * kOneDegree);
    EXPECT_NEAR(levelDb() - levelBefore, GetParam().product == Product::kCompressor ? 10.0 : 7.2, 0.3);

    // The first picture was taken with the pointer off the panel, so it leaves again and cannot
    // itself be the difference.
    user.leave();
    EXPECT_FALSE(picture() == before);
}

TEST_P(Gestures, ShiftIsFineAndControlClickResets) {
    const float factoryValue = value(gain);
    setValue(gain, 0.2f);

    user.moveTo(knobTop);
    user.holdKey(VK_SHIFT);
    user.press();
    user.moveTo(knobRight);
    user.release();
    user.releaseKey();
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    // With shift the drag counts for a quarter: 0.2 + 0.3 / 4 = 0.275.
    EXPECT_NEAR(value(gain), 0.2f + kQuarterTurn / 4, kOneDegree);

    user.holdKey(VK_CONTROL);
    user.press();
    user.release();
    user.releaseKey();
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    EXPECT_EQ(value(gain), factoryValue);
}

TEST_P(Gestures, ALinearDragHidesThePointerAndPutsItBack) {
    constexpr int32_t kPixelsPerStep = 3;
    desk.ui([&] { plugin->setKnobMode(host::KnobMode::kLinear); });
    setValue(gain, 0.2f);

    user.moveTo(knobRight);
    user.press();
    EXPECT_FALSE(cursorIsShown());
    // Thirty pixels at three a step are ten steps: 0.2 becomes 0.233 on the compressor and about
    // 0.242 on the equaliser.
    user.moveTo(knobRight + JPoint{10 * kPixelsPerStep, 0});
    user.release();
    EXPECT_TRUE(cursorIsShown());
    EXPECT_EQ(user.pointer(), knobRight);
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    EXPECT_NEAR(value(gain), 0.2f + 10 * gainStep, kRounding);
}

TEST_P(Gestures, WheelAndArrowKeysStep) {
    setValue(gain, 0.2f);
    user.moveTo(knobTop);
    user.press();
    user.release();
    takeGestures();
    // Read only now, because the click before it may itself turn the knob.
    const float start = value(gain);

    user.turnWheel(3);
    EXPECT_NEAR(value(gain), start + 3 * gainStep, kRounding);
    user.hitKey(VK_DOWN);
    EXPECT_NEAR(value(gain), start + 2 * gainStep, kRounding);
    takeGestures();

    user.hitKey(VK_UP);
    EXPECT_NEAR(value(gain), start + 3 * gainStep, kRounding);
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
}

TEST_P(Gestures, ATypedValueIsTakenAtReturnAndDroppedAtEscape) {
    ASSERT_TRUE(openTextField());
    // The double click may leave edits of its own, which are not the field's.
    takeGestures();
    user.type("-3db");
    user.hitKey(VK_RETURN);
    EXPECT_FALSE(hasTextField());
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    EXPECT_TRUE(desk.ui([&] { return plugin->parameterText(gain); }).ends_with("-3.0 dB"));

    ASSERT_TRUE(openTextField());
    const float kept = value(gain);
    user.type("9");
    user.hitKey(VK_ESCAPE);
    EXPECT_FALSE(hasTextField());
    EXPECT_EQ(value(gain), kept);
}

TEST_P(Gestures, AClosingFieldLeavesTheKeysWithTheWindowThatHadThem) {
    const HWND host = window.handle();
    const HWND panel = GetWindow(host, GW_CHILD);
    const auto focus = [&] { return desk.ui([] { return GetFocus(); }); };
    desk.ui([&] { SetFocus(host); });

    for (const WORD closing : {WORD{VK_RETURN}, WORD{VK_ESCAPE}}) {
        SCOPED_TRACE(closing);
        ASSERT_TRUE(openTextField());
        EXPECT_NE(focus(), host);
        user.type("-3db");
        user.hitKey(closing);
        EXPECT_FALSE(hasTextField());
        EXPECT_EQ(focus(), host);
    }

    // Where the focus went away from the field, it stays.
    ASSERT_TRUE(openTextField());
    // Nothing is typed here: losing the focus alone must close the field, without handing the
    // focus back to the host.
    desk.ui([&] { SetFocus(panel); });
    EXPECT_FALSE(hasTextField());
    EXPECT_EQ(focus(), panel);
}

/// A switch of each product, off at 0 and on at 1: In, and All Bypass.
struct Switch {
    int32_t parameter;
    JPoint middle;
};
Switch switchOf(const Deliverable& file) {
    return file.product == Product::kCompressor ? Switch{5, {100, 45}} : Switch{0, {56, 270}};
}

using Taps = PanelTest;
QM_TEST_PANELS(Taps);

TEST_P(Taps, AreClicksThatTurnASwitchBothWaysSetACircularKnobAndOpenItsField) {
    const auto [parameter, middle] = switchOf(GetParam());
    setValue(parameter, 0.0f);
    user.moveTo(middle);
    for (const float turnedTo : {1.0f, 0.0f}) {
        user.tap();
        EXPECT_EQ(value(parameter), turnedTo);
        EXPECT_EQ(takeGestures(), oneGestureOn(parameter));
    }

    desk.ui([&] { plugin->setKnobMode(host::KnobMode::kCircular); });
    setValue(gain, 0.2f);
    user.moveTo(knobRight);
    user.tap();
    // A circular knob jumps to the angle of the tap, 0.8 at the right, whatever the 0.2 before it.
    EXPECT_NEAR(value(gain), 0.5f + kQuarterTurn, 2 * kOneDegree);
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));

    user.moveTo(knobTop);
    user.doubleTap();
    EXPECT_TRUE(hasTextField());
}

using GraphGestures = PanelTest;
QM_TEST_PANELS(GraphGestures, Product::kEqualiser);

TEST_P(GraphGestures, AHandleDragsItsBandsGainAndFrequency) {
    constexpr int32_t kMfGain = 9;
    constexpr int32_t kMfFrequency = 10;
    constexpr JPoint kHandleAt850Hz{341, 108};

    user.moveTo(kHandleAt850Hz);
    user.press();
    user.moveTo(kHandleAt850Hz + JPoint{30, -40});
    user.release();

    // 6.64 rows make a decibel, and 58.6 columns an octave.
    EXPECT_NEAR(value(kMfGain), 0.75f, 0.01f);
    // The 40 rows up are about 6 dB. The 30 columns to the right are 30 / 58.6 = 0.51 octaves, and
    // 850 Hz times 2 to the 0.51 is about 1212 Hz.
    EXPECT_NEAR(std::stod(desk.ui([&] { return plugin->parameterText(kMfFrequency); })), 1212.0, 25.0);
    const std::string gestures = takeGestures();
    for (const std::string call : {"begin 9", "end 9", "begin 10", "end 10"}) {
        EXPECT_NE(gestures.find(call), std::string::npos) << gestures;
        // The same first and last position means that the call occurs exactly once. The changes of
        // two parameters may interleave, so the whole text is not compared.
        EXPECT_EQ(gestures.find(call), gestures.rfind(call)) << gestures;
    }
}

}  // namespace
