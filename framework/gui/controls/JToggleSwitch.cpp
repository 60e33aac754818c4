#include "framework/gui/controls/JToggleSwitch.h"

JToggleSwitch::JToggleSwitch(JPaneHost* editor, const JRect& rect, int32_t tag)
    : JControl(editor, rect, tag),
      orientation(naturalOrientation(rect)),
      lowerThreshold(lengthAlong(orientation, rect) / 3),
      upperThreshold(lowerThreshold * 2) {}

void JToggleSwitch::setThresholds(int32_t lower, int32_t upper) {
    lowerThreshold = lower;
    upperThreshold = upper;
}

JToggleSwitch::Zone JToggleSwitch::zoneAt(JPoint point) const {
    const int32_t offset = positionAlong(orientation, point - getPosition());
    if (offset <= lowerThreshold) return Zone::kLow;
    return offset >= upperThreshold ? Zone::kHigh : Zone::kMiddle;
}

int32_t JToggleSwitch::stateAtPoint(const JMouseInput& mouse) const {
    const bool moved = positionAlong(orientation, mouse.point - referencePoint) != 0;
    const Zone zone = zoneAt(mouse.point);
    return moved && zone != Zone::kMiddle ? stateOfEnd(zone) : getStepIndex();
}

bool JToggleSwitch::onMouseDown(const JMouseInput& mouse) {
    // A press counts as a move from the end at which the lever stands.
    referencePoint = getStepIndex() == stateOfEnd(Zone::kLow) ? getRect().topLeft() : getRect().bottomRight();
    return onMouseDrag(mouse);
}

bool JToggleSwitch::onMouseDrag(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseUp(mouse);
    requestStepChange(stateAtPoint(mouse));
    referencePoint = mouse.point;
    return true;
}

bool JToggleSwitch::onMouseUp(const JMouseInput& mouse) {
    if (zoneAt(mouse.point) == Zone::kMiddle) requestStepChange(getStepIndex() == 0 ? 1 : 0);
    return false;
}

bool JAnimToggleSwitch::onMouseDrag(const JMouseInput& mouse) {
    setShown(heldInMiddle, zoneAt(mouse.point) == Zone::kMiddle);
    return JToggleSwitch::onMouseDrag(mouse);
}

bool JAnimToggleSwitch::onMouseUp(const JMouseInput& mouse) {
    setShown(heldInMiddle, false);
    return JToggleSwitch::onMouseUp(mouse);
}

int32_t JAnimToggleSwitch::frameFor(JLook look) const {
    const int32_t middleFrame = frameOfState(look, Zone::kMiddle);
    if (heldInMiddle && middleFrame != kNoMiddleFrame) return middleFrame;
    return frameOfState(look, getStepIndex() == 0 ? Zone::kLow : Zone::kHigh);
}
