#pragma once

#include <cstdint>
#include <optional>

#include "framework/graphics/Input.h"
#include "framework/graphics/JEvent.h"

/// The pointer between a press and its release. [ui]
///
/// While it is hidden, every move is measured and then undone, so that a drag never meets the edge of the screen.
/// Destruction in mid-drag shows the cursor again.
class JDragPointer {
public:
    void press(const JMouseInput& mouse) {
        hidden.reset();
        pressPoint = lastPoint = mouse.point;
    }
    void hide(const JMouseInput& mouse) { hidden.emplace(mouse.event); }
    bool isHidden() const { return hidden.has_value(); }

    /// Since the press or the last `follow`.
    JPoint movement(const JMouseInput& mouse) const { return mouse.point - lastPoint; }
    /// Ends the handling of a drag event.
    void follow(const JMouseInput& mouse) {
        if (hidden) mouse.event.setCursorPosition(pressPoint);
        lastPoint = hidden ? pressPoint : mouse.point;
    }

    /// A hidden cursor comes back where it vanished.
    void release(const JMouseInput& mouse) {
        follow(mouse);
        hidden.reset();
    }

private:
    JPoint pressPoint;
    JPoint lastPoint;
    std::optional<JHiddenCursor> hidden;
};

/// How far a drag has come. Values are always computed from the start, so that small moves add up on a coarse scale.
struct JDragTravel {
    float startValue = 0.0f;
    int32_t distance = 0;  ///< In the control's own unit: pixels or degrees.

    /// `value` limited to 0..1. When `direction` pushes on past a limit, the travel starts anew from there, so that
    /// turning back moves the value at once.
    float stopAtLimits(float value, int32_t direction) {
        if (value > 0.0f && value < 1.0f) return value;
        const bool atTop = value >= 1.0f;
        const float limit = atTop ? 1.0f : 0.0f;
        if (atTop ? direction > 0 : direction < 0) *this = {limit};
        return limit;
    }
};
