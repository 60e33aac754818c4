/*
 * Gives the tests of two builds of one view library a common set of doubles, so that a test can be
 * written once for either build. Its views write what they are told as text lines into one log,
 * which a test compares with the lines it expects. A fixture puts a small tree of such views into
 * a frame in a real window and drives it with Win32 messages. Each build struct maps its own
 * method names and signatures to common ones.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framekit/common/Module.h"
#include "framekit/vst2/CDragContainer.h"
#include "framekit/vst2/CDrawContext.h"
#include "framekit/vst2/CFrame.h"
#include "framekit/vst3/CDragContainer.h"
#include "framekit/vst3/CDrawContext.h"
#include "framekit/vst3/CFrame.h"
#include "tests/support/window/DataObject.h"
#include "tests/support/window/TestWindow.h"

namespace FrameKit {

using Lines = std::vector<std::string>;
inline constexpr const StandardColours& kColours = kFrameKitColourConstants;

/// What the views of one test have been told.
struct Log {
    // Hands over the lines and leaves the log empty, so that the next comparison in a test sees
    // just what happened since.
    Lines take() { return std::exchange(lines, {}); }

    Lines lines;
    /// Runs after each line.
    std::function<void()> onLine;
};

/// What the logging views of both builds share.
template <typename View>
struct Logging : View {
    Logging(Log& log, std::string name, const CRect& size) : View(size), log(log), name(std::move(name)) {}

    void note(const std::string& what) {
        // The line is stored before the hook runs, so the hook already finds it at the end of the
        // list.
        log.lines.push_back(name + " " + what);
        if (log.onLine) log.onLine();
    }
    void note(const std::string& what, CPoint at) {
        note(what + " " + std::to_string(at.x) + "," + std::to_string(at.y));
    }

    int32_t onKeyDown(const KeyRecord&) override { return note("key"), keyAnswer; }

    Log& log;
    std::string name;
    CColour colour = kColours.red;
    int32_t keyAnswer = kKeyNotHandled;
    int32_t lastButtons = 0;
    int32_t draggedItems = 0;
    float lastDistance = 0;
};

/// The two builds under one set of names, for what they must do alike.
struct Vst3Build {
    using Frame = Vst3::CFrame;
    using Container = Vst3::CViewContainer;
    using Context = Vst3::CDrawContext;
    static constexpr DWORD kDropEffect = DROPEFFECT_COPY;

    struct View : Logging<Vst3::CView> {
        using Logging::Logging;
        using Drag = Vst3::CDragContainer;

        // Fills far beyond the bounds of the views used here, so the colour stays inside a view
        // only if the caller has set a clip.
        void draw(Context& context) override {
            context.setFillColour(colour);
            context.drawRect({-1000, -1000, 1000, 1000}, RectStyle::kFilled);
            setNeedsRedraw(false);
        }
        Vst3::MouseResult onMouseDown(CPoint at, int32_t buttons) override {
            return lastButtons = buttons, note("press", at), mouseAnswer;
        }
        Vst3::MouseResult onMouseMoved(CPoint at, int32_t) override { return note("move", at), mouseAnswer; }
        Vst3::MouseResult onMouseUp(CPoint at, int32_t) override { return note("release", at), mouseAnswer; }
        void onMouseEnter(CPoint, int32_t) override { note("hover"); }
        void onMouseLeave(CPoint, int32_t) override { note("unhover"); }
        bool onWheel(CPoint at, float distance, int32_t) override {
            return lastDistance = distance, note("wheel", at), true;
        }
        void onFocusOut() override { note("blur"); }
        void onDragEntered(Drag& drag, CPoint at) override { note("enter", at), draggedItems = drag.getCount(); }
        void onDragMoved(Drag&, CPoint at) override { note("over", at); }
        void onDragLeft(Drag&, CPoint) override { note("leave"); }
        bool onDropData(Drag&, CPoint at) override { return note("drop", at), true; }

        void markForRedraw() { setNeedsRedraw(true); }
        void makeFocusable() { setAcceptsFocus(true); }

        // Decides what follows a press: with kHandled the view keeps the mouse until the release,
        // with kHandledOnce it hears no more of that gesture.
        Vst3::MouseResult mouseAnswer = Vst3::MouseResult::kHandled;
    };

    static void idle(Frame& frame) { frame.idleUpdate(); }
};

struct Vst2Build {
    using Frame = Vst2::CFrame;
    using Container = Vst2::CViewContainer;
    using Context = Vst2::CDrawContext;
    static constexpr DWORD kDropEffect = DROPEFFECT_MOVE;

    struct View : Logging<Vst2::CView> {
        using Logging::Logging;
        using Drag = Vst2::CDragContainer;

        void draw(Context& context) override {
            context.setFillColor(colour);
            context.drawRect({-1000, -1000, 1000, 1000}, RectStyle::kFilled);
            setDirty(false);
        }
        void onMouse(Context*, CPoint at, int32_t buttons) override { lastButtons = buttons, note("press", at); }
        bool onWheel(Context*, CPoint at, float distance) override {
            return lastDistance = distance, note("wheel", at), true;
        }
        void onFocusOut(Context*) override { note("blur"); }
        void onDragEnter(Context*, Drag& drag, CPoint at) override {
            note("enter", at), draggedItems = drag.getCount();
        }
        void onDragMove(Context*, Drag&, CPoint at) override { note("over", at); }
        void onDragLeave(Context*, Drag&, CPoint) override { note("leave"); }
        bool onDrop(Context*, Drag&, CPoint at) override { return note("drop", at), true; }

        void markForRedraw() { setDirty(true); }
        void makeFocusable() { setWantsFocus(true); }
    };

    static void idle(Frame& frame) { frame.idle(); }
};

/// A frame of 200 x 100 in a window: "left" at (10, 10), and "inner" at (5, 5) of a box at (100, 20).
template <typename Build>
class FrameTest : public testing::Test {
protected:
    using Frame = typename Build::Frame;
    using View = typename Build::View;

    FrameTest() {
        setModuleInstance(GetModuleHandleW(nullptr));
        open();
    }

    template <typename... Options>
    void open(Options... options) {
        // The options follow the null editor as further constructor arguments of the frame. Called
        // again after close(), this builds a new tree and points left, box and inner at it.
        frame = makeRef<Frame>(CRect{0, 0, 200, 100}, host.handle(), nullptr, options...);
        frame->addView(left = new View(log, "left", {10, 10, 50, 50}));
        frame->addView(box = new typename Build::Container({100, 20, 180, 80}));
        box->addView(inner = new View(log, "inner", {5, 5, 35, 35}));
    }
    // The null check makes a second call harmless. Afterwards left, box and inner must not be used
    // until open() has run again.
    void close() {
        if (frame) frame->shutDown();
        frame.reset();
    }

    void send(UINT message, int x, int y, WPARAM wParam = 0) {
        // MAKELPARAM keeps the low 16 bits of each coordinate, so a negative one such as -5
        // travels as a signed word. SendMessageW returns after the message has been handled, so a
        // test can check the outcome at once.
        SendMessageW(host.child(), message, wParam, MAKELPARAM(x, y));
    }
    void turnWheel(int x, int y, int delta) {
        // A wheel message carries screen coordinates, unlike the button messages, so the window's
        // origin is added here and callers keep to frame coordinates. The distance goes into the
        // high word of wParam.
        send(WM_MOUSEWHEEL, TestWindow::kOrigin.x + x, TestWindow::kOrigin.y + y, MAKEWPARAM(0, delta));
    }
    COLORREF pixel(int x, int y) { return pixelOf(frame->nativeWindow(), x, y); }

    // Members are destroyed in reverse order: the frame's reference goes first, then the window,
    // and the log that the views refer to goes last.
    Log log;
    TestWindow host;
    Ref<Frame> frame;
    View* left = nullptr;
    View* inner = nullptr;
    typename Build::Container* box = nullptr;
};

}  // namespace FrameKit
