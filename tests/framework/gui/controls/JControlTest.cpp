/*
 * Checks the base control and two picture controls on a bench with a fake editor, parameter
 * storage and canvas. A control keeps a normalized value, which the parameter named by its tag
 * turns into a plain number or text. A user's gesture does not change that value directly: the
 * control sends the wanted value to the editor, and the value comes back from there. The tests
 * therefore look in two places, at takeSent for what was sent since the last call and at the
 * control for what it holds.
 */
#include <limits>
#include <string>

#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/Pictures.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

using Control = ControlBench;
constexpr JRect kRect{10, 10, 50, 50};
constexpr JPoint kInside{20, 20};

// The buffer starts with a marker, so a control that formats nothing gives back "untouched"
// instead of an empty text. The default length leaves one byte of the 32 for the terminator.
std::string textOf(const JControl& control, int32_t maxLen = 31) {
    char text[32] = "untouched";
    control.formatNormalizedValue(control.getValue(), text, maxLen);
    return text;
}

TEST_F(Control, TakesItsParameterFromTheStorageWhenAskedByTag) {
    auto& control = add<JControl>(kRect, kLevel);
    EXPECT_EQ(control.getMinimum(), -50.0f);
    EXPECT_EQ(control.getMaximum(), 50.0f);
    EXPECT_EQ(control.getDefaultValue(), 0.5f);

    storage.setValue(kLevel, 0.75f);
    control.syncFromParameter(kList);
    // The wildcard does not count as a match here, so the value stays at 0.5. The sync for another
    // tag before it is ignored as well.
    control.setValueIfTag(kAnyTag, 0.0f);
    EXPECT_EQ(control.getValue(), 0.5f);
    control.syncFromParameter(kLevel);
    // 0.75 of the range from -50 to 50 is 0.75 * 100 - 50 = 25.
    EXPECT_EQ(control.getPlainValue(), 25.0f);
    EXPECT_EQ(textOf(control), "25 dB");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Control, AsksForARedrawOnlyWhenItsValueChanges) {
    auto& control = add<JControl>(kRect, kLevel);
    paint();
    control.setValue(0.5f);
    EXPECT_FALSE(control.needsRedraw());
    // setValue does not clamp: 1.5 is stored as it is.
    control.setValue(1.5f);
    EXPECT_TRUE(control.needsRedraw());
    EXPECT_EQ(control.getValue(), 1.5f);
}

TEST_F(Control, WithoutAParameterConvertsNothingAndStepsByItself) {
    JControl withoutStorage(&editor, kRect, kLevel);
    // Three ways to have no parameter: a control built without the storage, one without a tag, and
    // one whose tag the storage does not know.
    for (JControl* control : {&withoutStorage, &add<JControl>(kRect, kNoTag), &add<JControl>(kRect, kSwitch + 1)}) {
        SCOPED_TRACE(control->getTag());
        control->syncFromParameter(kAnyTag);
        control->setPlainValue(0.25f);
        EXPECT_EQ(control->getValue(), 0.25f);
        EXPECT_EQ(control->getPlainValue(), 0.25f);
        EXPECT_EQ(textOf(*control), "untouched");
        EXPECT_FLOAT_EQ(control->offsetValue(0.25f, 10, 0.5f), 0.3f);
        EXPECT_EQ(control->offsetValue(0.25f, -26, 1.0f), 0.0f);
    }
}

TEST_F(Control, PrefersItsOwnConversionsToTheParameters) {
    auto& control = add<JControl>(kRect, kLevel);
    control.setValueConverter(
        {[](float plain, char* out) -> int32_t { return std::sprintf(out, "%.0f units", double{plain}); },
         [](float value, float, float max) { return value * max; },
         [](float plain, float, float max) { return plain / max; }});
    // The control's own conversion gives 12.5 / 50 = 0.25, while the parameter's would give (12.5
    // + 50) / 100 = 0.625.
    control.setPlainValue(12.5f);
    EXPECT_EQ(control.getValue(), 0.25f);
    control.setValue(1.0f);
    EXPECT_EQ(textOf(control, 4), "50 u");
    // Removing the format function gives the text back to the parameter. The length of 4 above
    // cuts "50 units" to "50 u".
    control.setFormatFunction(nullptr);
    EXPECT_EQ(textOf(control), "50 dB");
}

TEST_F(Control, CountsStepsFromItsStep) {
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float step, value;
        int32_t index;
        // A step of 0.25 gives 1 / 0.25 = 4 positions, numbered 0 to 3 and spaced 1 / 3 apart. A
        // step of 0 counts as 0.01, hence the last index 99. Steps of 1 or below 0 leave a single
        // position, whose value is 0, and a value that is not a number falls to index 0.
        float valueOfIndex;
    } cases[] = {{0.25f, 0.3f, 1, 1.0f / 3},   {0.25f, 1.0f, 3, 1.0f}, {0.25f, -4.0f, 0, 0.0f},
                 {0.0f, 1.0f, 99, 1.0f},       {1.0f, 1.0f, 0, 0.0f},  {-0.5f, 1.0f, 0, 0.0f},
                 {0.25f, kNotANumber, 0, 0.0f}};
    for (const auto& [step, value, index, valueOfIndex] : cases) {
        SCOPED_TRACE(testing::Message() << "step " << step << ", value " << value);
        JControl control(nullptr, kRect, kNoTag);
        control.setStep(step);
        control.setValue(value);
        EXPECT_EQ(control.getStepIndex(), index);
        control.setStepIndex(index);
        EXPECT_EQ(control.getValue(), valueOfIndex);
    }
}

TEST_F(Control, KeysAndTheirRepeatsMoveBySteps) {
    auto& control = add<JControl>(kRect, kLevel);
    const std::pair<JKeyCode, float> cases[] = {{JKeyCode::kUp, 1},
                                                {JKeyCode::kDown, -1},
                                                {JKeyCode::kPageUp, 10},
                                                {JKeyCode::kPageDown, -10},
                                                {JKeyCode::kLeft, 0}};
    for (const auto& [key, decibels] : cases) {
        // Each key starts again from the middle, so the press and its repeat add up to twice its
        // step. Left is not a key the control knows, so both calls must refuse it.
        control.setPlainValue(0.0f);
        EXPECT_EQ(control.keyDown(user.key(key)), decibels != 0);
        EXPECT_EQ(control.keyRepeat(user.key(key)), decibels != 0);
        EXPECT_NEAR(control.getPlainValue(), 2 * decibels, 1e-3);
    }
    // A page step of 0 turns the page keys off: the key is reported as not handled.
    control.setKeySteps(1, 0);
    EXPECT_FALSE(control.keyDown(user.key(JKeyCode::kPageUp)));
}

TEST_F(Control, TheWheelMovesByTheParametersStepsUntilTheEnd) {
    auto& control = add<JControl>(kRect, kList);
    // Shift makes no finer steps here, because a list can only move by whole entries of 0.25.
    user.hold(JModifierFlags::kShift);
    EXPECT_FALSE(control.mouseWheel(user.wheel(-1)));
    EXPECT_TRUE(control.mouseWheel(user.wheel(3)));
    // Three more entries from 0.75 would pass the end, so the value stops at 1. The next turn has
    // nowhere to go: it is refused and sends nothing.
    EXPECT_TRUE(control.mouseWheel(user.wheel(3)));
    EXPECT_FALSE(control.mouseWheel(user.wheel(1)));
    EXPECT_EQ(takeSent(), (Values{0.75f, 1.0f}));
}

TEST_F(Control, NeverSetsItsOwnValue) {
    // Built without the bench's add, so nothing hands the sent value back. The wheel is handled,
    // yet the value stays at 0.
    JControl unheard(&editor, kRect, kNoTag);
    EXPECT_TRUE(unheard.mouseWheel(user.wheel(5)));
    EXPECT_EQ(unheard.getValue(), 0.0f);
}

TEST_F(Control, AControlClickAsksForTheDefault) {
    auto& control = add<JControl>(kRect, kLevel);
    control.setValue(1.0f);
    user.hold(JModifierFlags::kControl);
    // The reset is complete on the press and starts no drag. The click after it sends 0.5 again
    // although the value is already there.
    EXPECT_FALSE(press(kInside));
    click(kInside);
    EXPECT_EQ(takeSent(), (Values{0.5f, 0.5f}));

    control.hide();
    // These calls go straight to the control, so that its own checks are tested and not only the
    // hit test. Each condition is undone before the next, so one alone has to stop the reset.
    control.mouseDown(user.now());
    control.show();
    control.setMouseEnabled(false);
    control.mouseDown(user.now());
    control.setMouseEnabled(true);
    control.setResetOnCtrlClick(false);
    click(kInside);
    EXPECT_TRUE(takeSent().empty());
}

using Picture = ControlBench;

TEST_F(Picture, LetsClicksThroughToWhatLiesBelow) {
    auto& below = add<JControl>(kRect, kLevel);
    add<JBitmapPicture>(kRect, kNoTag);
    EXPECT_EQ(view.hitTest(user.press(kInside + kViewOrigin)), &below);
}

TEST_F(Picture, ShowsTheFrameOfItsStepOverItsBackgroundInEitherLook) {
    const FakeBitmap back("back");
    const FakeBitmap greyed("greyed");
    auto& picture = add<JAnimPicture>(kRect, kList);
    picture.setEnabledBitmap(&back, {});
    picture.setEnabledStrip(&strip, 5, 1, {});
    picture.setDisabledStrip(&greyed, 5, 1, {0, 100});
    for (int32_t entry = 0; entry < 5; ++entry) {
        picture.setPlainValue(static_cast<float>(entry));
        EXPECT_EQ(shownFrame(), entry);
    }
    EXPECT_EQ(canvas.bitmapNames(), (std::vector<std::string>{"back", "strip"}));
    EXPECT_EQ(canvas.calls().back().to, kRect.movedBy(kViewOrigin));

    view.setEnabled(false);
    // The strip for the disabled look is read from an offset of 100, so entry 4 shows as 104. The
    // background was set for the enabled look only and is no longer drawn.
    EXPECT_EQ(shownFrame(), 104);
    EXPECT_EQ(canvas.bitmapNames(), std::vector<std::string>{"greyed"});
}

}  // namespace
