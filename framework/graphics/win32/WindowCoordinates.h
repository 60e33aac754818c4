#pragma once

#include <windows.h>

#include <algorithm>

#include "framework/graphics/Geometry.h"

/// The whole window, frame included, in screen coordinates; all zero for a window that is gone.
inline JRect screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// Limits a point to the range in which it is handed to the window system.
constexpr JPoint clampToWindowRange(JPoint point) {
    constexpr int32_t kLowest = -65536;
    constexpr int32_t kHighest = 65535;
    return {std::clamp(point.x, kLowest, kHighest), std::clamp(point.y, kLowest, kHighest)};
}
