/*
 * Asks about the host's windows afresh on every call, and leaves the caller's variables untouched
 * when there is no open window to ask about.
 */
#include "framekit/common/win32/WindowedFrame.h"

namespace FrameKit {

bool WindowedFrame::getPosition(int32_t& x, int32_t& y) const {
    if (!isWindowOpen() || !nativeWindow()) return false;
    const CPoint position = outerPositionOf(nativeWindow());
    x = position.x;
    y = position.y;
    return true;
}

bool WindowedFrame::getSizeRect(CRect& rect) const {
    if (!isWindowOpen() || !nativeWindow()) return false;
    rect = parentRectOf(nativeWindow());
    return true;
}

}  // namespace FrameKit
