#pragma once

#include <algorithm>
#include <cstdint>

/// A position or a displacement in pixels; y grows downwards.
struct JPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(JPoint, JPoint) = default;
    friend constexpr JPoint operator+(JPoint a, JPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr JPoint operator-(JPoint a, JPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr JPoint operator-(JPoint point) { return {-point.x, -point.y}; }
};

/// A rectangle of pixels. Its right and bottom edges lie outside it.
struct JRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr JRect fromSize(JPoint corner, int32_t width, int32_t height) {
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
    constexpr JPoint topLeft() const { return {left, top}; }
    constexpr JPoint bottomRight() const { return {right, bottom}; }

    /// All zero stands for "not set" where a rectangle is optional, and for "nothing" as an update area.
    constexpr bool isUnset() const { return *this == JRect{}; }
    /// Holds no pixel.
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(JPoint point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    constexpr bool overlaps(const JRect& other) const {
        return left < other.right && top < other.bottom && right > other.left && bottom > other.top;
    }

    constexpr JRect movedBy(JPoint offset) const { return movedTo(topLeft() + offset); }
    constexpr JRect movedTo(JPoint corner) const { return fromSize(corner, width(), height()); }
    /// Empty when the two do not overlap.
    constexpr JRect clippedTo(const JRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const JRect&, const JRect&) = default;
};

/// The part that canvases and events share: a movable origin, with device = local + origin.
class JCoordinateSystem {
public:
    void setOrigin(JPoint deviceOrigin) { origin = deviceOrigin; }
    JPoint getOrigin() const { return origin; }

    [[nodiscard]] JPoint pointToLocal(JPoint device) const { return device - origin; }
    [[nodiscard]] JPoint pointToDevice(JPoint local) const { return local + origin; }
    [[nodiscard]] JRect rectToLocal(const JRect& device) const { return device.movedBy(-origin); }
    [[nodiscard]] JRect rectToDevice(const JRect& local) const { return local.movedBy(origin); }

private:
    JPoint origin;
};
