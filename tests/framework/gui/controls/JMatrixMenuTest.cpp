/*
 * Checks the pop-up menu controls with a fake menu in place of a native one. A press on the
 * control opens the menu through the binding, whose onMenu hook answers at once with an item or
 * with kNoSelection. A chosen item becomes a normalized value that is sent to the editor and comes
 * back as the selection, the check mark and the text or frame drawn.
 */
#include <string>

#include "framework/gui/controls/JMatrixMenu.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

class MatrixMenu : public ControlBench {
protected:
    static constexpr JRect kRect{10, 20, 70, 40};
    static constexpr JPoint kClick{15, 25};

    /// The items in a row, the checked ones in brackets.
    static std::string describe(const JMatrixMenu& menu) {
        // Collects items until getItemText fails for the first index past the end, so no count is
        // needed. The buffer has one byte more than the longest text, for the terminator.
        std::string all;
        char text[kMaxTextLength + 1];
        for (int32_t i = 0; menu.getItemText(i, text, kMaxTextLength); ++i) {
            all += menu.isItemChecked(i) ? "[" + std::string(text) + "]" : text;
        }
        return all;
    }

    void choose(int32_t item) {
        // The hook has to be in place before the press, because the menu opens and closes within
        // it. Afterwards no drag has started and the editor has no modal pane left.
        binding.onMenu = [item](const JMatrixMenuImp&) { return item; };
        EXPECT_FALSE(press(kClick));
        EXPECT_EQ(editor.getModalPane(), nullptr);
    }

    JDrawMatrixMenu& addTextMenu(int32_t tag) {
        auto& menu = add<JDrawMatrixMenu>(kRect, tag);
        menu.setEnabledTextStyle(kWhiteColour, JTextAlignment::kLeft, 0, JFontStyle::kPlain);
        return menu;
    }
};

TEST_F(MatrixMenu, OffersAListParametersNames) {
    auto& menu = add<JAnimMatrixMenu>(kRect, kList);
    menu.setEnabledStrip(&strip, 5, 1, {});
    menu.syncFromParameter(kList);
    EXPECT_EQ(describe(menu), "[A]BCDE");

    choose(3);
    choose(JMatrixMenuImp::kNoSelection);
    // Entry 3 of 0 to 4 is 3 / 4 = 0.75. The dismissed menu after it adds nothing.
    EXPECT_EQ(takeSent(), Values{0.75f});
    EXPECT_EQ(describe(menu), "ABC[D]E");
    EXPECT_EQ(shownFrame(), 3);
}

TEST_F(MatrixMenu, ShowsTheParametersTextRatherThanTheItems) {
    auto& menu = addTextMenu(kSwitch);
    menu.setItemText(1, "Engaged");
    choose(1);
    EXPECT_EQ(paint().back().text, "ON");
}

TEST_F(MatrixMenu, StepsThroughItsOwnItemsWhenUnbound) {
    auto& menu = addTextMenu(kNoTag);
    for (const char* text : {"x", "y", "z"}) menu.addItem(text);
    menu.setStep(1.0f / 3);
    // Nothing is selected yet, so the first step leads to item 0 and the second to item 1, which
    // is 1 / 2 = 0.5 among three items.
    EXPECT_EQ(menu.offsetValue(0.0f, 2, 1.0f), 0.5f) << "the first step leads to the first item";

    // 0.9 belongs to item 2. The wheel counts from that item and not from the value, so it sends
    // exactly 0.5 for item 1.
    menu.setValue(0.9f);
    EXPECT_EQ(describe(menu), "xy[z]");
    menu.mouseWheel(user.wheel(-1));
    EXPECT_EQ(takeSent(), Values{0.5f});
    EXPECT_EQ(paint().back().text, "y");
}

TEST_F(MatrixMenu, EditsItsListEvenWithoutAnEditor) {
    JMatrixMenu menu(nullptr, kRect, kNoTag);
    // The list grows as b, then b d, then a b d, then a b c d; an index of -1 is accepted.
    // Removing index 1 leaves a c d.
    for (const auto& [index, text] : {std::pair{-1, "b"}, {1, "d"}, {0, "a"}, {2, "c"}}) menu.insertItem(index, text);
    EXPECT_TRUE(menu.removeItem(1));
    menu.setAllItemsChecked(true);
    menu.setItemChecked(0, false);
    EXPECT_EQ(describe(menu), "a[c][d]");

    for (const int32_t missing : {-1, 3}) {
        // Selects a real item first, so that the missing index, just outside either end, is seen
        // to clear the selection.
        menu.setSelectedIndex(0);
        menu.setSelectedIndex(missing);
        menu.setItemEnabled(missing, true);
        EXPECT_EQ(menu.getSelectedIndex(), JMatrixMenuImp::kNoSelection);
        EXPECT_FALSE(menu.setSelectedItemText("lost"));
        EXPECT_FALSE(menu.isItemEnabled(missing));
        EXPECT_FALSE(menu.removeItem(missing));
    }
    EXPECT_FALSE(menu.mouseDown(user.press(kClick)));
}

TEST_F(MatrixMenu, PopsUpWhereItIsTold) {
    using enum JPopupAlignment;
    auto& menu = add<JMatrixMenu>(kRect, kList);
    EXPECT_EQ(menu.getPopupPlacement(), kBottomRight);
    const std::pair<JPopupAlignment, JPoint> cases[] = {
        {kAtClick, kClick},       {kTopLeft, {10, 20}},   {kBottomLeft, {10, 40}},  {kTopRight, {70, 20}},
        {kBottomRight, {70, 40}}, {kTopCentre, {40, 20}}, {kBottomCentre, {40, 40}}};
    for (const auto& [placement, expected] : cases) {
        JPoint position;
        // The hook runs inside the click, while the local variables it refers to are alive. It
        // takes the click in the view's coordinates and gets a position in the editor's, hence
        // kViewOrigin in the comparison.
        binding.onMenu = [&](const JMatrixMenuImp& popup) {
            position = popup.computePopupPosition(kClick);
            return JMatrixMenuImp::kNoSelection;
        };
        menu.setPopupPlacement(placement);
        click(kClick);
        EXPECT_EQ(position, kViewOrigin + expected);
    }
}

}  // namespace
