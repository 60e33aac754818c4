#include <gtest/gtest.h>

#include "framework/graphics/win32/JWinGDIEventImp.h"
#include "framework/graphics/win32/JWinText.h"
#include "tests/framework/graphics/win32/ShownWindow.h"
#include "tests/support/gui/PrintGeometry.h"

namespace {

struct RealEvent : testing::Test {
    ShownWindow window;
    JWinGDIEventImp imp{window.get()};
    JEvent event{imp};
};

TEST_F(RealEvent, TheCursorIsPlacedAndReadRelativeToTheWindow) {
    event.setOrigin({10, 20});
    event.setCursorPosition({5, 7});
    POINT onScreen{};
    GetCursorPos(&onScreen);
    EXPECT_EQ((JPoint{onScreen.x, onScreen.y}), ShownWindow::kOnScreen.topLeft() + (JPoint{15, 27}));
    EXPECT_EQ(event.getMousePosition(), (JPoint{5, 7}));
}

TEST_F(RealEvent, ButtonsAndModifiersAreReadLive) {
    // Not over the window, which a click would activate.
    event.setCursorPosition({-20, -20});
    // Wine sets the modifiers to the X server's keymap each time the pointer enters one of its windows, as when this
    // window was shown under the pointer. That keymap lacks the keys pressed below, so such an entry, if handled after
    // them, lets go of Shift; under load the X server reports it late. Placing the pointer waited for the X server's
    // answer, which follows its reports of all that went before: handle those now.
    ShownWindow::pumpMessages();
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    keybd_event(VK_SHIFT, 0, 0, 0);
    EXPECT_EQ(event.getMouseButtons(), JMouseButtons::kSecondary);
    EXPECT_EQ(event.getModifiers(), JModifierFlags::kShift);

    SwapMouseButton(TRUE);
    EXPECT_EQ(JWinGDIEventImp(window.get()).getMouseButtons(), JMouseButtons::kPrimary);
    SwapMouseButton(FALSE);

    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(event.getMouseButtons(), JMouseButtons::kNone);
    EXPECT_EQ(event.getModifiers(), JModifierFlags::kNone);
}

TEST_F(RealEvent, ACursorShapeShowsAtOnceOnlyOverTheWindow) {
    const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    event.setCursorPosition({5, 5});
    event.setArrowCursor();
    event.setCursorPosition({-20, -20});
    event.setCursor(JCursorShape::kHand);
    EXPECT_EQ(GetClassLongPtr(window.get(), GCLP_HCURSOR), reinterpret_cast<ULONG_PTR>(hand));
    EXPECT_NE(GetCursor(), hand);

    event.setCursorPosition({5, 5});
    event.setCursor(JCursorShape::kHand);
    EXPECT_EQ(GetCursor(), hand);
}

TEST_F(RealEvent, AHiddenCursorLeavesTheDisplayCountAsItWas) {
    const auto displayCount = [] {
        ShowCursor(TRUE);
        return ShowCursor(FALSE);
    };
    const int before = displayCount();
    {
        const JHiddenCursor hidden(event);
        EXPECT_EQ(displayCount(), before - 1);
    }
    EXPECT_EQ(displayCount(), before);
}

TEST(WinText, AWideModulesTextsAreUtf8) {
    EXPECT_EQ(toWide("5 \xC2\xB5s", JTextWidth::kWide), L"5 \u00B5s");
    EXPECT_EQ(fromWide(L"5 \u00B5s", JTextWidth::kWide), "5 \xC2\xB5s");
    EXPECT_EQ(toWide("\xC2\xB5", JTextWidth::kAnsi).size(), GetACP() == CP_UTF8 ? 1u : 2u);
    EXPECT_EQ(toWide("", JTextWidth::kWide), L"");
}

}  // namespace
