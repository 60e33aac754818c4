/*
 * Tests what the Vst3 build does on its own, from mouse capture and focus to drawing, resources,
 * drag data and timers. The window tests send messages to the fixture's frame and then compare the
 * logged lines or read back pixels. Others work on single objects: a stream over bytes in memory,
 * data objects filled with whole and broken blocks, real shortcut files, and timers that need a
 * running message loop. Where threads or COM are involved, the order of set-up and teardown
 * matters.
 */
#include <atomic>
#include <thread>

#include "framekit/vst3/CControl.h"
#include "framekit/vst3/ResourceStream.h"
#include "framekit/vst3/Utf8.h"
#include "framekit/vst3/WinDragContainer.h"
#include "framekit/vst3/base/CFrameKitTimer.h"
#include "tests/framekit/win32/Doubles.h"

namespace FrameKit::inline Vst3 {
namespace {

using Vst3Frame = FrameTest<Vst3Build>;

uint32_t argbAt(COffscreenContext& context, int x, int y) {
    Gdiplus::Color colour;
    context.getBitmap().getGdiplusBitmap()->GetPixel(x, y, &colour);
    return colour.GetValue();
}

TEST_F(Vst3Frame, AViewThatTakesAPressGetsTheWholeDrag) {
    send(WM_LBUTTONDBLCLK, 110, 30, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(inner->lastButtons, kLeftButton | kShiftKey | kDoubleClick);
    EXPECT_EQ(GetCapture(), host.child());
    send(WM_MOUSEMOVE, -5, 20, MK_LBUTTON);
    turnWheel(20, 20, WHEEL_DELTA);
    send(WM_LBUTTONUP, 20, 20);
    // Points are relative to the box at (100, 20), not to inner itself: (110, 30) becomes (10,
    // 10), and (-5, 20), outside the frame, becomes (-105, 0). The wheel turned over left during
    // the drag leaves no line.
    EXPECT_EQ(log.take(), (Lines{"inner press 10,10", "inner move -105,0", "inner release -80,0"}));
    EXPECT_EQ(GetCapture(), nullptr);

    left->mouseAnswer = MouseResult::kHandledOnce;
    send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), nullptr);
    send(WM_LBUTTONUP, 20, 20);
    EXPECT_EQ(log.take(), Lines{"left press 20,20"});
}

TEST_F(Vst3Frame, ADragEndsWhenAnotherWindowTakesTheMouse) {
    TestWindow::pointAt(25, 25);
    send(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    send(WM_RBUTTONDOWN, 20, 20, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(log.take(), (Lines{"left press 20,20", "left press 20,20"}));
    // Losing the capture ends the drag. That message brings no mouse position, so the release is
    // logged at the pointer's real place, (25, 25). The wheel reaching left again shows that the
    // drag is over.
    SetCapture(host.handle());
    ReleaseCapture();
    turnWheel(20, 20, WHEEL_DELTA);
    EXPECT_EQ(log.take(), (Lines{"left release 25,25", "left wheel 20,20"}));
}

TEST_F(Vst3Frame, OnlyAViewThatAcceptsTheFocusHearsOfItsLoss) {
    inner->makeFocusable();
    // The focus goes from left to inner and back, so both lose it once; left has not asked for the
    // focus and stays silent.
    for (View* view : {left, inner, left}) frame->setFocusView(view);
    EXPECT_EQ(log.take(), Lines{"inner blur"});
}

TEST_F(Vst3Frame, TellsViewsWhenThePointerComesAndGoes) {
    send(WM_MOUSEMOVE, 20, 20);
    send(WM_MOUSEMOVE, 110, 30);
    send(WM_MOUSEMOVE, 111, 30);
    send(WM_MOUSELEAVE, 0, 0);
    left->setShown(false);
    send(WM_MOUSEMOVE, 20, 20);
    // Entering a view logs a hover but no move; the next move inside it is the first one reported.
    // The hidden left gets nothing from the last message.
    EXPECT_EQ(log.take(), (Lines{"left hover", "left unhover", "inner hover", "inner move 11,10", "inner unhover"}));
}

TEST_F(Vst3Frame, AControlClickResetsAControlInsideOneGesture) {
    struct Listener : CControlListener, FrameKitEditorInterface {
        void valueChanged(CControl&) override { lines.push_back("value"); }
        bool modifierClicked(CControl&, int32_t) override { return lines.push_back("modifier"), true; }
        void startEdit(int32_t index) override { lines.push_back("start " + std::to_string(index)); }
        void finishEdit(int32_t) override { lines.push_back("finish"); }
        Lines lines;
    } listener;
    CFrame owned({0, 0, 50, 50}, nullptr, &listener);
    auto* control = new CControl({0, 0, 50, 50}, &listener, 7, nullptr);
    owned.addView(control);
    control->setNeedsRedraw(false);

    owned.onMouseDown({5, 5}, kLeftButton);
    EXPECT_EQ(owned.onMouseDown({5, 5}, kRightButton), MouseResult::kHandled);
    EXPECT_FALSE(control->checkDefaultValue(kLeftButton | kControlKey | kShiftKey));
    EXPECT_TRUE(control->checkDefaultValue(kLeftButton | kControlKey));
    // Just one of the two presses reaches modifierClicked. Control with Shift resets nothing,
    // while Control alone puts the value change between the start and finish of one edit.
    EXPECT_EQ(listener.lines, (Lines{"modifier", "start 7", "value", "finish"}));
    EXPECT_EQ(control->getValue(), 0.5f);
    EXPECT_EQ(owned.getFocusView(), control);
}

TEST_F(Vst3Frame, ChildrenFollowAResizeAsTheirFlagsSay) {
    // The container grows by 30 in width and 6 in height. Following the right edge alone moves a
    // view from 10..20 to 40..50; keeping the left edge as well stretches it to 10..50. The two
    // views with kShareWidth split the 30 evenly: the first ends at 35, the second starts at 25
    // and ends at 50.
    const std::pair<int32_t, CRect> kCases[] = {
        {0, {10, 10, 20, 20}},
        {kFollowRight, {40, 10, 50, 20}},
        {kKeepLeft | kFollowRight | kFollowBottom, {10, 16, 50, 26}},
        {kShareWidth, {10, 10, 35, 20}},
        {kShareWidth | kKeepTop | kFollowBottom, {25, 10, 50, 26}},
    };
    CViewContainer original({0, 0, 100, 100});
    for (const auto& [flags, expected] : kCases) {
        auto* view = new CView({10, 10, 20, 20});
        view->setResizeFlags(flags);
        original.addView(view);
    }
    const Ref<CView> copy = original.clone();
    copy->setBounds({0, 0, 130, 106}, false);
    for (int32_t i = 0; const auto& [flags, expected] : kCases) {
        EXPECT_EQ(original.getViewAtIndex(i)->getBounds(), (CRect{10, 10, 20, 20}));
        EXPECT_EQ(copy->getChildren()->at(i++)->getMouseArea(), expected) << flags;
    }

    CRect visible;
    inner->setBounds({60, 50, 100, 100}, false);
    inner->getVisibleBounds(visible);
    // The box is 80 x 60, so what lies beyond (80, 60) is cut off; the result stays in the box's
    // coordinates.
    EXPECT_EQ(visible, (CRect{60, 50, 80, 60}));
}

TEST_F(Vst3Frame, PaintsThroughABackBufferWhereTheSystemDoesNotComposite) {
    EXPECT_TRUE(GetWindowLongW(host.child(), GWL_EXSTYLE) & WS_EX_COMPOSITED);
    close();
    open(CFrame::Buffering::kBackBuffer);
    EXPECT_FALSE(GetWindowLongW(host.child(), GWL_EXSTYLE) & WS_EX_COMPOSITED);
    UpdateWindow(host.child());
    // inner starts at (105, 25) in the frame. Its draw fills far more than its bounds, so the
    // black pixel just outside shows that painting is clipped to the view.
    EXPECT_EQ(pixel(105, 25), toCOLORREF(kColours.red));
    EXPECT_EQ(pixel(104, 24), toCOLORREF(kColours.black));
}

TEST_F(Vst3Frame, ColoursOnlyTheNativeFieldOfAViewThatHasOne) {
    struct Field : CView, NativeFieldColours {
        using CView::CView;
    };
    auto* field = new Field(CRect{});
    field->back = kColours.cyan;
    frame->addView(field);
    const WindowDc device = openWindowDc(host.handle());
    const auto ask = [&](CView* focus) {
        frame->setFocusView(focus);
        SendMessageW(host.child(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(device.get()), 0);
        return GetBkColor(device.get());
    };
    // left offers no colours of its own, so the system's window colour is expected for it.
    EXPECT_EQ(ask(left), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ask(field), toCOLORREF(kColours.cyan));
}

TEST_F(Vst3Frame, AContextOnTheWindowDrawsInItsCoordinates) {
    // Pending paints are let through first; one that came later could wipe out what is drawn
    // below.
    pumpMessages();
    {
        CDrawContext context(frame.get(), nullptr, host.child());
        context.setOffset({60, 60});
        context.setClipRect({0, 0, 20, 8});
        context.setFillColour(kColours.green);
        context.drawRect({10, 10, 0, 0}, RectStyle::kFilledAndFramed);
    }
    // The reversed rectangle is put in order and moved by 60, so it spans 60 to 70, with its white
    // frame at 69. The clip moves along and ends at 68 in height, which leaves (65, 68) black.
    EXPECT_EQ(pixel(69, 63), toCOLORREF(kColours.white));
    EXPECT_EQ(pixel(68, 63), toCOLORREF(kColours.green));
    EXPECT_EQ(pixel(70, 63), toCOLORREF(kColours.black));
    EXPECT_EQ(pixel(65, 68), toCOLORREF(kColours.black));
}

TEST(Vst3Drawing, BitmapsComeFromEitherKindOfResourceOrFromMemory) {
    setModuleInstance(GetModuleHandleW(nullptr));
    COffscreenContext canvas(nullptr, 4, 1, kColours.black);
    CBitmap bitmap("PAIR");
    EXPECT_EQ(bitmap.getWidth(), 2);
    bitmap.draw(canvas, {0, 0, 1, 1}, {1, 0});
    bitmap.drawAlphaBlend(canvas, {1, 0, 2, 1}, {}, 128);
    EXPECT_TRUE(bitmap.loadFromResource(uint16_t{7}));
    bitmap.draw(canvas, {2, 0, 3, 1}, {});
    // A failed load leaves the bitmap with nothing to draw, so the draw after it must not touch
    // the pixels set before.
    EXPECT_FALSE(bitmap.loadFromResource("MISSING"));
    bitmap.draw(canvas, {0, 0, 4, 1}, {});
    CBitmap(1, 1, {0xFF123456}).draw(canvas, {3, 0, 4, 1}, {});

    EXPECT_EQ(argbAt(canvas, 0, 0), 0xFF0000FFu);
    EXPECT_NEAR(argbAt(canvas, 1, 0) >> 24, 128, 1);
    EXPECT_EQ(argbAt(canvas, 2, 0), 0xFF00FF00u);
    EXPECT_EQ(argbAt(canvas, 3, 0), 0xFF123456u);
    // One value is too few for 2 x 2 pixels, so no bitmap is made.
    EXPECT_EQ(CBitmap(2, 2, {0xFF123456}).getGdiplusBitmap(), nullptr);
}

TEST(Vst3Drawing, FontsAreSharedAndOutliveTheSession) {
    CFontDesc& big = CFontDesc::standard(kBigFont);
    Ref<CFontDesc> bold;
    {
        CDrawContext context(nullptr, nullptr, nullptr);
        context.setFont(&big);
        EXPECT_EQ(context.getFont(), &big);
        context.setFont(&big, CDrawContext::kSameSize, kBoldFace);
        bold = Ref(context.getFont());
        EXPECT_EQ(std::pair(bold->getSize(), bold->getStyle()), std::pair(14, kBoldFace));
        EXPECT_TRUE(big.getGdiplusFont() && bold->getGdiplusFont());
    }
    // With the context gone, its GDI+ session has ended too. The descriptions live on, but the
    // GDI+ fonts they held must be gone. This holds only while no other session is open.
    EXPECT_EQ(GDIPlusGlobals::current(), nullptr);
    EXPECT_FALSE(big.getGdiplusFont() || bold->getGdiplusFont());
}

TEST(ResourceStream, NeverLeavesItsData) {
    const ComRef<IStream> stream(new ResourceStream(std::as_bytes(std::span("abcd", 4))));
    const auto seek = [&](LONGLONG offset, DWORD origin) {
        return stream->Seek({.QuadPart = offset}, origin, nullptr);
    };
    EXPECT_EQ(seek(1, STREAM_SEEK_SET), S_OK);
    EXPECT_EQ(seek(1, STREAM_SEEK_CUR), S_OK);
    // The position is now 2. Each of these would land before the data or at its end, 4, so it is
    // refused and the position stays.
    for (const auto& [offset, origin] :
         {std::pair{4, STREAM_SEEK_SET}, {-1, STREAM_SEEK_SET}, {-3, STREAM_SEEK_CUR}, {0, STREAM_SEEK_END}}) {
        EXPECT_EQ(seek(offset, origin), S_FALSE) << offset;
    }
    EXPECT_EQ(seek(0, 3), STG_E_INVALIDFUNCTION);

    char text[4] = {};
    ULONG count = 9;
    EXPECT_EQ(stream->Read(text, 3, &count), S_FALSE);
    // Added to the position in 32 bits, this count would wrap around, 2 + 4294967295 = 1, and seem
    // to fit. Neither refused read moves the position, as the last one still gets c and d.
    EXPECT_EQ(stream->Read(text, ULONG_MAX, &count), S_FALSE);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(stream->Read(text, 2, &count), S_OK);
    EXPECT_STREQ(text, "cd");
}

Lines itemsOf(IDataObject* source, CDragContainer::Type expected) {
    WinDragContainer drag(source);
    Lines items;
    int32_t size = 0;
    CDragContainer::Type type{};
    // A next before first must not disturb the walk that follows.
    drag.next(size, type);
    for (const char* item = drag.first(size, type); item; item = drag.next(size, type)) {
        EXPECT_EQ(type, expected);
        items.emplace_back(item, size);
    }
    EXPECT_EQ(type, source ? CDragContainer::Type::kNothing : CDragContainer::Type::kNoDataObject);
    return items;
}

TEST(WinDragContainer, HandsOutTextOrElseFilesInUtf8) {
    using enum CDragContainer::Type;
    DataObject data;
    EXPECT_EQ(itemsOf(nullptr, kNothing), Lines{});
    EXPECT_EQ(itemsOf(&data, kNothing), Lines{});
    EXPECT_EQ(itemsOf(&data.withFiles({L"C:\\a.wav", L"C:\\\u00e9.wav"}), kFile),
              (Lines{"C:\\a.wav", "C:\\\xC3\xA9.wav"}));
    // Without a terminator.
    EXPECT_EQ(itemsOf(&data.withText(L"3 \u20ac"), kUtf8Text), Lines{"3 \xE2\x82\xAC"});
}

TEST(WinDragContainer, IgnoresAFileListThatRunsOutOfItsBlock) {
    const auto list = [](DWORD offset, std::wstring_view names, BOOL wide = TRUE) {
        const DROPFILES header{.pFiles = offset, .fWide = wide};
        return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
               std::string(reinterpret_cast<const char*>(names.data()), names.size() * sizeof(wchar_t));
    };
    // In turn: an offset beyond the block; a second name without its end; a lone name without one;
    // a name that ends, but no empty name to close the list; the same in single bytes, where the
    // text reads as the names a and b; and a block shorter than the header. A list is refused as a
    // whole, so even the complete first name of the second case is not handed out.
    const std::string cases[] = {
        list(0x7FFFFFF0, std::wstring_view(L"a\0\0", 3)),
        list(sizeof(DROPFILES), std::wstring_view(L"C:\\a.wav\0C:\\b.wav", 17)),
        list(sizeof(DROPFILES), std::wstring_view(L"C:\\a.wav", 8)),
        list(sizeof(DROPFILES), std::wstring_view(L"C:\\a.wav\0", 9)),
        list(sizeof(DROPFILES), std::wstring_view(L"ab", 2), FALSE),
        std::string(sizeof(DROPFILES) - 4, '\0'),
    };
    for (const std::string& bytes : cases) {
        DataObject data;
        EXPECT_EQ(WinDragContainer(&data.withBytes(CF_HDROP, bytes)).getCount(), 0);
        EXPECT_EQ(itemsOf(&data, CDragContainer::Type::kFile), Lines{});
    }
    // The names need not start right after the header: two more bytes skip the dash, which is one
    // wide character.
    DataObject whole;
    EXPECT_EQ(itemsOf(&whole.withBytes(CF_HDROP, list(sizeof(DROPFILES) + 2, std::wstring_view(L"-C:\\a\0\0", 7))),
                      CDragContainer::Type::kFile),
              Lines{"C:\\a"});
}

TEST(WinDragContainer, HandsOutAShortcutAsItsTarget) {
    const OleSession ole;
    wchar_t folder[MAX_PATH];
    wchar_t target[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetWindowsDirectoryW(target, MAX_PATH);
    // Only the extension of the file's own name counts, whatever dots the folders' names or the name itself hold.
    const std::wstring dotted = folder + std::wstring(L"first.last");
    CreateDirectoryW(dotted.c_str(), nullptr);
    const std::vector<std::wstring> paths = {folder + std::wstring(L"Song.LNK"), folder + std::wstring(L"my.song.lnk"),
                                             dotted + L"\\Song.lnk", folder + std::wstring(L"missing.lnk")};

    void* object = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, &object), S_OK);
    const ComRef<IShellLinkW> link(static_cast<IShellLinkW*>(object));
    link->SetPath(target);
    link->QueryInterface(IID_IPersistFile, &object);
    const ComRef<IPersistFile> file(static_cast<IPersistFile*>(object));
    // The last path is not saved, so that entry has no target to read and must come back as its
    // own name.
    for (const int i : {0, 1, 2}) ASSERT_EQ(file->Save(paths[i].c_str(), TRUE), S_OK);

    DataObject data;
    EXPECT_EQ(itemsOf(&data.withFiles(paths), CDragContainer::Type::kFile),
              (Lines{toUtf8(target), toUtf8(target), toUtf8(target), toUtf8(paths[3])}));
    // The files go first, because RemoveDirectoryW fails on a folder that is not empty.
    for (const std::wstring& path : paths) DeleteFileW(path.c_str());
    RemoveDirectoryW(dotted.c_str());
}

TEST(SystemTimer, FiresFromTheMessageLoopUntilStopped) {
    struct Counter : CBaseObject {
        bool receiveNotification(CBaseObject*, const char*) override { return ++ticks; }
        int ticks = 0;
        CFrameKitTimer timer{this, 10};
    } stopped, running;
    stopped.timer.start();
    running.timer.start();
    ASSERT_TRUE(pumpUntil([&] { return stopped.ticks >= 2; }));
    stopped.timer.stop();
    // Both counts restart after the stop. Three more ticks of the running timer show that messages
    // were still being handled while the stopped one stayed silent.
    stopped.ticks = running.ticks = 0;
    ASSERT_TRUE(pumpUntil([&] { return running.ticks >= 3; }));
    EXPECT_EQ(stopped.ticks, 0);
}

TEST(SystemTimer, NotifiesEachTargetOnTheThreadThatStartedItsTimer) {
    // Each thread numbers its own timers, so the first ones of two threads may bear the same number.
    struct Counter : CBaseObject {
        bool receiveNotification(CBaseObject*, const char*) override {
            ++(GetCurrentThreadId() == thread ? ticks : strays);
            return true;
        }
        DWORD thread = GetCurrentThreadId();
        std::atomic<int> ticks = 0;
        std::atomic<int> strays = 0;
        CFrameKitTimer timer{this, 10};
    };
    std::atomic<bool> done = false;
    // Starts a thread and waits until its counter is published, so the caller can use the pointer
    // at once. The counter lives on that thread's stack, so the pointer is good only until done is
    // set.
    const auto run = [&done](std::atomic<Counter*>& started) {
        std::thread thread([&done, &started] {
            Counter counter;
            counter.timer.start();
            started = &counter;
            while (!done) {
                pumpMessages();
                Sleep(1);
            }
        });
        while (!started) Sleep(1);
        return thread;
    };
    std::atomic<Counter*> first = nullptr;
    std::atomic<Counter*> second = nullptr;
    std::thread one = run(first);
    std::thread two = run(second);
    // Strays end the wait early. An ASSERT would not do here: leaving the test now would destroy
    // joinable threads, which terminates the program.
    EXPECT_TRUE(pumpUntil([&] {
        return (first.load()->ticks >= 3 && second.load()->ticks >= 3) || first.load()->strays >= 3 ||
               second.load()->strays >= 3;
    }));
    EXPECT_EQ(first.load()->strays, 0);
    EXPECT_EQ(second.load()->strays, 0);
    // Set after the last look at the counters and before the joins, as the threads loop until they
    // see it.
    done = true;
    one.join();
    two.join();
}

}  // namespace
}  // namespace FrameKit::inline Vst3
