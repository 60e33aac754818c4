/*
 * Puts a real 200 by 100 topmost window on the screen for tests that need actual pixels, a cursor
 * or input, and handles its pending messages before the constructor returns.
 */
#pragma once

#include <windows.h>

#include "framework/graphics/win32/Handles.h"
#include "framework/graphics/win32/WindowCoordinates.h"

/// A window without a frame, on the screen, that paints nothing by itself.
class ShownWindow {
public:
    static constexpr JRect kOnScreen{40, 30, 240, 130};

    ShownWindow() {
        const WNDCLASSW windowClass{
            .lpfnWndProc = DefWindowProcW, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"ShownWindow"};
        // A later instance registers the same name again; that call fails, and the class already
        // registered is used.
        RegisterClassW(&windowClass);
        window.reset(CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP, kOnScreen.left,
                                     kOnScreen.top, kOnScreen.width(), kOnScreen.height(), nullptr, nullptr,
                                     windowClass.hInstance, nullptr));
        // Shows the window without activating it.
        ShowWindow(get(), SW_SHOWNA);
        pumpMessages();
    }

    HWND get() const { return window.get(); }

    static void pumpMessages() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

private:
    JUniqueWindow window;
};
