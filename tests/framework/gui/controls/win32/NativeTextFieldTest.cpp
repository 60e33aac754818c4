/*
 * Runs a real Win32 edit field through opening, typing, committing, cancelling and being
 * destroyed, once with ANSI and once with wide text. A double click on the bench makes the
 * JTextEdit ask the Binding for a back end, whose field is a child of the Binding's window. Keys
 * are posted to whichever window has the focus and then pumped, so the field must hold the focus
 * before a test types. Results are read from the window itself, from the values that the bench
 * collected, and from the text that the analyzer noted.
 */
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/graphics/win32/JWinTextEditImp.h"
#include "framework/gui/controls/JTextEdit.h"
#include "tests/framework/graphics/win32/ShownWindow.h"
#include "tests/framework/gui/controls/ControlBench.h"

namespace {

/// Notes the text that reaches it, and reads it as the standard analyzer does.
struct Eavesdropper : JTextAnalyzerReal {
    explicit Eavesdropper(std::string& notes) : heard(notes) {}
    // Notes the text before judging it, so a test also sees what a commit handed over when the
    // text is then turned down. Each call replaces the last note. The method can be const because
    // it writes through the reference and not to a member.
    bool isValid(char* text) const override {
        heard = text;
        return JTextAnalyzerReal::isValid(text);
    }
    std::string& heard;
};

/// A real text edit with a real field, in an editor window inside a host's.
class NativeTextField : public ControlBench, public testing::WithParamInterface<JTextWidth> {
protected:
    struct Binding : FakeEditorWrapper {
        std::unique_ptr<JTextEditImp> createTextEditImp() override {
            return std::make_unique<JWinTextEditImpWithHandleEvent>(GetModuleHandleW(nullptr), window.get(),
                                                                    GetParam());
        }
        // Made along with the fixture, so the host window must exist by then; SetUpTestSuite sees
        // to that. A test may reset it early to play a host that destroys the editor's window.
        JUniqueWindow window{CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 5, 7, 190, 90, hostWindow->get(),
                                             nullptr, GetModuleHandleW(nullptr), nullptr)};
    };

    // One host window serves all cases: closing one that has been active is slow without a window manager.
    static void SetUpTestSuite() { hostWindow.emplace(); }
    static void TearDownTestSuite() { hostWindow.reset(); }

    NativeTextField() { editor.wrapper = &windowBinding; }

    // Adds a control and opens it with a double click on its top left corner. The pump at the end
    // lets the messages that opening has posted run before the test looks at the field. Controls
    // from earlier calls stay unless the test destroys them.
    JTextEdit& open(const JRect& rect = {10, 20, 70, 35}, JValueConverter::Format format = nullptr) {
        auto& edit = add<JTextEdit>(rect, kLevel);
        edit.setTextAnalyzer(std::make_unique<Eavesdropper>(committed));
        edit.setFormatHook(format);
        doubleClick(rect.topLeft());
        release();
        pump();
        return edit;
    }
    // Null when the window has no child, which is how the tests see that the field is gone.
    HWND field() const { return GetWindow(windowBinding.window.get(), GW_CHILD); }

    /// As a host whose window is a dialog, which would like Return and Escape for itself.
    static void pump() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            // A message that the dialog handling has used must not be dispatched as well. Return
            // and Escape thus reach the field only if it claims them.
            if (IsDialogMessageW(hostWindow->get(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    static void type(const std::wstring& characters) {
        // Posted and not sent, so that each character passes through the pump as real typing does.
        // The wide call leaves it to the system to convert the character for an ANSI window.
        for (const wchar_t character : characters) PostMessageW(GetFocus(), WM_CHAR, character, 0);
        pump();
    }
    static void pressKey(WPARAM key) {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
        pump();
    }

    static inline std::optional<ShownWindow> hostWindow;
    Binding windowBinding;
    std::string committed;
};

TEST_P(NativeTextField, OpensOverItsControlWithTheValueSelected) {
    // A control of 60 by 15 is covered exactly. One of 20 by 10 gets a field of 28 by 14 about the
    // same centre: 4 more on the left and right, 2 more above and below.
    const std::pair<JRect, JRect> cases[] = {{{10, 20, 70, 35}, {10, 20, 70, 35}}, {{10, 20, 30, 30}, {6, 18, 34, 32}}};
    for (const auto& [control, expected] : cases) {
        JTextEdit& edit = open(control);
        ASSERT_TRUE(field());
        EXPECT_EQ(edit.getHitRect(), expected);
        EXPECT_EQ(GetFocus(), field());
        EXPECT_EQ(IsWindowUnicode(field()) != FALSE, GetParam() == JTextWidth::kWide);

        char text[16] = {};
        GetWindowTextA(field(), text, sizeof text);
        EXPECT_STREQ(text, "0 dB");
        // The low word is the start of the selection and the high word its end, so 0 and 4 span
        // all of "0 dB".
        EXPECT_EQ(SendMessageW(field(), EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(field(), WM_GETFONT, 0, 0)), sizeof font, &font);
        // A positive height is that of the character cell, so the font fills the field: 15 in the
        // first case, 14 in the second.
        EXPECT_EQ(font.lfHeight, expected.height());

        EXPECT_FALSE(edit.beginModal(user.press({}, JMouseButtons::kDoubleClick))) << "it is open already";
        edit.endModal(false);
    }
}

TEST_P(NativeTextField, ShowsATextThatFillsItFromItsFirstCharacterAndEachCharacterTyped) {
    // The widest read-outs of each kind, as the panels format them, in fields of their boxes' sizes.
    static const char* shown = nullptr;
    const struct {
        const char* text;
        int32_t width;
        int32_t height;
    } cases[] = {
        {"  2500 Hz", 54, 15},   {" 300.0 Hz", 54, 15}, {" 16.0 kHz", 52, 15}, {" 25.0 kHz", 52, 15},
        {"    1.10: 1", 54, 15}, {"LIMIT ", 54, 15},    {"   75 ms", 44, 15},  {" 20.0 dB", 47, 14},
    };
    for (const auto& [text, width, height] : cases) {
        SCOPED_TRACE(text);
        // Set before opening, because the format hook captures nothing and reads the text from
        // this static.
        shown = text;
        const JTextEdit& edit = open(JRect::fromSize({10, 20}, width, height), [](float, char* out) {
            return static_cast<int32_t>(std::strlen(std::strcpy(out, shown)));
        });
        ASSERT_TRUE(field());
        EXPECT_EQ(SendMessageW(field(), EM_GETSEL, 0, 0), MAKELRESULT(0, std::strlen(text)));

        // The position is a signed 16-bit number: a character scrolled out on the left has a
        // negative x, which would look like a large positive one without the cast.
        const auto isInside = [&](int32_t character) {
            const auto x = static_cast<int16_t>(LOWORD(SendMessageW(field(), EM_POSFROMCHAR, character, 0)));
            return x >= 0 && x < width;
        };
        EXPECT_TRUE(isInside(0)) << "on opening";
        // Four digits fit in every field; what goes beyond scrolls it, with the newest character in view.
        const std::wstring typed = L"1200 Hz, and then more than fits";
        // The first character replaces the selected text, so after `count` characters the newest
        // one has the index count - 1.
        for (int32_t count = 1; count <= static_cast<int32_t>(typed.size()); ++count) {
            type(typed.substr(count - 1, 1));
            EXPECT_TRUE(count > 4 || isInside(0)) << count << " typed";
            EXPECT_TRUE(isInside(count - 1)) << count << " typed";
        }
        EXPECT_FALSE(isInside(0)) << "it scrolled";
        pressKey(VK_ESCAPE);
        destroy(edit);
    }
}

TEST_P(NativeTextField, CommitsOrCancelsAndLeavesNothingBehind) {
    const struct {
        const char* name;
        std::function<void()> finish;
        Values sent;
    } cases[] = {
        {"Return", [] { pressKey(VK_RETURN); }, {0.25f}},
        {"Ctrl+Break", [] { pressKey(VK_CANCEL); }, {0.25f}},
        {"a click elsewhere in the panel", [this] { editor.getModalPane()->endModal(true); }, {0.25f}},
        {"Escape", [] { pressKey(VK_ESCAPE); }, {}},
        {"loss of focus", [] { SetFocus(hostWindow->get()); }, {}},
    };
    for (const auto& [name, finish, sent] : cases) {
        SCOPED_TRACE(name);
        const JTextEdit& edit = open();
        // Asked for while the field lives, since a destroyed window can't name its font. An object
        // type of 0 afterwards shows that the font was deleted too.
        const auto font = reinterpret_cast<HFONT>(SendMessageW(field(), WM_GETFONT, 0, 0));
        type(L"-25");
        // In a dialog the arrow keys move between controls. The field has to keep this one: losing
        // the focus would cancel the edit.
        pressKey(VK_LEFT);
        ASSERT_TRUE(edit.isEditing());
        finish();
        EXPECT_EQ(takeSent(), sent);
        EXPECT_EQ(editor.getModalPane(), nullptr);
        EXPECT_FALSE(field());
        EXPECT_EQ(GetObjectType(font), 0u);
        destroy(edit);
    }
}

TEST_P(NativeTextField, GivesTheKeysBackToTheWindowThatHadThemUnlessTheyWentElsewhere) {
    // Not the field's parent, which is where the system leaves the focus of a field that goes.
    const HWND before = hostWindow->get();
    const HWND elsewhere = windowBinding.window.get();
    const struct {
        const char* name;
        std::function<void()> finish;
        HWND focus;
    } cases[] = {
        {"Return", [] { pressKey(VK_RETURN); }, before},
        {"Escape", [] { pressKey(VK_ESCAPE); }, before},
        {"a click elsewhere in the panel", [this] { editor.getModalPane()->endModal(true); }, before},
        {"loss of focus", [=] { SetFocus(elsewhere); }, elsewhere},
    };
    for (const auto& [name, finish, focus] : cases) {
        SCOPED_TRACE(name);
        // The last case leaves the focus on the other window, and the test is about who had it
        // before opening, so each case sets it anew.
        SetFocus(before);
        const JTextEdit& edit = open();
        ASSERT_EQ(GetFocus(), field());
        finish();
        EXPECT_EQ(GetFocus(), focus);
        destroy(edit);
    }
}

TEST_P(NativeTextField, HandsOnTextInTheModulesEncodingAndCutToLength) {
    const bool wide = GetParam() == JTextWidth::kWide;
    open();
    type(L"5\u00B5");
    pressKey(VK_RETURN);
    // The micro sign takes two bytes in UTF-8, C2 B5, and the single byte B5 in the ANSI code
    // page.
    EXPECT_EQ(committed, wide ? "5\xC2\xB5" : "5\xB5");

    open();
    // Set directly, which passes by any limit on typing. The 1000 signs would need 2000 bytes in
    // UTF-8 and 1000 in ANSI.
    SetWindowTextW(field(), std::wstring(1000, L'\u00B5').c_str());
    pressKey(VK_RETURN);
    EXPECT_EQ(committed.size(), wide ? 255u : 254u);
    // Covers both commits: neither text became a value.
    EXPECT_TRUE(takeSent().empty());
}

TEST_P(NativeTextField, GoesSilentlyWithItsControl) {
    const JTextEdit& edit = open();
    type(L"10");
    destroy(edit);
    pump();
    EXPECT_FALSE(field());
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(editor.invalidations, 0);
}

TEST_P(NativeTextField, IsClosedWhenTheHostDestroysTheEditorsWindow) {
    JTextEdit& edit = open();
    type(L"10");
    // Destroying the parent destroys the field with it, without a key or a click, and the control
    // has to notice. The later endModal(true) then has nothing left to commit.
    windowBinding.window.reset();
    EXPECT_FALSE(edit.isEditing());
    edit.endModal(true);
    EXPECT_TRUE(takeSent().empty());

    doubleClick(edit.getPosition());
    EXPECT_FALSE(edit.isEditing()) << "there is no window to open it in";
}

TEST_P(NativeTextField, MayBeDeletedByItsOwnCommit) {
    struct Owner final : JTextEditOwner {
        JRect getHitRect() const override { return {0, 0, 50, 20}; }
        bool endModal(bool) override {
            // Runs inside the back end's own handling of Return, so the back end is gone when this
            // call returns to it. It must not touch its members after that.
            backEnd.reset();
            return false;
        }
        std::unique_ptr<JTextEditImp> backEnd;
    } owner;
    owner.backEnd = windowBinding.createTextEditImp();
    owner.backEnd->setOwner(&owner);
    ASSERT_TRUE(owner.backEnd->beginEdit(user.now()));
    pressKey(VK_RETURN);
    EXPECT_FALSE(owner.backEnd);
    EXPECT_FALSE(field());
}

INSTANTIATE_TEST_SUITE_P(BothWidths, NativeTextField, testing::Values(JTextWidth::kAnsi, JTextWidth::kWide),
                         [](const auto& width) { return width.param == JTextWidth::kWide ? "Wide" : "Ansi"; });

}  // namespace
