#pragma once

#include <cmath>

namespace equaliser {

// Each takes `x` from the range x0..x1 to y0..y1, and goes on beyond the ends.

inline double mapLinear(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (x1 == x0 ? 1.0 : (x - x0) / (x1 - x0));
}

/// Equal steps of x give equal ratios of y. Answers 1 when y0 is 0.
inline double mapPower(double x, double x0, double x1, double y0, double y1) {
    return y0 == 0.0 ? 1.0 : y0 * std::pow(y1 / y0, mapLinear(x, x0, x1, 0.0, 1.0));
}

/// Equal ratios of x give equal steps of y. Answers 1 where there is no logarithm.
inline double mapLog(double x, double x0, double x1, double y0, double y1) {
    const double scale = x0 == 0.0 ? 1.0 : 1.0 / x0;
    if (scale * x <= 0.0 || scale * x1 <= 0.0) return 1.0;
    return y0 + (y1 - y0) * std::log(scale * x) / std::log(scale * x1);
}

}  // namespace equaliser
