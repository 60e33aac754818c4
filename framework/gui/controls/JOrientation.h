#pragma once

#include <cstdint>

#include "framework/graphics/Flags.h"
#include "framework/graphics/Geometry.h"

/// The axis of a lever or slider, and which way its value grows: to the right or downwards unless inverted.
enum class JOrientation : uint32_t { kHorizontal = 1, kVertical = 2, kNormal = 4, kInverted = 8 };
template <>
inline constexpr bool kIsFlagSet<JOrientation> = true;

/// Along the longer side, growing to the right or upwards.
constexpr JOrientation naturalOrientation(const JRect& rect) {
    using enum JOrientation;
    return rect.width() < rect.height() ? kVertical | kInverted : kHorizontal | kNormal;
}

constexpr bool isHorizontal(JOrientation orientation) { return hasFlag(orientation, JOrientation::kHorizontal); }
constexpr bool isInverted(JOrientation orientation) { return hasFlag(orientation, JOrientation::kInverted); }

constexpr int32_t positionAlong(JOrientation axis, JPoint point) { return isHorizontal(axis) ? point.x : point.y; }
constexpr int32_t lengthAlong(JOrientation axis, const JRect& rect) {
    return isHorizontal(axis) ? rect.width() : rect.height();
}
