#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/dsp/Numbers.h"

/// The range 0..1 cut into 1 / step steps. Each owns an equal share of the range, and the outer two lie on its ends.
/// A step of 0 or less, or one too large to make two, leaves a single step: index 0, value 0.
class JSteps {
public:
    explicit constexpr JSteps(float step) : steps(step > 0.0f ? std::max(roundToInt(1.0 / step), 1) : 1) {}

    constexpr int32_t count() const { return steps; }

    constexpr int32_t indexOf(float value) const {
        return std::clamp(truncateToInt(static_cast<float>(steps) * value), 0, steps - 1);
    }
    constexpr float valueOf(int32_t index) const {
        return steps > 1 ? clampToUnit(static_cast<float>(index) / static_cast<float>(steps - 1)) : 0.0f;
    }
    /// The value of the step that lies the whole part of `distance` steps from that of `value`.
    constexpr float offset(float value, float distance) const {
        const int32_t index = indexOf(value);
        return valueOf(index + std::clamp(truncateToInt(distance), -index, steps - 1 - index));
    }

private:
    int32_t steps;
};
