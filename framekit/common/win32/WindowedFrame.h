#pragma once

#include <cstdint>

#include "framekit/common/win32/FrameWindow.h"
#include "framekit/common/win32/Screen.h"

namespace FrameKit {

/// What the frames of both builds can say and do about their window. [ui]
class WindowedFrame : protected FrameWindow::Client {
public:
    /// Null without a parent, and once the window is gone.
    HWND nativeWindow() const { return window.handle(); }
    /// True from the start, until the window is destroyed.
    bool isWindowOpen() const { return windowOpen; }
    void setWindowOpen(bool state) { windowOpen = state; }

    /// Only the host moves the editor.
    bool setPosition(int32_t /*x*/, int32_t /*y*/) { return false; }
    /// As `outerPositionOf` and `parentRectOf`; false without an open window.
    bool getPosition(int32_t& x, int32_t& y) const;
    bool getSizeRect(CRect& rect) const;
    bool getSize(CRect& rect) const { return getSizeRect(rect); }

    /// Relative to the window's top-left.
    void getCurrentMouseLocation(CPoint& point) const { point = toWindow(pointerOnScreen()); }
    void setCursor(CursorType type) { window.setCursor(type); }
    uint32_t getTicks() const { return GetTickCount(); }

    bool isDropEnabled() const { return getDropTarget() != nullptr; }
    IDropTarget* getDropTarget() const { return window.dropTarget(); }

protected:
    ~WindowedFrame() = default;

    CPoint toWindow(CPoint onScreen) const { return onScreen - screenRectOf(nativeWindow()).topLeft(); }

    FrameWindow window{*this};

private:
    bool windowOpen = true;
};

}  // namespace FrameKit
