#include "tests/modules/panels/User.h"

#include <iterator>
#include <utility>

void User::moveTo(JPoint point) {
    const RECT panel = window.editorRect();
    desk.ui([&] {
        SetCursorPos(panel.left + point.x, panel.top + point.y);
        if (heldKey) keepKeyDown();
    });
    desk.settle();
}

// When the pointer is moved, Wine takes the modifiers from the X server, where no key is down. So wait for that and
// press the key again, all before the panel gets to look.
void User::keepKeyDown() const {
    constexpr int kMostLooks = 2000;
    for (int look = 0; look < kMostLooks && GetAsyncKeyState(heldKey) < 0; ++look) Sleep(1);
    INPUT again[] = {key(heldKey, 0), mouse(MOUSEEVENTF_MOVE)};
    SendInput(std::size(again), again, sizeof(INPUT));
}

JPoint User::pointer() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window.handle(), &point);
    return {point.x, point.y};
}

namespace {

/// Runs `work` with the system's longest double-click time, so that a second click counts however slow the machine is.
template <typename Work>
void withLongestDoubleClickTime(Work work) {
    constexpr UINT kLongestTimeMs = 5000;
    const UINT usualTime = GetDoubleClickTime();
    SetDoubleClickTime(kLongestTimeMs);
    work();
    SetDoubleClickTime(usualTime);
}

}  // namespace

void User::waitOutDoubleClick() {
    while (GetTickCount() - lastPressTime <= GetDoubleClickTime()) desk.settle();
}

void User::press() {
    waitOutDoubleClick();
    send(mouse(MOUSEEVENTF_LEFTDOWN));
    lastPressTime = GetTickCount();
}

void User::doubleClick() {
    press();
    release();
    withLongestDoubleClickTime([&] {
        send(mouse(MOUSEEVENTF_LEFTDOWN));
        release();
    });
    lastPressTime = GetTickCount();
}

void User::tap() {
    waitOutDoubleClick();
    postTaps(1);
    lastPressTime = GetTickCount();
}

void User::doubleTap() {
    waitOutDoubleClick();
    withLongestDoubleClickTime([&] { postTaps(2); });
    lastPressTime = GetTickCount();
}

// Posted all at once, so that the panel finds each press over before it handles it.
void User::postTaps(int count) {
    const JPoint at = pointer();
    desk.ui([&] {
        const HWND panel = GetWindow(window.handle(), GW_CHILD);
        for (int tap = 0; tap < count; ++tap) {
            PostMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            PostMessageA(panel, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        }
    });
    desk.settle();
}

void User::holdKey(WORD virtualKey) {
    heldKey = virtualKey;
    send(key(virtualKey, 0));
}

void User::releaseKey() { send(key(std::exchange(heldKey, 0), KEYEVENTF_KEYUP)); }

void User::hitKey(WORD virtualKey) {
    inject(key(virtualKey, 0));
    send(key(virtualKey, KEYEVENTF_KEYUP));
}

void User::type(std::string_view text) {
    for (const char character : text) hitKey(LOBYTE(VkKeyScanA(character)));
}

INPUT User::mouse(DWORD action, int amount) {
    return {.type = INPUT_MOUSE, .mi = {.mouseData = static_cast<DWORD>(amount), .dwFlags = action}};
}

INPUT User::key(WORD virtualKey, DWORD action) {
    return {.type = INPUT_KEYBOARD, .ki = {.wVk = virtualKey, .dwFlags = action}};
}

void User::inject(INPUT input) {
    desk.ui([&] { SendInput(1, &input, sizeof input); });
}

void User::send(INPUT input) {
    inject(input);
    desk.settle();
}
