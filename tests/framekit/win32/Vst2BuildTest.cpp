/*
 * Tests what the Vst2 build does on its own: how it reads buttons, when it repaints, how it
 * resizes beside its host, and what its drawing leaves behind in pixels and in the device context.
 * The fixture's tests drive a frame in a window, while the control and drawing tests use a frame
 * without a window or a surface in memory. An editor double writes down the calls it gets, in
 * their order.
 */
#include "framekit/common/win32/Screen.h"
#include "framekit/vst2/CControl.h"
#include "tests/framekit/win32/Doubles.h"

namespace FrameKit::inline Vst2 {
namespace {

using Vst2Frame = FrameTest<Vst2Build>;

struct Editor : FrameEditor, CControlListener {
    void throttledIdle() override { lines.push_back("idle"); }
    void startEdit(int32_t index) override { lines.push_back("start " + std::to_string(index)); }
    void finishEdit(int32_t) override { lines.push_back("finish"); }
    void valueChanged(CDrawContext*, CControl&) override { lines.push_back("value"); }
    int32_t knobMode() const override { return 0; }
    bool askHostToResize(int32_t, int32_t) override { return true; }
    Lines lines;
};

TEST_F(Vst2Frame, TakesAPressAsItsMessageReportsItAndPassesPartsOfANotch) {
    TestWindow::pointAt(-20, -20);
    // The middle button is really down while the message names the left one and Shift, so the
    // expected value shows that the buttons come from wParam. mouse_event changes the state of the
    // whole system, hence the matching release.
    mouse_event(MOUSEEVENTF_MIDDLEDOWN, 0, 0, 0, 0);
    send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON | MK_SHIFT);
    mouse_event(MOUSEEVENTF_MIDDLEUP, 0, 0, 0, 0);
    EXPECT_EQ(left->lastButtons, kLeftButton | kShiftKey);
    // A quarter of a notch, 120 / 4 = 30, has to arrive as 0.25 and not be rounded down to 0.
    turnWheel(20, 20, WHEEL_DELTA / 4);
    EXPECT_EQ(left->lastDistance, 0.25f);
}

TEST_F(Vst2Frame, SwappedButtonsReadAsTheUserMeansThem) {
    constexpr ButtonBits kBits{.left = 1, .right = 4};
    TestWindow::pointAt(90, 90);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    // One press is read twice: as the left bit 1, and with swapped buttons as the right bit 4.
    const std::pair read(readButtons(kBits, false), readButtons(kBits, true));
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_EQ(read, std::pair(1, 4));
}

TEST_F(Vst2Frame, UpdatesNothingBeforeTheFirstPaintOrWhileLocked) {
    frame->idle();
    EXPECT_TRUE(left->isDirty());
    UpdateWindow(host.child());
    // This rectangle meets left just at the point (10, 10), and that is enough to mark it dirty
    // again.
    frame->invalidateChildrenInRect({0, 0, 10, 10});
    EXPECT_FALSE(frame->lockUpdate(true));
    frame->idle();
    EXPECT_TRUE(left->isDirty());
    EXPECT_TRUE(frame->lockUpdate(false));
    frame->idle();
    EXPECT_FALSE(frame->isDirty());
}

TEST_F(Vst2Frame, LeavesTheHostsWindowsToAHostThatResizesThem) {
    Editor editor;
    // The fixture's frame goes first, so that host.child() below is the window of the new frame.
    close();
    CFrame owned({0, 0, 200, 100}, host.handle(), &editor);
    EXPECT_TRUE(owned.setSize(150, 80));
    EXPECT_EQ(screenRectOf(host.child()).width(), 150);
    EXPECT_EQ(screenRectOf(host.handle()).width(), 200);
    EXPECT_TRUE(owned.getBlendLibrary().alphaBlend() && owned.getBlendLibrary().transparentBlt());
}

TEST(Vst2Control, ReachesTheEditorOnlyWhileInAFrame) {
    struct Control : CControl {
        using CControl::CControl;
        void draw(CDrawContext&) override {}
    };
    Editor editor;
    CFrame frame({0, 0, 50, 50}, nullptr, &editor);
    const auto control = makeRef<Control>(CRect{}, &editor, 7, nullptr);
    frame.addView(control.get());
    control->setDirty(false);
    control->doIdleStuff();
    EXPECT_FALSE(control->checkDefaultValue(nullptr, kLeftButton));
    EXPECT_TRUE(control->checkDefaultValue(nullptr, kLeftButton | kControlKey));
    // The test still holds a reference, so the control can be called after the frame has let go of
    // it; neither call below may add a line.
    frame.removeView(control.get(), false);
    control->doIdleStuff();
    control->beginEdit();
    EXPECT_EQ(editor.lines, (Lines{"idle", "start 7", "value", "finish"}));
}

TEST(Vst2Drawing, RectanglesCoverThePixelsTheyName) {
    COffscreenContext canvas(nullptr, 30, 30, kColours.blue);
    canvas.setFillColor(kColours.red);
    canvas.setFrameColor(kColours.green);
    canvas.fillRect({0, 0, 10, 10});
    canvas.setOffset({15, 15});
    canvas.drawRect({0, 0, 10, 10}, RectStyle::kFilledAndFramed);
    for (const auto& [at, colour] : {std::pair{0, kColours.blue},
                                     {1, kColours.red},
                                     {9, kColours.red},
                                     {10, kColours.blue},
                                     {15, kColours.green},
                                     {16, kColours.red},
                                     {24, kColours.green},
                                     {25, kColours.blue}}) {
        // The points lie on the diagonal. fillRect leaves out its edges and covers 1 to 9, while
        // drawRect, moved by 15, frames 15 and 24 and fills what lies between.
        EXPECT_EQ(GetPixel(canvas.getDevice(), at, at), toCOLORREF(colour)) << at;
    }
}

TEST(Vst2Drawing, SelectsItsToolsOnceAndTakesThemAlong) {
    const COffscreenContext surface(nullptr, 1, 1, kColours.black);
    const HDC device = surface.getDevice();
    const HGDIOBJ originalPen = GetCurrentObject(device, OBJ_PEN);
    HGDIOBJ ownPen = nullptr;
    {
        CDrawContext context(nullptr, device, nullptr);
        context.setFrameColor(kColours.red);
        ownPen = GetCurrentObject(device, OBJ_PEN);
        context.setFrameColor(kColours.red);
        EXPECT_EQ(GetCurrentObject(device, OBJ_PEN), ownPen);

        const auto fontFor = [&](int32_t id) {
            context.setFont(id);
            LOGFONTA font{};
            GetObjectA(GetCurrentObject(device, OBJ_FONT), sizeof font, &font);
            return std::tuple(std::string(font.lfFaceName), int{font.lfHeight}, int{font.lfWeight});
        };
        EXPECT_EQ(fontFor(kSymbolFont), std::tuple("Symbol", -13, FW_NORMAL));
        EXPECT_EQ(fontFor(9), std::tuple("Arial", -12, FW_BOLD));
    }
    // The context has put back the pen it found and deleted its own; GetObjectType returns 0 for a
    // handle that no longer exists.
    EXPECT_EQ(GetCurrentObject(device, OBJ_PEN), originalPen);
    EXPECT_EQ(GetObjectType(ownPen), 0u);
}

}  // namespace
}  // namespace FrameKit::inline Vst2
