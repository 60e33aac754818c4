/*
 * Tests the VST 3 editor view in a real window. The first test calls its methods by slot number
 * and compares the answers, which shows a method out of place even where caller and plug-in share
 * the same declarations. The second takes the plug-in down in many orders, and after each step
 * makes the panel draw and take input for as long as the view is held.
 */
#include "tests/modules/Listening.h"
#include "tests/modules/RawCalls.h"
#include "tests/modules/Vst3Test.h"
#include "tests/support/TeardownOrders.h"
#include "tests/support/window/TestWindow.h"

namespace {

using namespace host;

class Vst3View : public Vst3Test {
protected:
    /// Has the panel draw itself and take input, which follows every pointer that it holds.
    void workPanel(IPlugView& view) {
        // The first flag marks the panel for drawing, and the second has it drawn before the call
        // returns.
        RedrawWindow(window.child(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        for (const UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}) {
            SendMessageA(window.child(), message, MK_LBUTTON, MAKELPARAM(kOnAControl.x, kOnAControl.y));
        }
        view.onWheel(1.0f);
        pumpMessages();
    }

    /// The compressor's threshold, and the equaliser's graph.
    static constexpr POINT kOnAControl{95, 100};

    TestWindow window{640, 400};
};
QM_TEST_DELIVERABLES(Vst3View, Format::kVst3);

TEST_P(Vst3View, HasItsMethodsInTheSlotsThatHostsCall) {
    using namespace raw;
    const Vst3Pair pair(module.factory());
    // Slots 0 to 2 of every interface are those of FUnknown, so its own methods start at 3.
    const Object view{Object{pair.controller.get()}.call<void*>(17, "editor")};
    ASSERT_EQ(view.as(id("5BC32507 D06049EA A6151B52 2B755B29")).pointer, view.pointer);
    PlugFrame plugFrame;
    const Object frame = Object{&plugFrame}.as(id("367FAF01 AFA94693 8D4DA2A0 ED0882A3"));
    const ViewRect size = isCompressor() ? ViewRect{0, 0, 530, 166} : ViewRect{0, 0, 640, 399};

    EXPECT_EQ(view.call(3, "HWND"), kOk);
    EXPECT_EQ(view.call(3, "other"), kInvalid);
    EXPECT_EQ(view.call(12, frame.pointer), kOk);
    EXPECT_EQ(view.call(4, window.handle(), "HWND"), kOk);
    EXPECT_TRUE(window.child() && plugFrame.granted == size);

    // Four edges of 4 bytes each, which puts the right one at offset 8.
    Record<16> rect;
    EXPECT_EQ(view.call(9, &rect), kOk);
    EXPECT_EQ(rect.at<int32_t>(8), size.right);
    EXPECT_EQ(view.call(10, &rect.put(8, 50)), kOk);
    EXPECT_EQ(frame.call(3, view.pointer, &rect), kOk);
    EXPECT_EQ(plugFrame.granted.right, 50);

    TestWindow::pointAt(-10, -10);
    for (const uint32_t answer :
         {view.call(6, 1.0f), view.call(7, u'q', int16_t{0}, int16_t{0}), view.call(8, u'q', int16_t{0}, int16_t{0}),
          view.call(11, uint8_t{1}), view.call(13), view.call(14, &rect)}) {
        EXPECT_EQ(answer, kFalse);
    }
    // No parameter is expected to have this number, so it shows that a failed search leaves the
    // result alone.
    uint32_t parameter = 99;
    const Object finder = view.as(id("0F618302 215D4587 A512073C 77B9D383"));
    EXPECT_EQ(finder.call(3, int32_t{kOnAControl.x}, int32_t{kOnAControl.y}, &parameter),
              isCompressor() ? kOk : kFalse);
    EXPECT_EQ(parameter, isCompressor() ? 0u : 99u);

    EXPECT_EQ(view.call(5), kOk);
    EXPECT_EQ(window.child(), nullptr);
    // Slot 2 is release(), and 0 means that this was the last reference.
    EXPECT_EQ(view.call(2), 0u);
}

// Opening a panel takes too long to do it for all the orders, which the binding's own tests go through.
TEST_P(Vst3View, StaysUsableWhileThePlugInIsTakenDownUnderIt) {
    // Both strides are prime, so the index, which also picks the wiring, does not keep falling on
    // the same few.
    const size_t stride = kThisProcessor == Processor::kI386 ? 139 : 29;
    const std::vector<TeardownOrder> orders = teardownOrders();
    TestWindow::pointAt(kOnAControl.x, kOnAControl.y);
    for (size_t i = 0; i < orders.size(); i += stride) {
        SCOPED_TRACE(testing::PrintToString(orders[i]));
        Vst3Pair pair(module.factory(), kWirings[i % std::size(kWirings)]);
        auto view = IPtr<IPlugView>::adopt(pair.controller->createView(kEditorViewName));
        ASSERT_EQ(view->attached(window.handle(), kWindowHandlePlatform), kResultOk);
        pair.audioProcessor()->setBusArrangements(&kSpeakerM, 1, &kSpeakerM, 1);

        for (const TeardownStep step : orders[i]) {
            // Detaching empties the pointer, so the panel is no longer worked after this step.
            takeStep(step, pair, [&] { EXPECT_EQ(view.detach()->release(), 0u); });
            if (view) workPanel(*view);
        }
        EXPECT_EQ(window.child(), nullptr);
    }
}

}  // namespace
