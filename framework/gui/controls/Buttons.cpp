#include "framework/gui/controls/Buttons.h"

// Every press goes on as a drag, and every drag without the primary button ends as a release: so a press is always
// followed by its release, and the animated buttons need look only at those two.

bool JClickButton::onMouseDown(const JMouseInput& mouse) {
    if (mouse.has(JMouseButtons::kPrimary) && speaks(JClickFlags::kOnPress) && isInside(mouse)) request(1.0f);
    lastRepeatTime.reset();
    return onMouseDrag(mouse);
}

bool JClickButton::onMouseDrag(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseUp(mouse);
    const bool inside = isInside(mouse);
    if (speaks(JClickFlags::kRepeat)) {
        if (inside) {
            repeatIfDue(mouse.time);
        } else {
            lastRepeatTime.reset();  // Coming back repeats at once.
        }
        return true;
    }
    const bool keepsTracking = speaks(JClickFlags::kOnRelease) || (speaks(JClickFlags::kOnPress) && inside);
    return keepsTracking || onMouseUp(mouse);
}

bool JClickButton::onMouseUp(const JMouseInput& mouse) {
    if (speaks(JClickFlags::kOnRelease) && isInside(mouse)) request(0.0f);
    lastRepeatTime.reset();
    return false;
}

void JClickButton::repeatIfDue(uint32_t now) {
    if (lastRepeatTime && now - *lastRepeatTime <= repeatInterval) return;
    lastRepeatTime = now;
    request(1.0f);
}

bool JAnimClickButton::onMouseDrag(const JMouseInput& mouse) {
    setShown(pressed, isInside(mouse));
    return JClickButton::onMouseDrag(mouse);
}

bool JAnimClickButton::onMouseUp(const JMouseInput& mouse) {
    setShown(pressed, false);
    return JClickButton::onMouseUp(mouse);
}

bool JOnOffButton::onMouseDown(const JMouseInput& mouse) {
    onAtPress = isOn();
    return onMouseDrag(mouse);
}

bool JOnOffButton::onMouseDrag(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseUp(mouse);
    if (togglesWhilePressed()) followPointer(mouse);
    return true;
}

bool JOnOffButton::onMouseUp(const JMouseInput& mouse) {
    if (togglesAtRelease()) followPointer(mouse);
    onAtPress.reset();
    return false;
}

bool JOnOffButton::toggles(JToggleFlags fromOff, JToggleFlags fromOn) const {
    // A press that opened a linked text field never reached the button, but its drags and its release do.
    return onAtPress && hasFlag(toggleFlags, *onAtPress ? fromOn : fromOff);
}

void JOnOffButton::followPointer(const JMouseInput& mouse) {
    const bool on = stateForPoint(mouse);
    if (on != isOn()) request(valueOf(on));
}

void JAnimOnOffButton::setVisualState(VisualState state) {
    if (!getOnAtPress()) visualState = state;
}

JAnimOnOffButton::VisualState JAnimOnOffButton::visualStateAt(const JMouseInput& mouse) {
    const std::optional<bool> wasOn = getOnAtPress();
    if (!wasOn) return VisualState::kFromValue;
    if (!isInside(mouse)) return atRest(*wasOn);
    const bool willBeOn = *wasOn != (togglesWhilePressed() || togglesAtRelease());
    return willBeOn ? VisualState::kPressedShowingOn : VisualState::kPressedShowingOff;
}

bool JAnimOnOffButton::onMouseDrag(const JMouseInput& mouse) {
    setShown(visualState, visualStateAt(mouse));
    return JOnOffButton::onMouseDrag(mouse);
}

bool JAnimOnOffButton::onMouseUp(const JMouseInput& mouse) {
    setShown(visualState, VisualState::kFromValue);
    return JOnOffButton::onMouseUp(mouse);
}

int32_t JAnimOnOffButton::frameFor(JLook look) const {
    const bool isSet = visualState >= VisualState::kOff && visualState <= VisualState::kPressedShowingOff;
    return frameOfState(look, isSet ? visualState : atRest(isOn()));
}
