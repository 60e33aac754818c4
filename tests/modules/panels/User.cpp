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

void User::press() {
    while (GetTickCount() - lastPressTime <= GetDoubleClickTime()) desk.settle();
    send(mouse(MOUSEEVENTF_LEFTDOWN));
    lastPressTime = GetTickCount();
}

void User::doubleClick() {
    press();
    release();

    // The system's longest setting, so that the second click counts however slow the machine is.
    constexpr UINT kLongestTimeMs = 5000;
    const UINT usualTime = GetDoubleClickTime();
    SetDoubleClickTime(kLongestTimeMs);
    send(mouse(MOUSEEVENTF_LEFTDOWN));
    release();
    SetDoubleClickTime(usualTime);
    lastPressTime = GetTickCount();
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
