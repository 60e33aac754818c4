/*
 * Runs the menu control against real Win32 pop-up menus, once for each text width. A click opens
 * the menu and does not return until it closes, so the test works from inside through the owner
 * window's messages. When the menu is about to open, its items are copied; when its loop goes
 * idle, its rectangle is read and the prepared keys are posted. The assertions then compare these
 * copies after the menu is gone.
 */
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/win32/JWinMatrixMenuImp.h"
#include "framework/graphics/win32/WindowCoordinates.h"
#include "framework/gui/controls/JMatrixMenu.h"
#include "tests/framework/graphics/win32/ShownWindow.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

/// A real menu control with a real pop-up. The test looks at it, and presses its keys, from inside its message loop.
class NativeMenu : public ControlBench, public testing::WithParamInterface<JTextWidth> {
protected:
    static constexpr JRect kRect{10, 20, 70, 35};

    struct Item {
        std::wstring text;
        UINT state = 0;
        UINT type = 0;
    };

    // Replaces the fake menu with a native one owned by the shared window; the test parameter
    // selects the text width.
    struct Binding : FakeEditorWrapper {
        std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() override {
            return std::make_unique<JWinMatrixMenuImp>(window->get(), GetParam());
        }
    };

    // One window serves all cases: closing one that has been active is slow without a window manager.
    static void SetUpTestSuite() {
        window.emplace();
        SetWindowLongPtrW(window->get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProc));
    }
    static void TearDownTestSuite() { window.reset(); }

    NativeMenu() {
        // The window procedure is static and the window outlives each test, so this tells it which
        // fixture to report to. It must be set before a menu opens.
        current = this;
        editor.wrapper = &windowBinding;
        SetCursorPos(0, 0);  // Off the menu, where it would highlight an item.
    }

    // The keys must be stored before the click, which blocks while the menu is open. They have to
    // end with one that closes the menu, such as Return or Escape, or the click would not return.
    void openAndPress(std::vector<WPARAM> keys) {
        pendingKeys = std::move(keys);
        click(kRect.topLeft());
    }

    HMENU shownMenu = nullptr;
    std::vector<Item> shownItems;
    JRect shownRect;

private:
    static LRESULT CALLBACK windowProc(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITMENUPOPUP) current->readItems(reinterpret_cast<HMENU>(wParam));
        // Sent to the owner when the menu's loop has no more messages; for a menu, lParam is the
        // pop-up's window.
        if (message == WM_ENTERIDLE) current->pressKeys(reinterpret_cast<HWND>(lParam));
        return DefWindowProcW(target, message, wParam, lParam);
    }

    void readItems(HMENU menu) {
        shownMenu = menu;
        shownItems.clear();
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            // Twice the longest text, because each ampersand may be doubled in the menu.
            wchar_t text[2 * kMaxTextLength] = {};
            MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE};
            info.dwTypeData = text;
            info.cch = countOf(text);
            GetMenuItemInfoW(menu, position, TRUE, &info);
            shownItems.push_back({text, info.fState, info.fType});
        }
    }

    void pressKeys(HWND popup) {
        shownRect = screenRectOf(popup);
        // Takes the keys out of the list as it posts them, since the idle message comes again
        // after they are handled and would otherwise repeat them. Posting puts them in the
        // thread's queue, from which the menu's loop reads.
        for (const WPARAM key : std::exchange(pendingKeys, {})) PostMessageW(window->get(), WM_KEYDOWN, key, 0);
    }

    static inline std::optional<ShownWindow> window;
    static inline NativeMenu* current = nullptr;
    Binding windowBinding;
    std::vector<WPARAM> pendingKeys;
};

TEST_P(NativeMenu, DeliversAChoiceAndNotADismissal) {
    auto& menu = add<JMatrixMenu>(kRect, kList);
    // Nothing is highlighted at first, so the first Down reaches entry 0 and the third entry 2,
    // which is 2 / 4 = 0.5.
    openAndPress({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(takeSent(), Values{0.5f});
    EXPECT_EQ(editor.hostIdles, 1);
    EXPECT_FALSE(IsMenu(shownMenu));

    openAndPress({VK_DOWN, VK_ESCAPE});
    EXPECT_EQ(takeSent(), Values{});
    // Escape leaves the earlier choice in place, although Down had highlighted an entry.
    EXPECT_EQ(menu.getSelectedIndex(), 2);
}

TEST_P(NativeMenu, ShowsTextsMarksAndColumns) {
    const bool isWide = GetParam() == JTextWidth::kWide;
    auto& menu = add<JMatrixMenu>(kRect, kList);
    menu.setItemText(0, "Drum & Bass");
    // The micro sign takes two bytes in UTF-8 for the wide menu and one in the ANSI text. Both
    // have to arrive as the same character.
    menu.setItemText(1, isWide ? "5 \xC2\xB5s" : "5 \xB5s");
    menu.setItemText(2, "");
    menu.setItemText(3, std::string(200, '&').c_str());
    menu.setItemEnabled(4, false);
    menu.setItemsPerColumn(2);
    openAndPress({VK_ESCAPE});

    // A single ampersand would mark a shortcut letter, so each is doubled. The 200 ampersands
    // would become 400 and are cut to 254, an even number that splits no pair. With two items in a
    // column, items 2 and 4 begin new ones, and the empty text still keeps its place.
    const Item expected[] = {{L"Drum && Bass", MFS_CHECKED},
                             {L"5 \u00B5s"},
                             {L"", MFS_ENABLED, MFT_MENUBARBREAK},
                             {std::wstring(254, L'&')},
                             {L"E", MFS_DISABLED, MFT_MENUBARBREAK}};
    // Stops here if the counts differ, because the loop uses the same index for both lists.
    ASSERT_EQ(shownItems.size(), std::size(expected));
    for (size_t i = 0; i < shownItems.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownItems[i].text, expected[i].text);
        EXPECT_EQ(shownItems[i].state, expected[i].state);
        EXPECT_EQ(shownItems[i].type, expected[i].type);
    }
}

TEST_P(NativeMenu, OpensAtItsControl) {
    const JRect onScreen = kRect.movedBy(ShownWindow::kOnScreen.topLeft() + kViewOrigin);
    auto& menu = add<JMatrixMenu>(kRect, kList);
    openAndPress({VK_ESCAPE});
    // By default the menu's top left corner meets the control's bottom right one.
    EXPECT_EQ(shownRect.topLeft(), onScreen.bottomRight());

    menu.setPopupPlacement(JPopupAlignment::kTopCentre);
    openAndPress({VK_ESCAPE});
    EXPECT_EQ(shownRect.top, onScreen.top);
    // Left plus right is twice the centre, which avoids halving. The tolerance of 1 allows for a
    // menu of odd width, which cannot be centred exactly.
    EXPECT_NEAR(shownRect.left + shownRect.right, onScreen.left + onScreen.right, 1);
}

INSTANTIATE_TEST_SUITE_P(TextWidths, NativeMenu, testing::Values(JTextWidth::kAnsi, JTextWidth::kWide));

}  // namespace
