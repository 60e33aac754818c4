#include "framework/gui/controls/JVectorToDegree.h"

#include <cmath>
#include <numbers>

void JVectorToDegree::setAngleRange(int32_t start, int32_t end) {
    startAngle = start;
    endAngle = end;
}

int32_t JVectorToDegree::getReferenceAngle() const {
    // The mean of the two ends is the middle of the sweep, unless the sweep runs through straight down.
    const int32_t mean = (startAngle + endAngle) / 2;
    const bool sweepWraps = isClockwise() ? endAngle < startAngle : startAngle < endAngle;
    return norm360(sweepWraps ? mean : mean + kHalfTurn);
}

int32_t JVectorToDegree::angleOfPoint(JPoint point) const {
    // atan2 runs the other way round, from straight right.
    constexpr int32_t kRight = 270;
    const float radians = std::atan2(static_cast<float>(centre.y - point.y), static_cast<float>(point.x - centre.x));
    return norm360(kRight - static_cast<int32_t>(radians * double{kHalfTurn} / std::numbers::pi));
}

int32_t JVectorToDegree::toRelativeAngle(int32_t absolute) const {
    const int32_t clockwise = absolute - getReferenceAngle();
    return norm360(isClockwise() ? clockwise : -clockwise);
}

int32_t JVectorToDegree::fromRelativeAngle(int32_t relative) const {
    return norm360(getReferenceAngle() + (isClockwise() ? relative : -relative));
}
