/*
 * Checks the parser for typed numbers and the text controls that show, drag and edit a value. A
 * double click opens a fake field through the binding and makes the control modal. Enter sends the
 * text through the analyzer to the editor, while Escape drops it; both close the field. While a
 * field is open, the control leaves drawing and input to it. The last tests cover a control
 * without a binding and one tied to a separate pop-up view.
 */
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/gui/controls/JPluginFontTextEditControl.h"
#include "framework/gui/controls/TextEdits.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

constexpr JRect kRect{10, 20, 70, 35};
constexpr JPoint kOver{30, 25};

TEST(TextAnalyzerReal, ReadsNumbersWithAScaleAndRefusesTheRest) {
    // Spaces are dropped, and reading stops at a second point, so "1.5.7-" gives 1.5. A scale
    // letter must be the last character, follow a digit and have the right case.
    constexpr std::nullopt_t kRefused = std::nullopt;
    const std::pair<std::string, std::optional<float>> cases[] = {
        {" - 12 . 5", -12.5f}, {"+.5", 0.5f},      {"12.5k", 12500.0f}, {"1.5M", 1.5e6f},
        {"250 m", 0.25f},      {"2n", 2e-6f},      {"1.5.7-", 1.5f},    {"-", 0.0f},
        {"1e3", kRefused},     {"12k5", kRefused}, {"k", kRefused},     {"1kk", kRefused},
        {"1K", kRefused},      {"1,5", kRefused},  {"  ", kRefused},    {"", kRefused},
    };
    const JTextAnalyzerReal analyzer;
    // Copies each case, because isValid takes a text it may write to and the table is constant.
    for (auto [text, value] : cases) {
        SCOPED_TRACE(text);
        ASSERT_EQ(analyzer.isValid(text.data()), value.has_value());
        if (!value) continue;
        EXPECT_FLOAT_EQ(analyzer.parse(text.c_str()), *value);
    }
    // The digits alone exceed the range of a float by far, yet the result must not become
    // infinite.
    EXPECT_TRUE(std::isfinite(analyzer.parse((std::string(254, '9') + 'M').c_str())));
}

struct TextEdit : ControlBench {
    TextEdit() { edit.setEnabledTextStyle(kWhiteColour, JTextAlignment::kLeft, 0, JFontStyle::kPlain); }

    // Throws when no field has opened, because the reference would have nothing to refer to and a
    // fatal assertion cannot be used in a function that returns a value. Each call double-clicks
    // again, so an open field is reached through the binding.
    FakeTextEditImp& openField() {
        doubleClick(kOver);
        release();
        if (!binding.openField) throw std::runtime_error("the double click opened no field");
        return *binding.openField;
    }
    std::string paintedText() { return paint().empty() ? "(nothing)" : canvas.calls().back().text; }

    JDrawTextEdit& edit = add<JDrawTextEdit>(kRect, kLevel);
};

TEST_F(TextEdit, DrawsItsValueIntoItsTextRectangle) {
    edit.setEnabledColour(kBlackColour);
    edit.setPlainValue(-12.0f);
    EXPECT_EQ(paintedText(), "-12 dB");
    EXPECT_EQ(canvas.calls().back().to, kRect.movedBy(kViewOrigin));
    // Nothing has changed since the last painting, so nothing is drawn.
    EXPECT_TRUE(paint().empty());

    edit.setTextRect({2, 3, 40, 12});
    edit.setPlainValue(7.0f);
    EXPECT_EQ(paintedText(), "7 dB");
    EXPECT_EQ(canvas.calls().front().to, kRect.movedBy(kViewOrigin));
    // The text rectangle is relative to the control: its left edge is 100 for the view, 10 for the
    // control and 2 of its own. The background still fills the whole control.
    EXPECT_EQ(canvas.calls().back().to, (JRect{112, 73, 150, 82}));
}

TEST_F(TextEdit, WithoutAParameterIsALabel) {
    edit.setTag(1001);
    paint();
    // Text longer than 255 characters is cut.
    edit.setText(std::string(300, 'x').c_str());
    EXPECT_EQ(paintedText(), std::string(255, 'x'));
}

TEST_F(TextEdit, TakesTheMouseAsItsModeSays) {
    const struct {
        JEditMode mode;
        bool drags, opens;
    } cases[] = {{JEditMode::kNone, false, false},
                 {JEditMode::kType, false, true},
                 {JEditMode::kDrag, true, false},
                 {JEditMode::kTypeAndDrag, true, true}};
    for (const auto& [mode, drags, opens] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        edit.setEditMode(mode);
        EXPECT_EQ(edit.isMouseEnabled(), drags || opens);
        EXPECT_EQ(press(kOver), drags);
        release();
        doubleClick(kOver);
        EXPECT_EQ(edit.isEditing(), opens);
        // In a mode with both, the double click opens the field and must not also leave a drag
        // running.
        EXPECT_EQ(dragBy({0, -1}), drags && !opens);
        release();
        // Closes the field, if there is one, before the next mode is tried.
        edit.endModal(false);
        EXPECT_TRUE(user.isCursorVisible());
    }
}

TEST_F(TextEdit, DragsVerticallyWithTheCursorHidden) {
    press(kOver);
    // Only the vertical part counts, 0.01 for each pixel, and the cursor is put back after the
    // move. With shift a pixel counts a quarter, so 40 down take off 0.1.
    dragBy({50, -20});
    EXPECT_FLOAT_EQ(edit.getValue(), 0.7f);
    EXPECT_EQ(cursor(), kOver);
    user.hold(JModifierFlags::kShift);
    dragBy({0, 40});
    EXPECT_FLOAT_EQ(edit.getValue(), 0.6f);

    user.hold(JModifierFlags::kNone);
    edit.setDragSensitivity(2.0f);
    dragBy({0, -300});
    // At a sensitivity of 2 one pixel is worth 0.02. It is taken from the end at 1, not from where
    // the 300 pixels would have led.
    dragBy({0, 1});
    EXPECT_FLOAT_EQ(edit.getValue(), 0.98f);

    EXPECT_FALSE(user.isCursorVisible());
    // Destroying the control in the middle of a drag has to give the cursor back, since no release
    // will reach it.
    destroy(edit);
    EXPECT_TRUE(user.isCursorVisible());
}

TEST_F(TextEdit, SendsOnlyValidTextThatIsCommitted) {
    EXPECT_EQ(openField().contents, "0 dB");
    EXPECT_EQ(editor.getModalPane(), &edit);
    // The space after the sign is accepted, and -25 becomes (-25 + 50) / 100 = 0.25.
    binding.openField->enter("- 25");
    EXPECT_EQ(takeSent(), Values{0.25f});
    EXPECT_EQ(editor.getModalPane(), nullptr);

    openField().enter("loud");
    openField().contents = "10";
    binding.openField->pressEscape();
    EXPECT_TRUE(takeSent().empty());
    // The count equals the number of fields opened so far: one committed, one refused and one
    // cancelled.
    EXPECT_EQ(editor.invalidations, 3);
    EXPECT_EQ(paintedText(), "-25 dB");
}

TEST_F(TextEdit, CommitsATextOnce) {
    openField().enter("25");
    // Enter has already ended the edit, so a second request to commit must find nothing left to
    // send.
    edit.endModal(true);
    EXPECT_EQ(takeSent(), Values{0.75f});
}

TEST_F(TextEdit, ClosesItsFieldEvenIfItsModeHasChanged) {
    openField();
    // Closing must depend on the open field and not on the mode, which no longer allows typing by
    // then.
    edit.setEditMode(JEditMode::kDrag);
    edit.endModal(false);
    EXPECT_FALSE(binding.openField);
}

TEST_F(TextEdit, TypesThroughItsOwnFormatAndAnalyzer) {
    struct Length : JTextAnalyzer {
        bool isValid(char*) const override { return true; }
        // Turns the length into the value, which shows how much of the text arrives: 5000
        // characters are cut to 255, and 255 - 230 = 25. The hook shapes only the text in the
        // field; the painted text is still the parameter's.
        float parse(const char* text) const override { return static_cast<float>(std::string(text).size()) - 230; }
    };
    edit.setFormatHook([](float plain, char* out) -> int32_t { return std::sprintf(out, "%.2f", double{plain}); });
    edit.setTextAnalyzer(std::make_unique<Length>());
    EXPECT_EQ(openField().contents, "0.00");
    binding.openField->enter(std::string(5000, 'x'));
    EXPECT_EQ(paintedText(), "25 dB");
}

TEST_F(TextEdit, LeavesEverythingToItsOpenField) {
    // The field reports its rectangle in the editor's coordinates, and the control subtracts the
    // view's origin of 100 and 50. Until the field closes, this rectangle replaces the control's
    // own for drawing and hits.
    openField().rect = {105, 60, 205, 90};
    EXPECT_EQ(edit.getDrawRect(), (JRect{5, 10, 105, 40}));
    EXPECT_EQ(edit.getHitRect(), edit.getDrawRect());
    EXPECT_TRUE(paint().empty());
    EXPECT_FALSE(edit.needsRedraw());
    EXPECT_FALSE(press(kOver));
    EXPECT_FALSE(edit.mouseWheel(user.wheel(1)));
    EXPECT_FALSE(edit.keyDown(user.key(JKeyCode::kUp)));
    EXPECT_FALSE(edit.keyRepeat(user.key(JKeyCode::kUp)));
    EXPECT_TRUE(takeSent().empty());

    binding.openField->pressEscape();
    EXPECT_EQ(edit.getHitRect(), kRect);
    EXPECT_TRUE(edit.mouseWheel(user.wheel(1)));
    EXPECT_TRUE(edit.keyRepeat(user.key(JKeyCode::kUp)));
}

TEST_F(TextEdit, WithoutABindingOpensNoField) {
    // Removes the fixture's control, which would otherwise lie in the same place as the new one.
    destroy(edit);
    editor.wrapper = nullptr;
    auto& alone = add<JAsciiFontTextEdit>(kRect, kLevel);
    EXPECT_FALSE(doubleClick(kOver));
    EXPECT_FALSE(alone.endModal(true));
    // There is no result to compare: the call only has to cope with the field that never opened.
    alone.mouseMove(user.now());
}

using ReadOut = ControlBench;

TEST_F(ReadOut, StaysUpAfterAnEditAndOutlivesItsView) {
    auto popups = std::make_unique<JTalvekMultiTextView>(&editor, view.getRect());
    auto& readOut = add<JPluginFontTextEditControl>(kRect, kLevel);
    popups->addChild(&readOut);
    readOut.setMultiTextView(popups.get());

    readOut.show();
    const JMouseInput second = user.press(kOver + kViewOrigin, JMouseButtons::kPrimary | JMouseButtons::kDoubleClick);
    EXPECT_EQ(popups->hitTest(second), nullptr);
    ASSERT_TRUE(readOut.beginModal(second));
    // The request to hide comes while the field is open. Neither closing the field nor the next
    // mouse move may carry it out afterwards.
    readOut.hide();
    binding.openField->pressEscape();
    popups->mouseMove(user.now());
    EXPECT_TRUE(readOut.isVisible());

    ASSERT_TRUE(readOut.beginModal(second));
    // Destroys the view while the field is open. The read-out has to survive this and must not use
    // its pointer to the view any more when the text is committed.
    popups.reset();
    binding.openField->enter("50");
    EXPECT_EQ(takeSent(), Values{1.0f});
}

}  // namespace
