/*
 * Turns presses and drags on a knob into value requests. A press records the start value, the
 * pointer and the angle; each drag then adds degrees or pixels to the travel, and the value is
 * worked out again from the start. onMouseDown must therefore run before onMouseDrag. Pressing or
 * letting go of shift in mid-drag begins a new travel, so that the new speed does not rescale what
 * was already covered.
 */
#include "framework/gui/controls/JDial.h"

#include <algorithm>
#include <cstdlib>

#include "framework/dsp/Numbers.h"

JDial::JDial(JPaneHost* editor, const JRect& rect, int32_t tag) : JControl(editor, rect, tag) {
    constexpr int32_t kHalfGap = 30;
    setAngleRange(kHalfGap, kFullTurn - kHalfGap);
    setCentreXY(rect.width() / 2, rect.height() / 2);
}

void JDial::setGrabTolerance(int32_t degrees) { grabTolerance = std::clamp(degrees, 0, kHalfTurn / 2); }

void JDial::setupAngleConverter(JKnobMode, bool byTail, JVectorToDegree& converter) const {
    converter = geometry;
    // The centre is relative to the dial, mouse points are not, so the dial's position is added.
    converter.setCentre(getCentre() + getPosition());
    // Both ends turn by 180 degrees and the sweep keeps its size: 30 to 330 becomes -150 to 150.
    if (byTail) converter.setAngleRange(getStartAngle() - kHalfTurn, getEndAngle() - kHalfTurn);
}

JHitCode JDial::isHit(const JMouseInput& mouse) {
    const JHitCode code = JControl::isHit(mouse);
    if (code == JHitCode::kMiss || knobMode != JKnobMode::kCircular || !grabPointerOnly) return code;

    JVectorToDegree converter;
    setupAngleConverter(knobMode, true, converter);
    // Limited first, because setValue accepts values outside 0..1. With a sweep of 300 degrees,
    // 0.5 puts the tail 150 degrees past the start.
    const float turned = clampToUnit(getValue()) * static_cast<float>(converter.getSweep());
    const int32_t tail = converter.getRelativeStart() + truncateToInt(turned);
    return std::abs(converter.relativeAngleOfPoint(mouse.point) - tail) <= grabTolerance ? kHitGrab : code;
}

bool JDial::onMouseDown(const JMouseInput& mouse) {
    const JHitCode hit = isHit(mouse);
    if (hit == kHitGap) return false;

    fine = isFineMode(mouse.modifiers);
    grabbed = hit == kHitGrab;
    travel = {getValue()};
    pointer.press(mouse);
    // Needs `grabbed` from above, and lastAngle below needs the converter that this sets up.
    setupAngleConverter(knobMode, grabbed, angleConverter);
    lastAngle = angleConverter.relativeAngleOfPoint(mouse.point);

    // Without the primary button onMouseDrag passes straight to onMouseUp, which ends the gesture
    // and answers false.
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseDrag(mouse);
    if (knobMode == JKnobMode::kCircular) {
        if (fine) return true;
        jumpToPointer(mouse);
        // travel.startValue is the value under the pointer, set by the jump. It is broadcast even
        // if already shown.
        if (hit != kHitPosition) request(travel.startValue);
        return true;
    }
    // Must follow press, which drops any hidden cursor.
    if (knobMode == JKnobMode::kLinear) pointer.hide(mouse);
    return onMouseDrag(mouse);
}

bool JDial::onMouseDrag(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseUp(mouse);
    if (isFineMode(mouse.modifiers) != fine) changeSpeed(mouse);
    requestChange(dragValue(mouse));
    // Comes after dragValue, which measures the move from the point that this line replaces.
    pointer.follow(mouse);
    return true;
}

bool JDial::onMouseUp(const JMouseInput& mouse) {
    pointer.release(mouse);
    return false;
}

void JDial::jumpToPointer(const JMouseInput& mouse) {
    // What lies beyond an end of the sweep counts as travelled, so the value waits there for the pointer to come back.
    const int32_t angle = angleConverter.relativeAngleOfPoint(mouse.point);
    const int32_t beforeStart = std::min(angle - angleConverter.getRelativeStart(), 0);
    const int32_t afterEnd = std::max(angle - angleConverter.getRelativeEnd(), 0);
    // At most one of the two is non-zero. Ten degrees past the end the travel is 1.0 and 10;
    // turning back 4 leaves 6, and the value stays at 1.0.
    travel = {valueAtPoint(mouse), beforeStart + afterEnd};
    lastAngle = angle;
}

void JDial::changeSpeed(const JMouseInput& mouse) {
    fine = !fine;
    setupAngleConverter(knobMode, grabbed, angleConverter);
    // Only a return to full speed in circular mode jumps to the pointer; otherwise the knob goes
    // on from the value shown.
    if (knobMode == JKnobMode::kCircular && !fine) {
        jumpToPointer(mouse);
        requestChange(travel.startValue);
    } else {
        travel = {getValue()};
    }
}

float JDial::dragValue(const JMouseInput& mouse) {
    return knobMode == JKnobMode::kLinear ? linearDragValue(mouse) : circularDragValue(mouse);
}

float JDial::valueAtPoint(const JMouseInput& mouse) const {
    const int32_t degrees = angleConverter.relativeAngleOfPoint(mouse.point) - angleConverter.getRelativeStart();
    return clampToUnit(angleConverter.toShareOfSweep(degrees));
}

float JDial::circularDragValue(const JMouseInput& mouse) {
    const int32_t angle = angleConverter.relativeAngleOfPoint(mouse.point);
    if (angle == lastAngle) return getValue();
    // Summing the shorter way round is what keeps the value from jumping when the pointer crosses the gap.
    travel.distance += norm180(angle - lastAngle);
    lastAngle = angle;
    // With a sweep of 300, 75 degrees from 0.5 give 0.75, or 0.5625 in fine mode. The distance
    // itself is not limited.
    return clampToUnit(travel.startValue + angleConverter.toShareOfSweep(travel.distance) * dragSpeed(fine));
}

float JDial::linearDragInSteps(const JMouseInput& mouse, int32_t pixelsPerStep) {
    const JPoint moved = pointer.movement(mouse);
    if (moved == JPoint{}) return getValue();
    // y grows downwards, so 3 pixels right and 2 up count as 5.
    travel.distance += moved.x - moved.y;
    // The remainder stays in the distance: at 4 pixels per step, 7 pixels give one step and the
    // next pixel gives the second.
    const int32_t steps = travel.distance / pixelsPerStep;
    return travel.stopAtLimits(offsetValue(travel.startValue, steps, linearSensitivity * dragSpeed(fine)), steps);
}

int32_t JAnimDial::frameFor(JLook look) const {
    // With 11 frames, 0.54 gives 5.4 and so frame 5. The result is not limited here.
    return roundToInt(getValue() * static_cast<float>(getStripInfo(look).frameCount - 1));
}
