#include "tests/modules/panels/User.h"

void User::moveTo(JPoint point) {
    const RECT panel = window.editorRect();
    desk.ui([&] { SetCursorPos(panel.left + point.x, panel.top + point.y); });
    desk.settle();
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

void User::tryDoubleClick() {
    for (const DWORD action : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN}) inject(mouse(action));
    release();
    lastPressTime = GetTickCount();
}

void User::hitKey(WORD virtualKey) {
    inject(key(virtualKey, 0));
    releaseKey(virtualKey);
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
