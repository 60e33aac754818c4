/*
 * Maps values between a plain range and the positions 0..1, along a straight line or a logarithm,
 * with integer variants built on the linear map.
 */
#include "framework/dsp/ValueConversion.h"

#include <cmath>

#include "framework/dsp/Numbers.h"

float convJLibToVstLinear(float plain, float min, float max) { return (plain - min) / (max - min); }

float convVstToJLibLinear(float normalized, float min, float max) { return (max - min) * normalized + min; }

float convJLibToVstLog(float plain, float min, float max) {
    // Written as a negation so that not-a-number also gives 0.
    if (!(plain > 0.0f)) return 0.0f;
    return static_cast<float>(std::log(double{plain} / min) / std::log(double{max} / min));
}

float convVstToJLibLog(float normalized, float min, float max) {
    const double span = std::log(max / min);
    return static_cast<float>(min * std::exp(normalized * span));
}

float convVstToJLibShort(float normalized, float min, float max) {
    const float plain = convVstToJLibLinear(normalized, min, max);
    // With min = 2.7, position 0 gives 2, not 3. Beyond 16 bits the cast wraps: 40000 becomes
    // -25536.
    return static_cast<int16_t>(normalized == 0.0f ? truncateToInt(plain) : roundToInt(plain));
}

float convVstToJLibInt(float normalized, float min, float max) {
    return static_cast<float>(roundToInt((double{max} - min) * normalized + min));
}
