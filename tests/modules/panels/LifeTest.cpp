/*
 * Opens, closes and destroys panels at awkward moments and checks that neighbours keep working,
 * gestures end, and nothing stays allocated or loaded. The tests lean on `expectWheelWorks` to
 * show that a panel still answers, and on a `Census` taken on the ui thread to compare resources
 * before and after.
 */
#include <cstdlib>
#include <optional>

#include "tests/modules/panels/Census.h"
#include "tests/modules/panels/OpenPanel.h"

namespace {

void expectWheelWorks(OpenPanel& panel) {
    const float before = panel.value(panel.gain);
    panel.user.moveTo(panel.knobTop);
    panel.user.turnWheel(1);
    EXPECT_NEAR(panel.value(panel.gain), before + panel.gainStep, 1e-5);
    // Later pictures are compared with ones taken without the pointer on the panel.
    panel.user.leave();
}

class SideBySide : public testing::TestWithParam<Deliverable> {};
QM_TEST_PANELS(SideBySide);

TEST_P(SideBySide, APanelOutlivesItsTwinAndTheOtherProduct) {
    const Product other = GetParam().product == Product::kCompressor ? Product::kEqualiser : Product::kCompressor;
    for (const Deliverable& neighbour : {GetParam(), deliverables(other, kThisProcessor).back()}) {
        SCOPED_TRACE(neighbour);
        // The one that goes was there first, so it is the one that set up whatever they share.
        std::optional<OpenPanel> first(std::in_place, neighbour, 1);
        OpenPanel second(GetParam());
        const host::Picture untouched = second.picture();
        expectWheelWorks(*first);
        EXPECT_EQ(second.takeGestures(), "");

        first.reset();
        // Forces a full repaint, so that the picture shows what the panel can still draw and not
        // pixels left from before.
        second.desk.ui(
            [&] { RedrawWindow(second.window.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); });
        EXPECT_TRUE(second.picture() == untouched);
        expectWheelWorks(second);
    }
}

using PanelLife = PanelTest;
QM_TEST_PANELS(PanelLife);

TEST_P(PanelLife, ClosingInMidDragEndsTheGestureAndShowsThePointer) {
    desk.ui([&] { plugin->setKnobMode(host::KnobMode::kLinear); });
    user.moveTo(knobRight);
    user.press();
    user.moveTo(knobRight + JPoint{30, 0});
    close();
    // The button is still down here, so the end of the gesture can only come from closing.
    EXPECT_EQ(takeGestures(), oneGestureOn(gain));
    EXPECT_TRUE(cursorIsShown());

    user.moveTo(knobTop);
    user.release();
    EXPECT_EQ(takeGestures(), "");
    open();
    expectWheelWorks(*this);
}

TEST_P(PanelLife, ClosingInMidTypingChangesNothing) {
    ASSERT_TRUE(openTextField());
    const float kept = value(gain);
    user.type("9");
    close();
    user.hitKey(VK_RETURN);
    EXPECT_EQ(value(gain), kept);

    open();
    EXPECT_FALSE(hasTextField());
    expectWheelWorks(*this);
}

TEST_P(PanelLife, AHundredOpeningsLeaveNothingBehindAndTheModuleLoadsAgain) {
    const host::Picture first = picture();
    const auto reopen = [&](int times) {
        for (int i = 0; i < times; ++i) {
            desk.ui([&] {
                window.openEditor(*plugin);
                // Draws at once within the turn, so that each round also makes whatever painting
                // needs.
                RedrawWindow(window.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                plugin->idle();
            });
        }
        close();
        return desk.ui(Census::take);
    };
    // The first rounds fill the system's caches.
    const Census before = reopen(3);
    // A single block, GDI object or window left per opening would show up here a hundredfold.
    EXPECT_EQ(reopen(100), before);

    desk.ui([&] {
        // The plug-in's code lies in the module, so the plug-in has to go first.
        plugin.reset();
        module.reset();
    });
    desk.settle();
    EXPECT_EQ(GetModuleHandleA(GetParam().file), nullptr);
    OpenPanel reloaded(GetParam());
    EXPECT_TRUE(reloaded.comesToShow(first));
}

TEST(Census, SeesEachKindOfLeak) {
    Desk::instance().ui([] {
        const Census before = Census::take();
        // Volatile, so that the compiler cannot drop the pair of malloc and free.
        void* volatile block = std::malloc(1);
        EXPECT_EQ(Census::take().heapBlocks, before.heapBlocks + 1);
        std::free(block);

        const JUniqueGdiObject<HBRUSH> brush(CreateSolidBrush(RGB(1, 2, 3)));
        EXPECT_EQ(Census::take().gdiObjects, before.gdiObjects + 1);

        const auto windowIn = [](HWND parent) {
            return JUniqueWindow(CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr));
        };
        const JUniqueWindow child = windowIn(Desk::instance().window(0).handle());
        // Message-only windows are left out when top-level windows are enumerated, so they are
        // tried apart from children.
        const JUniqueWindow hidden = windowIn(HWND_MESSAGE);
        EXPECT_EQ(Census::take().windows, before.windows + 2);
    });
}

}  // namespace
