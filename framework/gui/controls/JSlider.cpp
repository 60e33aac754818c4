/*
 * Places the knob from the value and turns mouse movement along one axis into value requests. A
 * press records the starting state and picks the behaviour from the drag mode; each drag then gets
 * a new value from dragValue, either by knob travel or by timed page steps, and requests it. Knob
 * travel is summed in whole pixels and applied to a start value, so rounding doesn't pile up from
 * one event to the next.
 */
#include "framework/gui/controls/JSlider.h"

#include <algorithm>

#include "framework/dsp/Numbers.h"

namespace {

// Milliseconds from one page step to the next.
constexpr uint32_t kFirstPageDelay = 500;
// A float, because pageStepValue divides it by the drag speed.
constexpr float kPageInterval = 30.0f;

}  // namespace

JSlider::JSlider(JPaneHost* editor, const JRect& rect, int32_t tag)
    : JControl(editor, rect, tag), orientation(naturalOrientation(rect)) {
    // The knob starts as a square as thick as the track: a rectangle of 100 by 20 gives a
    // horizontal slider with a knob of 20 by 20.
    const int32_t side = isHorizontal(orientation) ? rect.height() : rect.width();
    knobRect = {0, 0, side, side};
}

JRect JSlider::getKnobRectAt() const {
    // The share is measured from the left or top end. With a travel of 80 pixels, a share of 0.25
    // puts the knob 20 pixels along.
    const float share = clampToUnit(mirrorIfInverted(getValue()));
    const int32_t offset = roundToInt(static_cast<float>(std::max(getTravel(), 0)) * share);
    return knobRect.movedBy(getPosition() + (isHorizontal(orientation) ? JPoint{offset, 0} : JPoint{0, offset}));
}

// A knob may fill its whole track.
float JSlider::toShareOfTravel(int32_t pixels) const {
    // The lower limit of 1 prevents a division by zero when there is no room to travel.
    return static_cast<float>(pixels) / static_cast<float>(std::max(getTravel(), 1));
}

float JSlider::valueAtPoint(const JMouseInput& mouse) const {
    // Half of the length that the knob can't travel, so that the mouse stands for the knob's
    // centre. With a track of 100 and a travel of 80 the margin is 10, and a point at 50 gives 40
    // / 80 = 0.5.
    const int32_t margin = (getTrackLength() - getTravel()) / 2;
    const int32_t pixels = positionAlong(orientation, mouse.point - getPosition()) - margin;
    return clampToUnit(mirrorIfInverted(toShareOfTravel(pixels)));
}

JHitCode JSlider::isHit(const JMouseInput& mouse) {
    if (JControl::isHit(mouse) == JHitCode::kMiss) return JHitCode::kMiss;
    return getKnobRectAt().contains(mouse.point) ? kHitKnob : kHitTrack;
}

bool JSlider::onMouseDown(const JMouseInput& mouse) {
    const JHitCode hit = isHit(mouse);
    fine = isFineMode(mouse.modifiers);
    valueAtPress = getValue();
    travel = {valueAtPress};
    pixelOffset = 0;
    pagePhase = PagePhase::kNotPaging;
    nextPageTime.reset();
    pointer.press(mouse);
    // Without the primary button, onMouseDrag goes straight to onMouseUp, which releases the
    // pointer and returns false.
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseDrag(mouse);

    switch (dragMode) {
        case JSliderDragMode::kRelative: pointer.hide(mouse); break;
        case JSliderDragMode::kJump:
            valueAtPress = valueAtPoint(mouse);
            // A press in fine mode doesn't jump: `travel` still starts at the current value.
            // `valueAtPress` already holds the value under the mouse, which is where changeSpeed
            // starts from when fine mode ends.
            if (fine) return true;
            travel = {valueAtPress};
            request(valueAtPress);
            return true;
        case JSliderDragMode::kKnobOnly:
            if (hit != kHitKnob) return false;
            break;
        case JSliderDragMode::kKnobOrPage: pagePhase = pagePhaseFor(hit, mouse); break;
    }
    return onMouseDrag(mouse);
}

JSlider::PagePhase JSlider::pagePhaseFor(JHitCode hit, const JMouseInput& mouse) const {
    if (hit == kHitKnob) return PagePhase::kNotPaging;
    if (hit == kHitPosition) return PagePhase::kFinished;
    return valueAtPoint(mouse) > getValue() ? PagePhase::kUp : PagePhase::kDown;
}

bool JSlider::onMouseDrag(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return onMouseUp(mouse);
    // The speed changes before the value is worked out, so this event's movement already counts at
    // the new speed.
    if (isFineMode(mouse.modifiers) != fine) changeSpeed();
    requestChange(dragValue(mouse));
    pointer.follow(mouse);
    return true;
}

bool JSlider::onMouseUp(const JMouseInput& mouse) {
    pointer.release(mouse);
    return false;
}

void JSlider::changeSpeed() {
    fine = !fine;
    if (dragMode == JSliderDragMode::kRelative) {
        travel = {getValue()};
    } else {
        // With the cursor in sight, the end of fine mode puts the knob back under it.
        travel.startValue = fine ? getValue() : valueAtPress;
        // Entering fine mode sets aside the pixels covered so far. Take a travel of 80, a press at
        // 0.5 and a normal speed of 1: after 20 pixels the value is 0.75, and fine mode goes on
        // from there with an offset of 20. If it ends after 8 more pixels, the next movement
        // counts from 0.5 with all 28 pixels included.
        pixelOffset = fine ? travel.distance : 0;
    }
}

float JSlider::dragValue(const JMouseInput& mouse) {
    if (dragMode == JSliderDragMode::kRelative) return relativeDragValue(mouse);
    return pagePhase == PagePhase::kNotPaging ? knobDragValue(mouse) : pageStepValue(mouse);
}

float JSlider::knobDragValue(const JMouseInput& mouse) {
    const int32_t moved = positionAlong(orientation, pointer.movement(mouse));
    // Without movement along the axis the current value is returned as it is, so a press alone
    // leaves the knob in place.
    if (moved == 0) return getValue();
    travel.distance += isInverted(orientation) ? -moved : moved;
    return clampToUnit(travel.startValue + toShareOfTravel(travel.distance - pixelOffset) * dragSpeed(fine));
}

float JSlider::relativeDragValue(const JMouseInput& mouse) {
    const float reached = knobDragValue(mouse);
    return travel.stopAtLimits(reached, travel.distance);
}

float JSlider::pageStepValue(const JMouseInput& mouse) {
    // The first call of a press has no due time and steps at once. The signed difference survives
    // a wrap of the clock: a time of 5 against a due time of 0xFFFFFFFB gives 10, which is due.
    const bool isDue = !nextPageTime || static_cast<int32_t>(mouse.time - *nextPageTime) > 0;
    if (pagePhase == PagePhase::kFinished || !isDue) return getValue();
    // Counted from this event rather than from the missed due time, so a late event causes one
    // step and no burst. The first wait is 500 ms; later ones are 30 ms divided by the speed, so a
    // speed of 0.5 would give 60 ms.
    nextPageTime =
        mouse.time + (nextPageTime ? static_cast<uint32_t>(kPageInterval / dragSpeed(fine)) : kFirstPageDelay);

    const bool isUp = pagePhase == PagePhase::kUp;
    const float target = valueAtPoint(mouse);
    // The target is read anew at each step, so paging follows the mouse. Once the value has
    // reached or passed it, paging is finished until the next press, which keeps the knob from
    // stepping back and forth around the mouse.
    if (isUp ? target > getValue() : target < getValue()) return offsetValue(getValue(), isUp ? 1 : -1, 1.0f);
    pagePhase = PagePhase::kFinished;
    return getValue();
}

int32_t JAnimSlider::frameFor(JLook look) const {
    return truncateToInt(getValue() * static_cast<float>(getStripInfo(look).frameCount));
}
