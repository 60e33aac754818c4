// Opens Wine's desktop, says so, and stays: the desktop closes when its last user leaves.

#include <windows.h>

#include <cstdio>

int main() {
    // Making a window is what loads the display driver.
    if (!CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)) return 1;
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
}
