#pragma once

#include <cmath>
#include <numbers>

#include "framework/dsp/FastMath.h"

namespace compressor {

/// From the timing capacitor's voltage g to dB of reduction: k0 exp(k1 g) + g - k0.
///
/// With FB on, no sample can begin before the previous one's curve is known, and an exponential there would be the
/// longest part of the wait. But the voltage moves slowly. So this keeps the curve's cubic expansion around a recent
/// voltage, and renews it only when that is no longer right to 2e-7 dB.
class GainCurve {
public:
    static constexpr struct { double k0, k1; } curveConstants{1.7549999952316284, -0.5799999833106995};

    GainCurve() { expandAround(0.0); }

    double at(double voltage) {
        if (std::fabs(voltage - centre) > kReach) [[unlikely]] {
            expandAround(voltage);
        }
        const double x = voltage - centre;
        return (c0 + c1 * x) + (c2 + c3 * x) * (x * x);
    }

private:
    static constexpr double kReach = 1.0 / 16.0;

    void expandAround(double voltage) {
        const auto [k0, k1] = curveConstants;
        const double exponential = k0 * fastExp2(bothLanes(k1 * std::numbers::log2e * voltage))[0];
        centre = voltage;
        c0 = exponential + voltage - k0;
        c1 = exponential * k1 + 1.0;
        c2 = exponential * (k1 * k1 / 2.0);
        c3 = exponential * (k1 * k1 * k1 / 6.0);
    }

    double centre, c0, c1, c2, c3;
};

}  // namespace compressor
