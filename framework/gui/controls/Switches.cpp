/*
 * Turns a pointer position on a dial into one of its steps. The dial's own angle range is widened
 * first, and the sector under the pointer is then looked up in that range. The hit test takes the
 * base's answer as it is, except within a circular dial, where it goes on to compare sectors.
 */
#include "framework/gui/controls/Switches.h"

#include <algorithm>

JRotarySwitch::JRotarySwitch(JPaneHost* editor, const JRect& rect, int32_t tag) : JStepped(editor, rect, tag) {
    constexpr float kStepsPerPixel = 0.05f;
    setLinearSensitivity(kStepsPerPixel);
}

void JRotarySwitch::setupAngleConverter(JKnobMode mode, bool byTail, JVectorToDegree& converter) const {
    JDial::setupAngleConverter(mode, byTail, converter);
    // A sweep of 270 degrees with 10 steps gives 270 / 10 / 2 = 13. The count is a divisor, so
    // there must be at least one step.
    const int32_t halfSector = converter.getSweep() / getSteps().count() / 2;
    // The ends stay apart, on either side of the middle of the gap.
    const int32_t start = std::max(converter.getRelativeStart() - halfSector, 1);
    const int32_t end = std::min(converter.getRelativeEnd() + halfSector, kFullTurn - 1);
    converter.setAngleRange(converter.fromRelativeAngle(start), converter.fromRelativeAngle(end));
}

float JRotarySwitch::valueAtPoint(const JMouseInput& mouse) const {
    // The way through the index makes the result the exact value of a step.
    return getSteps().valueOf(getSteps().indexOf(JDial::valueAtPoint(mouse)));
}

int32_t JRotarySwitch::sectorAtPoint(JPoint point, bool byTail) const {
    JVectorToDegree converter;
    setupAngleConverter(getKnobMode(), byTail, converter);
    const int32_t sweep = converter.getSweep();
    const int32_t count = getSteps().count();
    // With a single step, count - 1 would be a zero divisor.
    const int32_t margin = count > 1 ? sweep / (count - 1) / 2 : sweep;
    const int32_t degrees = converter.relativeAngleOfPoint(point) - converter.getRelativeStart();
    if (degrees < -margin || degrees > sweep + margin) return kNoPosition;
    return getSteps().indexOf(converter.toShareOfSweep(degrees));
}

JHitCode JRotarySwitch::isHit(const JMouseInput& mouse) {
    const JHitCode code = JStepped::isHit(mouse);
    if (code == kHitPosition || code == JHitCode::kMiss || getKnobMode() != JKnobMode::kCircular) return code;
    if (isGrabPointerOnly() && sectorAtPoint(mouse.point, true) == getStepIndex()) return kHitGrab;
    return sectorAtPoint(mouse.point, false) == kNoPosition ? kHitGap : JHitCode::kInside;
}
