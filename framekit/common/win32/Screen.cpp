#include "framekit/common/win32/Screen.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace FrameKit {

namespace {

// How much wider or taller than the editor a window can be and still count as its wrapper, in pixels.
constexpr int32_t kLargestMarginForPosition = 60;
constexpr int32_t kLargestMarginForResize = 80;

bool hasStyle(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) == style; }

/// For a top-level window `GetParent` would answer its owner, which does not wrap it.
HWND parentOf(HWND window) { return window && hasStyle(window, WS_CHILD) ? GetParent(window) : nullptr; }

bool isMdiClient(HWND window) {
    constexpr int kLongestClassName = 256;
    wchar_t name[kLongestClassName + 1] = {};
    GetClassNameW(window, name, kLongestClassName + 1);
    return std::wstring_view(name) == L"MDIClient";
}

/// How much wider (x) and taller (y) `parent` is.
CPoint marginAround(HWND window, HWND parent) {
    const CRect inner = screenRectOf(window);
    const CRect outer = screenRectOf(parent);
    return {outer.width() - inner.width(), outer.height() - inner.height()};
}

CRect rectWithin(HWND window, HWND ancestor) {
    POINT origin{};
    if (ancestor) ClientToScreen(ancestor, &origin);
    return screenRectOf(window).movedBy({-origin.x, -origin.y});
}

}  // namespace

CRect screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

CPoint pointerOnScreen() {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

CPoint pointOfMessage(LPARAM lParam) {
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

int32_t readButtons(const ButtonBits& bits, bool buttonsSwapped) {
    const auto ifDown = [](int key, int32_t bit) { return GetAsyncKeyState(key) < 0 ? bit : 0; };
    return ifDown(VK_LBUTTON, buttonsSwapped ? bits.right : bits.left) | ifDown(VK_MBUTTON, bits.middle) |
           ifDown(VK_RBUTTON, buttonsSwapped ? bits.left : bits.right) | ifDown(VK_SHIFT, bits.shift) |
           ifDown(VK_CONTROL, bits.control) | ifDown(VK_MENU, bits.alternate);
}

int32_t buttonsOfMessage(const ButtonBits& bits, WPARAM flags) {
    const std::pair<WPARAM, int32_t> kFlags[] = {
        {MK_LBUTTON, bits.left},   {MK_MBUTTON, bits.middle}, {MK_RBUTTON, bits.right},   {MK_XBUTTON1, bits.fourth},
        {MK_XBUTTON2, bits.fifth}, {MK_SHIFT, bits.shift},    {MK_CONTROL, bits.control},
    };
    int32_t buttons = GetKeyState(VK_MENU) < 0 ? bits.alternate : 0;
    for (const auto& [flag, bit] : kFlags) buttons |= flags & flag ? bit : 0;
    return buttons;
}

CPoint outerPositionOf(HWND window) {
    HWND parent = parentOf(window);
    while (parent && !hasStyle(window, WS_CAPTION)) {
        const CPoint margin = marginAround(window, parent);
        if (std::max(margin.x, margin.y) > kLargestMarginForPosition) break;
        window = parent;
        parent = parentOf(window);
    }
    return rectWithin(window, parent).topLeft();
}

CRect parentRectOf(HWND window) {
    const HWND parent = parentOf(window);
    return rectWithin(parent, parentOf(parentOf(parent)));
}

void resizeWindow(HWND window, int32_t width, int32_t height) {
    if (window) SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void resizeWithWrappers(HWND window, int32_t width, int32_t height) {
    const int32_t dialogBorders = 2 * GetSystemMetrics(SM_CYDLGFRAME);
    CPoint extra;
    while (extra.x != dialogBorders) {
        const HWND parent = parentOf(window);
        if (!parent || isMdiClient(parent)) break;
        const CPoint margin = marginAround(window, parent);
        resizeWindow(window, width + extra.x, height + extra.y);
        extra = extra + margin;
        if (std::max(extra.x, extra.y) > kLargestMarginForResize) return;
        extra = {std::max(extra.x, 0), std::max(extra.y, 0)};
        window = parent;
    }
    resizeWindow(window, width + extra.x, height + extra.y);
}

}  // namespace FrameKit
