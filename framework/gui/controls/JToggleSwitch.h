#pragma once

#include <array>
#include <cstdint>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/JOrientation.h"

/// A lever with two positions. Pressing or dragging into an end zone throws it to that end; a release in the zone
/// between them toggles it. [ui]
class JToggleSwitch : public JControl {
public:
    /// The orientation is the rectangle's natural one, and the zones are its thirds.
    JToggleSwitch(JPaneHost* editor, const JRect& rect, int32_t tag);

    void setOrientation(JOrientation bits) { orientation = bits; }
    JOrientation getOrientation() const { return orientation; }
    /// In pixels from the left or top edge. Each belongs to its end zone.
    void setThresholds(int32_t lower, int32_t upper);

    /// The step index that the pointer asks for: the current one in the middle zone, or if it has not moved.
    int32_t stateAtPoint(const JMouseInput& mouse) const;

    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    /// From the left or top.
    enum class Zone { kLow, kMiddle, kHigh };

    Zone zoneAt(JPoint point) const;

private:
    int32_t stateOfEnd(Zone end) const { return (end == Zone::kHigh) != isInverted(orientation) ? 1 : 0; }

    JOrientation orientation;
    int32_t lowerThreshold;
    int32_t upperThreshold;
    JPoint referencePoint;
};

/// In place of the middle frame of a lever that has none.
inline constexpr int32_t kNoMiddleFrame = -1;
/// {step index 0, held in the middle, any other step index}
inline constexpr std::array<int32_t, 3> kToggleSwitchFrameModes[] = {{0, kNoMiddleFrame, 1}, {0, 1, 2}};

class JAnimToggleSwitch : public JStateAnimated<JToggleSwitch, kToggleSwitchFrameModes> {
public:
    using JStateAnimated::JStateAnimated;

    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    int32_t frameFor(JLook look) const override;

private:
    bool heldInMiddle = false;
};
