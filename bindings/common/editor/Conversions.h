#pragma once

#include "framekit/common/Geometry.h"
#include "framekit/common/Input.h"
#include "framework/editor/JGuiEditor.h"
#include "framework/gui/controls/JDial.h"

// Between the terms of FrameKit or the host, and the framework's.

inline JPoint toJPoint(FrameKit::CPoint point) { return {point.x, point.y}; }

/// `state` is a frame's button state, whose bits `bits` names.
inline JModifierFlags modifiersOf(int32_t state, const FrameKit::ButtonBits& bits) {
    const auto ifSet = [state](int32_t bit, JModifierFlags flag) { return state & bit ? flag : JModifierFlags::kNone; };
    using enum JModifierFlags;
    return ifSet(bits.shift, kShift) | ifSet(bits.control, kControl) | ifSet(bits.alternate, kAlternate) |
           ifSet(bits.command, kCommand);
}

/// The mouse as a frame reports it, at the event's time.
inline JMouseInput mouseInputOf(JEvent& event, FrameKit::CPoint point, int32_t state,
                                const FrameKit::ButtonBits& bits) {
    const auto ifSet = [state](int32_t bit, JMouseButtons button) {
        return state & bit ? button : JMouseButtons::kNone;
    };
    const JMouseButtons buttons = ifSet(bits.left, JMouseButtons::kPrimary) |
                                  ifSet(bits.middle, JMouseButtons::kMiddle) |
                                  ifSet(bits.right, JMouseButtons::kSecondary);
    return {event, toJPoint(point), buttons, modifiersOf(state, bits), event.getTime()};
}

/// The editor's size, at the origin.
inline FrameKit::CRect boundsOf(const JGuiEditor& editor) {
    FrameKit::CRect bounds;
    editor.getSize(bounds.right, bounds.bottom);
    return bounds;
}

/// Both formats number the modes as the framework does. A number that names none means circular.
inline JKnobMode knobModeOf(int32_t hostMode) {
    const JKnobMode mode{hostMode};
    return mode == JKnobMode::kRelativeCircular || mode == JKnobMode::kLinear ? mode : JKnobMode::kCircular;
}
