#pragma once

#include <algorithm>
#include <cstdint>

namespace FrameKit {

struct CPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(CPoint, CPoint) = default;
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr CPoint operator-(CPoint a) { return {-a.x, -a.y}; }
};

/// Right and bottom are exclusive for sizes and drawing, but `contains` and `meets` include all four edges.
struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend constexpr bool operator==(const CRect&, const CRect&) = default;

    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
    constexpr CPoint topLeft() const { return {left, top}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(CPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool meets(const CRect& other) const {
        return other.right >= left && other.left <= right && other.bottom >= top && other.top <= bottom;
    }

    constexpr CRect movedBy(CPoint by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr CRect withSize(int32_t newWidth, int32_t newHeight) const {
        return {left, top, left + newWidth, top + newHeight};
    }
    constexpr CRect normalised() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    /// Empty, never inside out, when the two lie apart.
    constexpr CRect clippedTo(const CRect& other) const {
        const int32_t x = std::max(left, other.left);
        const int32_t y = std::max(top, other.top);
        return {x, y, std::max(x, std::min(right, other.right)), std::max(y, std::min(bottom, other.bottom))};
    }
};

}  // namespace FrameKit
