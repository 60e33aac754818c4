/*
 * Drives plug-in editors through real windows and the real pointer, and compares what reaches the
 * panel and the host with lists of short lines. The `Bridge` tests run once for each plug-in
 * format; those after them cover one format each. A test builds a rig, shows it, acts, and then
 * takes the lines, which empties the list for its next step. The spy panel serves for looking at
 * input, the compressor's for gestures, painting, the cursor and the text field. Several tests let
 * the host end the editor from inside its own callbacks.
 */
#include <optional>

#include <gtest/gtest.h>

#include "bindings/common/ModuleHandle.h"
#include "bindings/vst2/editor/AEffGUIEditor.h"
#include "products/compressor/Marisel7281Layout.h"
#include "tests/bindings/common/win32/Rigs.h"
#include "tests/support/gui/PrintGeometry.h"
#include "tests/support/timers/ManualTimers.h"
#include "tests/support/window/FencedHeap.h"

namespace {

using enum Rig::Panel;

constexpr JPoint kThresholdKnob{100, 106};
const std::string kThreshold = std::to_string(compressor::Param::kThreshold);
const Lines kWholeGesture = {"begin " + kThreshold, "set " + kThreshold, "end " + kThreshold};
constexpr int32_t kLinearKnobs = 2;
constexpr int16_t kNumpad5 = 29;

// Captures by value, as the step runs later, within `drag`.
std::function<void()> moveTo(int x, int y) {
    return [=] { TestWindow::pointAt(x, y); };
}

// ShowCursor reports its counter only by changing it, so one step down and one up read it and
// leave it as it was. The cursor shows from 0 upwards.
bool isCursorShown() {
    ShowCursor(FALSE);
    return ShowCursor(TRUE) >= 0;
}

// Drops the calls that opening made, such as a resize, so that a test finds only its own.
void show(Rig& rig) {
    rig.setKnobMode(kLinearKnobs);
    rig.open();
    rig.idle();
    rig.idle();
    rig.calls.clear();
}

/// Leaves `text` in the threshold's native field.
HWND typeIntoField(Rig& rig, const char* text) {
    TestWindow::pointAt(kThresholdKnob.x, kThresholdKnob.y);
    rig.idle();
    // However slowly this runs, the two clicks are to count as a double one.
    const UINT usualTime = GetDoubleClickTime();
    SetDoubleClickTime(5000);
    // A drag without steps is a plain click.
    rig.drag(kThresholdKnob, {});
    rig.drag(kThresholdKnob, {});
    // The setting holds for the whole system, so it goes back before any check is made.
    SetDoubleClickTime(usualTime);

    // The field is a child of the editor's frame, which is itself a child of the host's window.
    const HWND field = GetWindow(rig.window.child(), GW_CHILD);
    EXPECT_TRUE(SetWindowTextA(field, text));
    return field;
}

template <typename Format>
class Bridge : public testing::Test {};
using Formats = testing::Types<Vst2Rig, Vst3Rig>;
TYPED_TEST_SUITE(Bridge, Formats, testing::internal::DefaultNameGenerator);

TYPED_TEST(Bridge, TellsAPressFromItsRepeatsAndForgetsAKeyThePanelRefused) {
    TypeParam rig(kSpy);
    EXPECT_FALSE(rig.keyDown('a'));
    show(rig);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(rig.keyDown(0, kNumpad5, 1 | 8));
    rig.keyUp(0, kNumpad5, 1 | 8);
    rig.keyDown(0, kNumpad5, 1 | 8);
    // The numbers are character, key and modifiers: numpad 5 becomes '5' = 53 and code 24, and
    // host modifiers 1 | 8 become 1 | 2 = 3.
    EXPECT_EQ(rig.spy().take(), (Lines{"press 53 24 3", "repeat 53 24 3", "release 53 24 3", "press 53 24 3"}));

    rig.spy().usesInput = false;
    // The key is still held from the last press, so the first call counts as a repeat. Its refusal
    // makes the panel's side forget the key, and the next call is a press again.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(rig.keyDown(0, kNumpad5, 1 | 8));
    EXPECT_EQ(rig.spy().take(), (Lines{"repeat 53 24 3", "press 53 24 3"}));

    rig.spy().usesInput = true;
    // The list is used up by the press, so the release sets nothing more and the gesture has to be
    // closed by then.
    rig.spy().edits = {1};
    rig.keyDown('a');
    rig.keyUp('a');
    EXPECT_EQ(rig.takeCalls(), (Lines{"begin 1", "set 1", "end 1"}));
}

TYPED_TEST(Bridge, ADragOpensOneGesturePerParameterAndEndsThemAtTheRelease) {
    TypeParam rig(kSpy);
    show(rig);
    const auto change = [&](int x) {
        return [&rig, x] {
            rig.spy().edits = {2, 1};
            TestWindow::pointAt(x, 30);
        };
    };
    rig.drag({20, 30}, {change(25), change(40)});
    // The spy writes no line for a drag, so just the press and the release appear.
    EXPECT_EQ(rig.spy().take(), (Lines{"down 20 30 1 0", "up 40 30 0 0"}));

    // The first move opens both gestures as it sets the parameters; the second finds them open and
    // only sets.
    Lines expected = {"begin 2", "set 2", "begin 1", "set 1", "set 2", "set 1", "end 2", "end 1"};
    // The VST 3 controller ends the newest first.
    if (std::is_same_v<TypeParam, Vst3Rig>) std::swap(expected[6], expected[7]);
    EXPECT_EQ(rig.takeCalls(), expected);
}

// Whatever the live state says by then: a tap's button is up again before the press is handled.
TYPED_TEST(Bridge, TakesAPressAsItsMessageReportsIt) {
    TypeParam rig(kSpy);
    show(rig);
    rig.spy().usesInput = false;
    for (const WPARAM flags : {MK_LBUTTON | MK_CONTROL, MK_MBUTTON, MK_RBUTTON | MK_SHIFT}) {
        // The message is the left button's each time. Buttons 1, 2 and 4 and the modifiers below
        // come from the flags.
        SendMessageW(rig.window.child(), WM_LBUTTONDOWN, flags, MAKELPARAM(3, 4));
    }
    EXPECT_EQ(rig.spy().take(), (Lines{"down 3 4 1 2", "down 3 4 2 0", "down 3 4 4 1"}));
}

TYPED_TEST(Bridge, TheHostsWheelArrivesAtThePointerInWholeNotches) {
    TypeParam rig(kSpy);
    EXPECT_FALSE(rig.wheel(1));
    show(rig);
    TestWindow::pointAt(33, 44);
    EXPECT_TRUE(rig.wheel(-2.7f));
    // The host sends a distance without a place, so 33 44 is the pointer's. The -2.7 reads as -2,
    // cut towards zero.
    EXPECT_EQ(rig.spy().take(), Lines{"wheel 33 44 -2"});
}

TYPED_TEST(Bridge, WindowAndHostFollowThePanelsSize) {
    TypeParam rig(kSpy);
    show(rig);
    EXPECT_EQ(rig.size(), (JPoint{120, 80}));
    rig.panel->setSize(150, 90);
    EXPECT_EQ(rig.size(), (JPoint{150, 90}));
    EXPECT_EQ(rig.takeCalls(), Lines{"resize"});
    // This point lies outside the old 120 x 80, so the press arrives only if the window has grown
    // too.
    rig.drag({140, 85}, {});
    EXPECT_EQ(rig.spy().take(), (Lines{"down 140 85 1 0", "up 140 85 0 0"}));
}

TYPED_TEST(Bridge, ShowsThePanelAgainAfterDamageAndAfterReopening) {
    TypeParam rig(kCompressor);
    // Keeps the pointer off the panel, so that it plays no part in the pixels compared.
    TestWindow::pointAt(-20, -20);
    show(rig);
    const auto probe = [&] { return pixelOf(rig.window.child(), kThresholdKnob.x, kThresholdKnob.y); };
    const COLORREF knob = probe();
    // Makes sure that the pixel is the bluish knob, as a blank panel would also equal itself later
    // on.
    EXPECT_GT(GetBValue(knob), GetRValue(knob) + 30);

    const HDC device = GetDC(rig.window.child());
    // Paints straight onto the window without marking anything as damaged, so the next tick has no
    // reason to draw. The InvalidateRect further down gives it one.
    PatBlt(device, 0, 0, 200, 160, WHITENESS);
    ReleaseDC(rig.window.child(), device);
    rig.idle();
    EXPECT_NE(probe(), knob) << "an idle tick with nothing to show has drawn";
    InvalidateRect(rig.window.child(), nullptr, TRUE);
    rig.idle();
    EXPECT_EQ(probe(), knob);

    rig.close();
    EXPECT_EQ(rig.window.child(), nullptr);
    show(rig);
    EXPECT_EQ(probe(), knob);
}

TYPED_TEST(Bridge, ClosingOneInstanceLeavesTheOtherWorking) {
    // Optional, so that the first can be destroyed while the second lives on.
    std::optional<TypeParam> first(std::in_place, kCompressor);
    show(*first);
    TypeParam second(kCompressor);
    show(second);
    first.reset();
    second.drag(kThresholdKnob, {moveTo(100, 126)});
    EXPECT_EQ(second.takeCalls(), kWholeGesture);
}

struct Ending {
    const char* name;
    void (*run)(Rig&);
};
// The ways in which a host may finish with an editor. After "reopen" an editor is open again, and
// the rig's destructor then disposes of it without a close.
const Ending kEndings[] = {
    {"close", [](Rig& rig) { rig.close(); }},
    {"reopen", [](Rig& rig) { rig.close(), rig.open(); }},
    {"close and dispose", [](Rig& rig) { rig.close(), rig.dispose(); }},
    {"dispose", [](Rig& rig) { rig.dispose(); }},
    {"destroy the window", [](Rig& rig) { rig.window.destroy(); }},
};

/// Runs `use(rig, end)` on a fenced heap for each ending, and checks that nothing is left open or behind.
template <typename Format, typename Use>
void forEachEnding(Use use) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        // Stands outside the inner block, so that the count below is taken once the rig has gone.
        const FencedHeap fence;
        {
            Format rig(kCompressor);
            show(rig);
            bool ended = false;
            use(rig, [&] {
                // The flag is set before the ending runs, because closing can itself make calls
                // that come back here. Later calls of `end` do nothing.
                if (!std::exchange(ended, true)) ending.run(rig);
            });
            // The callback may refer to locals of `use`, which has returned, so it must go before
            // the tick can make a call.
            rig.onCall = nullptr;
            rig.idle();
            EXPECT_TRUE(ended);
            EXPECT_TRUE(isCursorShown());
            std::erase(rig.calls, "resize");
            // An ending before the first edit leaves no calls at all. Otherwise a single gesture
            // was begun and the last call closes it.
            if (!rig.calls.empty()) {
                EXPECT_EQ(rig.calls.back(), kWholeGesture.back());
                EXPECT_EQ(std::ranges::count(rig.calls, kWholeGesture.front()), 1);
            }
        }
        EXPECT_EQ(fence.liveBlocks(), 0);
        // The window class belongs to the module and has to go with its last frame.
        EXPECT_FALSE(isFrameClassRegistered(moduleHandle));
        EXPECT_TRUE(manual_timers::periods().empty());
    }
}

TYPED_TEST(Bridge, TheHostMayEndTheEditorInTheMiddleOfADrag) {
    forEachEnding<TypeParam>([](Rig& rig, auto end) {
        // The last move comes after the ending, so the rest of the drag runs with the editor
        // closed, replaced or destroyed.
        rig.drag(kThresholdKnob, {moveTo(100, 126), [] { EXPECT_FALSE(isCursorShown()); }, end, moveTo(100, 146)});
        EXPECT_FALSE(rig.calls.empty());
    });
}

TYPED_TEST(Bridge, TheHostMayEndTheEditorInsideAnyEditCall) {
    for (const std::string& call : kWholeGesture) {
        SCOPED_TRACE(call);
        forEachEnding<TypeParam>([&](Rig& rig, auto end) {
            // For "end", the ending runs while the gesture is already being closed, and it must
            // not be closed twice.
            rig.onCall = [&](const std::string& made) {
                if (made == call) end();
            };
            rig.drag(kThresholdKnob, {moveTo(100, 126)});
        });
    }
}

TYPED_TEST(Bridge, ATypedValueIsOneWholeGesture) {
    TypeParam rig(kCompressor);
    show(rig);
    // Sent straight to the field, so it does not depend on which window has the keyboard focus.
    SendMessageA(typeIntoField(rig, "-12"), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(rig.takeCalls(), kWholeGesture);
}

TYPED_TEST(Bridge, TheHostMayEndTheEditorDuringTypingOrWhenTheValueArrives) {
    forEachEnding<TypeParam>([](Rig& rig, auto end) {
        const HWND field = typeIntoField(rig, "-12");
        // Ending here discards the text: the field goes and no gesture is begun.
        end();
        EXPECT_FALSE(IsWindow(field));
        EXPECT_EQ(std::ranges::count(rig.calls, kWholeGesture.front()), 0);
    });
    forEachEnding<TypeParam>([](Rig& rig, auto end) {
        const HWND field = typeIntoField(rig, "-12");
        rig.onCall = [&](const std::string& made) {
            if (made == kWholeGesture[1]) end();
        };
        // SendMessage returns only after the field's own window procedure has, so the ending takes
        // the field away while it is still handling this key.
        SendMessageA(field, WM_KEYDOWN, VK_RETURN, 0);
    });
}

TEST(Vst3View, AnswersTheHostsQuestions) {
    using namespace Brontal;
    Vst3Rig rig(kCompressor);
    EXPECT_EQ(rig.view->isPlatformTypeSupported("HWND"), kResultOk);
    EXPECT_EQ(rig.view->isPlatformTypeSupported("other"), kInvalidArgument);
    EXPECT_EQ(rig.view->isPlatformTypeSupported(nullptr), kInvalidArgument);
    EXPECT_EQ(rig.size(), compressor::kPanelSize);

    const auto finder = query<Vst::IParameterFinder>(rig.view.get());
    Vst::ParamID id = 99;
    EXPECT_EQ(finder->findParameter(kThresholdKnob.x, kThresholdKnob.y, id), kResultFalse);
    rig.open();
    const HWND frame = rig.window.child();
    // Opening an open editor must keep the window it has.
    rig.open();
    EXPECT_EQ(rig.window.child(), frame);
    EXPECT_EQ(manual_timers::periods(), (std::vector<int32_t>{20, 20}));
    // The finder answers while the editor is open, and then just for points on a control; this one
    // is on none.
    EXPECT_EQ(finder->findParameter(5, 5, id), kResultFalse);
    EXPECT_EQ(finder->findParameter(kThresholdKnob.x, kThresholdKnob.y, id), kResultOk);
    EXPECT_EQ(id, Vst::ParamID{compressor::Param::kThreshold});
}

TEST(Vst3View, LeavesNothingWhenTheHostDropsItWhileResizingForIt) {
    const FencedHeap fence;
    {
        Vst3Rig rig(kSpy);
        // Opening asks the host for a size, and the host drops the view within that request, while
        // `open` is still running.
        rig.onCall = [&](const std::string&) { rig.close(), rig.dispose(); };
        rig.open();
        EXPECT_EQ(rig.takeCalls(), Lines{"resize"});
        EXPECT_EQ(rig.window.child(), nullptr);
    }
    EXPECT_EQ(fence.liveBlocks(), 0);
}

TEST(Vst3View, ADragEndsThoughTheHostTakesTheMouseInsideAnEdit) {
    Vst3Rig rig(kCompressor);
    show(rig);
    rig.onCall = [&](const std::string& call) {
        // The release of the button then goes to the host's window, and the editor gets no message
        // of it.
        if (call.starts_with("set")) SetCapture(rig.window.handle());
    };
    rig.drag(kThresholdKnob, {moveTo(100, 126)});
    // Otherwise a further edit would take the mouse again.
    rig.onCall = nullptr;
    ReleaseCapture();
    // A move without button flags is what tells the editor that the button is up.
    SendMessageW(rig.window.child(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 146));
    EXPECT_EQ(rig.takeCalls(), kWholeGesture);
    EXPECT_TRUE(isCursorShown());
}

TEST(Vst3View, AReleaseEndsTheGesturesAlsoInsideAnEdit) {
    // A host that runs its message loop inside an edit, while the user lets go of a button or a key.
    const std::function<void(Vst3Rig&)> releases[] = {
        [](Vst3Rig& rig) {
            // The injected release only joins the input queue, so the message is also sent
            // directly to be handled inside the edit.
            mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
            SendMessageW(rig.window.child(), WM_LBUTTONUP, 0, MAKELPARAM(100, 126));
        },
        [](Vst3Rig& rig) { rig.keyUp('a'); },
    };
    for (const auto& release : releases) {
        SCOPED_TRACE(&release - releases);
        Vst3Rig rig(kCompressor);
        show(rig);
        Lines calls;
        rig.onCall = [&](const std::string& call) {
            // Releases once, inside the first "set".
            if (!call.starts_with("set") || !calls.empty()) return;
            release(rig);
            // Copied before the edit returns, so the "end" must already be there.
            calls = rig.calls;
        };
        rig.drag(kThresholdKnob, {moveTo(100, 126)});
        EXPECT_EQ(calls, kWholeGesture);
    }
}

TEST(Vst3View, ClosingWithoutAFrameStillClosesThePanelAndEndsTheGestures) {
    Vst3Rig rig(kCompressor);
    show(rig);
    rig.close();
    // Whatever opened them while the view had no frame.
    rig.panel->open({});
    // The view was removed above, so the second close finds a panel and a gesture open without a
    // frame to lead to them.
    rig.controller->beginGesture(compressor::Param::kThreshold);
    rig.close();
    EXPECT_FALSE(rig.panel->isOpen());
    EXPECT_EQ(rig.takeCalls(), (Lines{"begin " + kThreshold, "end " + kThreshold}));
}

TEST(Vst3View, TellsThePanelOfAProcessorThatStoppedWhileItWasClosed) {
    Vst3Rig rig(kCompressor);
    // Cleared before opening, so the panel has to pick up the state as it opens.
    rig.controller->setActiveFlag(false);
    rig.open();
    EXPECT_EQ(rig.panel->getMeterLevel(), 0.0f);
    rig.controller->setActiveFlag(true);
    EXPECT_EQ(rig.panel->getMeterLevel(), 1.0f);
}

TEST(Vst2Editor, IdlesAtMostEveryFiftyMillisecondsAlsoWhereTheTickCountWraps) {
    struct Effect : AudioEffectX {
        Effect() : AudioEffectX(nullptr, 1, 1) {}
        void processReplacing(float**, float**, int32_t) override {}
    } effect;
    struct Editor : AEffGUIEditor {
        using AEffGUIEditor::AEffGUIEditor;
        // Sets the clock, runs the throttle once and says whether it let the tick through,
        // clearing the flag for the next call.
        bool idlesAt(uint32_t time) {
            now = time;
            throttledIdle();
            return std::exchange(idled, false);
        }
        uint32_t getTicks() const override { return now; }
        void idle() override { idled = true; }
        uint32_t now = 0;
        bool idled = false;
    } editor(&effect);

    // The second start idles at 0xFFFFFFFC, and 50 more wraps round to 0x2E. Comparing the time
    // with that sum would let the tick at 0xFFFFFFFD through; the elapsed time, 1, does not.
    for (const uint32_t start : {0x80000000u, 0xFFFFFFC0u}) {
        EXPECT_TRUE(editor.idlesAt(start));
        EXPECT_FALSE(editor.idlesAt(start + 40));
        EXPECT_TRUE(editor.idlesAt(start + 60));
        EXPECT_FALSE(editor.idlesAt(start + 61));
    }
}

}  // namespace
