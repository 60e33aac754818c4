/*
 * Keeps a parameter's value within 0..1, signals its changes, and converts it to and from text.
 */
#include "bindings/vst3/base/Parameter.h"

#include <algorithm>
#include <cmath>

#include "bindings/vst3/base/String.h"
#include "bindings/vst3/base/UString.h"

namespace Brontal::Vst {
namespace {

constexpr double kSwitchThreshold = 0.5;

}  // namespace

bool Parameter::setNormalizedValue(double value) {
    // Clamping lets a NaN through, and since it equals nothing, not even itself, it would count as
    // a change each time.
    if (std::isnan(value)) return false;
    value = std::clamp(value, 0.0, 1.0);
    // The exchange stores the value and fetches the old one in one step, so no write by another
    // thread slips in between.
    if (current.exchange(value) == value) return false;
    signalChanged(kChanged);
    return true;
}

void Parameter::formatValue(double value, Text128 text) const {
    UString target({text, kText128Capacity});
    // Exactly 0.5 reads "Off".
    if (parameterInfo.stepCount == 1) return target.assign(value > kSwitchThreshold ? "On" : "Off");
    target.printFloat(value, precision);
}

bool Parameter::parseValue(const char16_t* text, double& value) const {
    double number = 0.0;
    // The text "3,7" is read as 3.7 and limited to 1. Without a number, the caller's value stays
    // untouched.
    if (!String(text).scanFloat(number)) return false;
    value = std::clamp(number, 0.0, 1.0);
    return true;
}

Parameter* ParameterSet::findById(ParamID id) const {
    const auto found = std::find_if(begin(), end(), [id](const auto& parameter) { return parameter->info().id == id; });
    return found == end() ? nullptr : found->get();
}

}  // namespace Brontal::Vst
