#pragma once

#include <windows.h>

#include "framekit/common/Geometry.h"
#include "framekit/common/Input.h"

// Questions about the pointer and about the host's windows around a frame. [ui]
namespace FrameKit {

/// In screen coordinates; all zero for a window that is gone.
CRect screenRectOf(HWND window);

CPoint pointerOnScreen();
/// The signed coordinates of a mouse message.
CPoint pointOfMessage(LPARAM lParam);

/// The buttons and modifier keys that are down right now.
int32_t readButtons(const ButtonBits& bits, bool buttonsSwapped);
/// Those that a mouse message reports in its `flags`, as they were when it was made, and Alt, which it leaves out, as
/// the messages read so far have it.
int32_t buttonsOfMessage(const ButtonBits& bits, WPARAM flags);

/// The top-left, within its own parent, of the outermost window that does no more than wrap `window`.
CPoint outerPositionOf(HWND window);
/// The rectangle of `window`'s parent, in the coordinates of that parent's grandparent.
CRect parentRectOf(HWND window);

void resizeWindow(HWND window, int32_t width, int32_t height);
/// Resizes `window`, and with it the windows that wrap it, each keeping its margin. The climb stops at a dialog frame,
/// below an MDI client, and below a window too large to be there for the editor alone.
void resizeWithWrappers(HWND window, int32_t width, int32_t height);

}  // namespace FrameKit
