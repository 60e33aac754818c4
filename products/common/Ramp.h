#pragma once

#include <algorithm>
#include <cmath>

// How a switch fades: its weight, 0..1, approaches the target exponentially, with a small push that makes it arrive.

inline constexpr double kBypassFadeSeconds = 0.035;

/// `seconds` is the time constant; the weight arrives after about eight of them.
inline double rampCoefficient(double rate, double seconds) { return 1.0 - std::exp(-1.0 / (rate * seconds)); }

/// The weight one sample later.
inline double rampToward(double target, double weight, double coefficient) {
    constexpr double kPush = 1.2e-7;
    const double step = (target - weight) * coefficient;
    return step > 0.0 ? std::min(target, weight + step + kPush) : std::max(target, weight + step - kPush);
}
