#pragma once

#include <windows.h>

/// A bare window for an editor to stand in, away from the corner of the screen.
class TestWindow {
public:
    static constexpr POINT kOrigin{150, 90};

    explicit TestWindow(int width = 200, int height = 100)
        : window(CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_CLIPCHILDREN | SS_NOTIFY, kOrigin.x,
                                 kOrigin.y, width, height, nullptr, nullptr, nullptr, nullptr)) {
        ShowWindow(window, SW_SHOWNA);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow() { destroy(); }

    void destroy() {
        if (window) DestroyWindow(window);
        window = nullptr;
    }

    HWND handle() const { return window; }
    HWND child() const { return GetWindow(window, GW_CHILD); }

    /// Moves the real pointer to a point of the window.
    static void pointAt(int x, int y) { SetCursorPos(kOrigin.x + x, kOrigin.y + y); }

private:
    HWND window;
};

/// Handles the messages that are waiting.
inline void pumpMessages() {
    constexpr int kMostMessages = 200;
    MSG message;
    for (int i = 0; i < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i)
        DispatchMessageW(&message);
}

/// False when the condition has not come true after a minute.
template <typename Condition>
bool pumpUntil(Condition holds) {
    constexpr DWORD kPatienceMs = 60000;
    for (const DWORD start = GetTickCount(); !holds(); Sleep(1)) {
        if (GetTickCount() - start > kPatienceMs) return false;
        pumpMessages();
    }
    return true;
}

inline COLORREF pixelOf(HWND window, int x, int y) {
    const HDC device = GetDC(window);
    const COLORREF colour = GetPixel(device, x, y);
    ReleaseDC(window, device);
    return colour;
}

/// Whether the window class of a module's frames exists.
inline bool isFrameClassRegistered(void* module) {
    char name[32];
    wsprintfA(name, "Plugin%p", module);
    WNDCLASSA description;
    return GetClassInfoA(static_cast<HINSTANCE>(module), name, &description);
}
