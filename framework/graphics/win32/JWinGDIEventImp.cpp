/*
 * Reads the mouse and the modifier keys from the system and sets the cursor's shape and place,
 * converting between screen coordinates and those that count from the window's top-left corner.
 */
#include "framework/graphics/win32/JWinGDIEventImp.h"

#include "framework/graphics/win32/WindowCoordinates.h"

namespace {

template <FlagSet Flags>
Flags whileDown(int virtualKey, Flags flag) {
    // The top bit of the result means that the key is down, which makes the signed value negative.
    return GetAsyncKeyState(virtualKey) < 0 ? flag : Flags::kNone;
}

POINT cursorOnScreen() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor;
}

}  // namespace

JMouseButtons JWinGDIEventImp::getMouseButtons() const {
    // The asynchronous state is that of the physical buttons.
    return whileDown(buttonsSwapped ? VK_RBUTTON : VK_LBUTTON, JMouseButtons::kPrimary) |
           whileDown(VK_MBUTTON, JMouseButtons::kMiddle) |
           whileDown(buttonsSwapped ? VK_LBUTTON : VK_RBUTTON, JMouseButtons::kSecondary);
}

JModifierFlags JWinGDIEventImp::getModifiers() const {
    return whileDown(VK_SHIFT, JModifierFlags::kShift) | whileDown(VK_CONTROL, JModifierFlags::kControl) |
           whileDown(VK_MENU, JModifierFlags::kAlternate);
}

void JWinGDIEventImp::setCursorShape(JCursorShape shape) {
    const HCURSOR cursor = LoadCursor(nullptr, shape == JCursorShape::kHand ? IDC_HAND : IDC_ARROW);
    // The class cursor is what the system's default handling restores at the next mouse move, so
    // the shape has to be set there to last. `SetCursor` below shows it at once, but only while
    // the cursor is over this window.
    SetClassLongPtr(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    if (WindowFromPoint(cursorOnScreen()) == window) SetCursor(cursor);
}

void JWinGDIEventImp::setCursorPosition(JPoint device) {
    // A window that the host closed in mid-drag has no corner to count from.
    if (!IsWindow(window) || device == getCursorPosition()) return;
    const JPoint onScreen = screenRectOf(window).topLeft() + clampToWindowRange(device);
    SetCursorPos(onScreen.x, onScreen.y);
}

JPoint JWinGDIEventImp::getCursorPosition() const {
    const POINT cursor = cursorOnScreen();
    return JPoint{cursor.x, cursor.y} - screenRectOf(window).topLeft();
}
