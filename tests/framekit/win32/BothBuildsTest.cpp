/*
 * Runs the same window tests on Vst2Build and Vst3Build, so that both frames route input, paint,
 * drag, resize and shut down alike. Messages are sent to a real child window; the views write what
 * reaches them to a shared log, which take reads and empties, and painting is checked by pixels.
 * The later tests close the frame or destroy its window in the middle of a call, and check that
 * the window class and COM are given up with the last frame. OleSession is tested directly at the
 * end.
 */
#include <thread>

#include "framekit/common/win32/Screen.h"
#include "tests/framekit/win32/Doubles.h"
#include "tests/support/window/FencedHeap.h"

namespace FrameKit {
namespace {

template <typename Build>
using AnyFrame = FrameTest<Build>;
using Builds = testing::Types<Vst2Build, Vst3Build>;
TYPED_TEST_SUITE(AnyFrame, Builds, testing::internal::DefaultNameGenerator);

constexpr DWORD kAnyEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
constexpr KeyRecord kTab{.virtualKey = VirtualKey::kTab};
constexpr KeyRecord kShiftTab{.virtualKey = VirtualKey::kTab, .modifiers = KeyRecord::kShift};

bool isComRunning() {
    // S_OK means this call was the first on the thread, so COM was not running. S_FALSE and the
    // changed-mode error both mean it was; each success, S_FALSE included, needs its own
    // CoUninitialize.
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(result)) CoUninitialize();
    return result != S_OK;
}

TYPED_TEST(AnyFrame, SendsPressesAndWheelToTheFrontmostViewInItsOwnCoordinates) {
    this->frame->addView(new typename TypeParam::View(this->log, "front", {40, 40, 60, 60}));
    this->send(WM_LBUTTONDOWN, 45, 45);
    this->send(WM_RBUTTONDOWN, 10, 50);
    this->send(WM_MBUTTONDOWN, 110, 30);
    this->send(WM_LBUTTONDOWN, 90, 90);
    this->turnWheel(112, 33, -2 * WHEEL_DELTA);
    // Positions are relative to the view's parent: 110,30 becomes 10,10 because box begins at
    // 100,20. The press at 90,90 hits no view and leaves no line.
    EXPECT_EQ(this->log.take(),
              (Lines{"front press 45,45", "left press 10,50", "inner press 10,10", "inner wheel 12,13"}));
    EXPECT_EQ(this->inner->lastDistance, -2.0f);
}

TYPED_TEST(AnyFrame, GivesAllInputToTheModalView) {
    const auto modal = makeRef<typename TypeParam::View>(this->log, "modal", CRect{60, 60, 90, 90});
    // A view already in the frame cannot become modal, nor can a second view while one is modal.
    EXPECT_FALSE(this->frame->setModalView(this->left));
    ASSERT_TRUE(this->frame->setModalView(modal.get()));
    EXPECT_FALSE(this->frame->setModalView(makeRef<typename TypeParam::View>(this->log, "", CRect{}).get()));

    this->send(WM_LBUTTONDOWN, 20, 20);
    this->turnWheel(20, 20, WHEEL_DELTA);
    this->left->makeFocusable();
    this->frame->setFocusView(this->left);
    modal->keyAnswer = kKeyHandled;
    EXPECT_EQ(this->frame->onKeyDown({'a'}), kKeyHandled);
    this->send(WM_LBUTTONDOWN, 70, 70);
    // The press at 20,20 outside the modal view is swallowed, but the wheel there still reaches
    // it. A key goes to the focused view first and then to the modal one.
    EXPECT_EQ(this->log.take(),
              (Lines{"modal wheel 20,20", "left key", "modal key", "left blur", "modal press 70,70"}));

    this->frame->setModalView(nullptr);
    EXPECT_FALSE(this->frame->isChild(modal.get()));
    this->send(WM_LBUTTONDOWN, 20, 20);
    EXPECT_EQ(this->log.take(), Lines{"left press 20,20"});
}

TYPED_TEST(AnyFrame, TabWalksTheFocusRoundTheTree) {
    EXPECT_EQ(this->frame->onKeyDown(kTab), kKeyNotHandled);
    auto* last = new typename TypeParam::View(this->log, "last", {});
    this->frame->addView(last);
    for (auto* view : {this->left, this->inner, last}) view->makeFocusable();

    for (const auto& [key, expected] : {std::pair{kTab, this->left},
                                        {kTab, this->inner},
                                        {kTab, last},
                                        {kTab, this->left},
                                        {kShiftTab, last},
                                        {kShiftTab, this->inner}}) {
        EXPECT_EQ(this->frame->onKeyDown(key), kKeyHandled);
        EXPECT_EQ(this->frame->getFocusView(), expected) << expected->name;
    }
    // The focused inner goes away with box, so the focus must be dropped rather than point at a
    // removed view.
    this->frame->removeView(this->box, true);
    EXPECT_EQ(this->frame->getFocusView(), nullptr);
}

TYPED_TEST(AnyFrame, PaintsEachViewInsideItsBoundsAndAgainAtIdleWhenMarked) {
    this->box->setBackgroundColour(kColours.blue);
    this->inner->colour = kColours.green;
    for (const bool offscreen : {false, true}) {
        this->box->setDrawOffscreen(offscreen);
        RedrawWindow(this->host.child(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // The points lie on both sides of the edges: a view's right and bottom are exclusive, so
        // 49 is red and 50 is black.
        for (const auto& [x, y, colour] : {std::tuple{9, 9, kColours.black},
                                           {10, 10, kColours.red},
                                           {49, 49, kColours.red},
                                           {50, 50, kColours.black},
                                           {104, 24, kColours.blue},
                                           {105, 25, kColours.green},
                                           {135, 55, kColours.blue},
                                           {180, 80, kColours.black}}) {
            EXPECT_EQ(this->pixel(x, y), toCOLORREF(colour)) << x << "," << y << " offscreen " << offscreen;
        }
    }

    // Any redraw still pending is worked off first, so that only marked areas are painted below.
    TypeParam::idle(*this->frame);
    pumpMessages();
    // left changes colour but is not marked, so it must still show red.
    this->left->colour = this->inner->colour = kColours.yellow;
    this->inner->markForRedraw();
    TypeParam::idle(*this->frame);
    pumpMessages();
    EXPECT_EQ(this->pixel(105, 25), toCOLORREF(kColours.yellow));
    EXPECT_EQ(this->pixel(135, 55), toCOLORREF(kColours.blue));
    EXPECT_EQ(this->pixel(20, 20), toCOLORREF(kColours.red));
}

TYPED_TEST(AnyFrame, OffersDraggedFilesAndTextToTheViewUnderThePointer) {
    IDropTarget* target = this->frame->getDropTarget();
    // The error shows that the frame has registered its own target on the window.
    ASSERT_EQ(RegisterDragDrop(this->host.child(), target), DRAGDROP_E_ALREADYREGISTERED);
    DataObject files;
    DataObject text;
    DWORD effect = kAnyEffect;

    TestWindow::pointAt(20, 20);
    target->DragEnter(&files.withFiles({L"a", L"b", L"c"}), 0, {}, &effect);
    EXPECT_EQ(effect, TypeParam::kDropEffect);
    // 70,70 lies over no view, so the drag leaves left there before it enters inner.
    for (const CPoint at : {CPoint{21, 20}, {70, 70}, {110, 30}}) {
        TestWindow::pointAt(at.x, at.y);
        target->DragOver(0, {}, &effect);
    }
    target->Drop(&files, 0, {}, &effect);
    EXPECT_EQ(this->log.take(), (Lines{"left enter 20,20", "left over 21,20", "left leave", "inner enter 10,10",
                                       "inner drop 10,10", "inner leave"}));
    EXPECT_EQ(this->inner->draggedItems, 3);

    target->DragEnter(&text.withText(L"hello"), 0, {}, &effect);
    target->DragLeave();
    // After the leave no drag is under way, so this adds nothing to the log, and neither does an
    // enter without a data object.
    target->DragOver(0, {}, &effect);
    target->DragEnter(nullptr, 0, {}, &effect);
    EXPECT_EQ(this->log.take(), (Lines{"inner enter 10,10", "inner leave"}));
    EXPECT_EQ(this->inner->draggedItems, 1);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
}

TYPED_TEST(AnyFrame, TellsTheSourceOfNoEffectWhenNoViewTakesTheDrop) {
    DataObject text;
    for (const auto& [x, expected] : {std::pair<int, DWORD>{20, DROPEFFECT_MOVE}, {70, DROPEFFECT_NONE}}) {
        DWORD effect = DROPEFFECT_MOVE;
        TestWindow::pointAt(x, 20);
        this->frame->getDropTarget()->DragEnter(&text.withText(L"x"), 0, {}, &effect);
        EXPECT_EQ(this->frame->getDropTarget()->Drop(&text, 0, {}, &effect), S_OK);
        EXPECT_EQ(effect, expected);
    }
}

TYPED_TEST(AnyFrame, ResizesTheWindowsThatOnlyWrapIt) {
    struct Case {
        const char* outerClass;
        int margin;
        bool outerFollows;
    };
    // The margin is how much outer exceeds parent. With 20, a STATIC outer counts as a wrapper and
    // grows along; with 81 it does not. The MDIClient keeps its size, though getPosition still
    // reports its position.
    for (const auto& [outerClass, margin, outerFollows] :
         {Case{"STATIC", 20, true}, {"STATIC", 81, false}, {"MDIClient", 20, false}}) {
        SCOPED_TRACE(testing::Message() << outerClass << margin);
        const TestWindow desk(600, 400);
        CLIENTCREATESTRUCT mdi{};
        const HWND outer = CreateWindowA(outerClass, "", WS_CHILD, 30, 40, 200 + margin, 100 + margin, desk.handle(),
                                         nullptr, nullptr, &mdi);
        const HWND parent = CreateWindowA("STATIC", "", WS_CHILD, 3, 4, 200, 100, outer, nullptr, nullptr, nullptr);
        const auto resized = makeRef<typename TypeParam::Frame>(CRect{0, 0, 200, 100}, parent, nullptr);

        CPoint position;
        CRect parentRect;
        EXPECT_TRUE(resized->getPosition(position.x, position.y) && resized->getSizeRect(parentRect));
        EXPECT_EQ(position, margin <= 60 ? (CPoint{30, 40}) : (CPoint{3, 4}));
        EXPECT_EQ(parentRect, (CRect{33, 44, 233, 144}));

        EXPECT_FALSE(resized->setSize(200, 100));
        EXPECT_TRUE(resized->setSize(250, 120));
        EXPECT_EQ(resized->getBounds(), (CRect{0, 0, 250, 120}));
        EXPECT_EQ(screenRectOf(resized->nativeWindow()).width(), 250);
        EXPECT_EQ(screenRectOf(parent).height(), 120);
        EXPECT_EQ(screenRectOf(outer).width(), (outerFollows ? 250 : 200) + margin);
        EXPECT_EQ(screenRectOf(desk.handle()).width(), 600);
    }
}

TYPED_TEST(AnyFrame, SharesTheClassAndOleUntilTheLastFrameGoes) {
    auto second = makeRef<typename TypeParam::Frame>(CRect{0, 0, 10, 10}, this->host.handle(), nullptr);
    this->close();
    // The second frame still needs the window class and COM, so closing the first must leave both
    // in place.
    EXPECT_TRUE(isFrameClassRegistered(moduleInstance()));
    EXPECT_TRUE(isComRunning());
    EXPECT_EQ(this->host.child(), second->nativeWindow());
    second.reset();
    EXPECT_FALSE(isFrameClassRegistered(moduleInstance()));
    EXPECT_FALSE(isComRunning());
    EXPECT_EQ(this->host.child(), nullptr);
}

TYPED_TEST(AnyFrame, LeavesAHostsOwnThreadingModelAlone) {
    this->close();
    // OLE needs a single-threaded apartment, so it cannot start on this thread. The frame must
    // open without it, and must not end the host's COM on closing, as only successful starts may
    // be balanced.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    this->open();
    EXPECT_NE(this->host.child(), nullptr);
    this->close();
    EXPECT_TRUE(isComRunning());
    CoUninitialize();
}

TYPED_TEST(AnyFrame, LetsGoOfEverythingWhenTheHostDestroysItsWindowInMidDrag) {
    DataObject data;
    DWORD effect = kAnyEffect;
    IDropTarget* target = this->frame->getDropTarget();
    // The extra reference lets the target outlive the frame, as a drag in progress would; the
    // final Release returning 0 shows that the frame gave up its own.
    target->AddRef();
    target->DragEnter(&data.withText(L"x"), 0, {}, &effect);

    this->host.destroy();
    EXPECT_FALSE(this->frame->isWindowOpen());
    EXPECT_FALSE(this->frame->setSize(10, 10));
    EXPECT_FALSE(this->frame->setDropEnabled(true));
    EXPECT_EQ(this->frame->nativeWindow(), nullptr);
    this->close();
    EXPECT_FALSE(isFrameClassRegistered(moduleInstance()));

    target->DragEnter(&data, 0, {}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    EXPECT_EQ(target->Release(), 0u);
}

TYPED_TEST(AnyFrame, MayBeClosedFromInsideAnyCallOnAView) {
    DataObject data;
    data.withText(L"x");
    DWORD effect = kAnyEffect;
    TestWindow::pointAt(110, 30);
    // The last input moves the focus off inner, so its blur is the line that closes the frame,
    // before the press is handed on.
    const std::function<void()> inputs[] = {
        [&] { this->send(WM_LBUTTONDOWN, 110, 30); },
        [&] { this->turnWheel(110, 30, WHEEL_DELTA); },
        [&] { this->frame->getDropTarget()->DragEnter(&data, 0, {}, &effect); },
        [&] { this->frame->setFocusView(this->inner), this->send(WM_LBUTTONDOWN, 20, 20); },
    };
    this->close();
    for (const auto& input : inputs) {
        const FencedHeap fence;
        this->open();
        this->inner->makeFocusable();
        // The first line logged closes the frame inside the view's own call; a log of one line
        // shows that nothing more is sent afterwards.
        this->log.onLine = [&] { this->close(); };
        input();
        EXPECT_FALSE(this->frame);
        EXPECT_EQ(this->log.take().size(), 1u);
        EXPECT_EQ(this->host.child(), nullptr);
        EXPECT_FALSE(isFrameClassRegistered(moduleInstance()));
    }
}

TYPED_TEST(AnyFrame, MayBeClosedWhileItAsksTheSourceOfADrag) {
    this->close();
    const FencedHeap fence;
    this->open();
    DataObject data;
    // The close happens while DragEnter is still fetching the data, so it must not go on with the
    // frame when the fetch returns.
    data.withText(L"x").whileFetching = [&] { this->close(); };
    DWORD effect = kAnyEffect;
    this->frame->getDropTarget()->DragEnter(&data, 0, {}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
}

TYPED_TEST(AnyFrame, IsDeletedOnceThoughItsWindowGetsAMessageMeanwhile) {
    this->close();
    const FencedHeap fence;
    this->open();
    this->left->makeFocusable();
    this->frame->setFocusView(this->left);
    // The blur during deletion sends the window a message, which must not start a second deletion.
    this->log.onLine = [&] { this->send(WM_NULL, 0, 0); };
    this->frame.reset();
    EXPECT_EQ(this->log.take(), Lines{"left blur"});
    EXPECT_EQ(this->host.child(), nullptr);
}

TEST(OleSession, TakesNothingFromAnotherThreadThatEndsIt) {
    std::unique_ptr<OleSession> session;
    std::thread([&] { session = std::make_unique<OleSession>(); }).join();
    const OleSession hosts;
    // OLE is started per thread. Ending the other thread's session here must not uninitialize this
    // one, or the start held by hosts would be lost.
    session.reset();
    EXPECT_TRUE(isComRunning());
}

}  // namespace
}  // namespace FrameKit
