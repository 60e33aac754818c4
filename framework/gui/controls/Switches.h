#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Containers.h"
#include "framework/gui/controls/JDial.h"
#include "framework/gui/controls/JSlider.h"

/// A place, such as a printed label, on which a click selects a step.
struct JSwitchPosition {
    int32_t index = 0;
    JRect rect;  ///< Relative to the control's top-left corner; it may lie outside the control.
};

/// What makes a switch of a dial or a slider: it rests on the steps of its value only, and has positions. [ui]
template <typename Behaviour>
class JStepped : public Behaviour {
public:
    static constexpr int32_t kNoPosition = -1;

    using Behaviour::Behaviour;

    /// Without an index, the position selects the step of its own number in the list.
    void addPosition(const JRect& relative, int32_t index = kNoPosition) {
        positions.push_back({index == kNoPosition ? countOf(positions) : index, relative});
    }
    /// For steps 0, 1, 2 and so on, whatever positions there are already.
    void addPositions(std::span<const JRect> rects) {
        for (int32_t index = 0; index < countOf(rects); ++index) addPosition(rects[index], index);
    }
    void clearPositions() { positions.clear(); }

    /// The step of the first position under the pointer, or kNoPosition.
    int32_t positionAtPoint(const JMouseInput& mouse) const {
        for (const auto& [index, area] : positions) {
            if (area.contains(mouse.point - this->getPosition())) return index;
        }
        return kNoPosition;
    }

    JHitCode isHit(const JMouseInput& mouse) override {
        return positionAtPoint(mouse) == kNoPosition ? Behaviour::isHit(mouse) : Behaviour::kHitPosition;
    }

    bool onMouseDown(const JMouseInput& mouse) override {
        const int32_t index = positionAtPoint(mouse);
        if (index != kNoPosition) this->request(this->getSteps().valueOf(index));
        return Behaviour::onMouseDown(mouse);
    }

protected:
    /// The value of the step in which `reached` lies; the current value, unrounded, while that is the same step.
    float snapToStep(float reached) const {
        const int32_t index = this->getSteps().indexOf(reached);
        return index == this->getStepIndex() ? this->getValue() : this->getSteps().valueOf(index);
    }

private:
    std::vector<JSwitchPosition> positions;
};

/// A dial with detents. In linear mode, a list parameter moves one entry in 20 pixels.
class JRotarySwitch : public JStepped<JDial> {
public:
    JRotarySwitch(JPaneHost* editor, const JRect& rect, int32_t tag);

    /// In circular mode, a press well inside the gap is ignored, where a dial would jump to its nearer end.
    JHitCode isHit(const JMouseInput& mouse) override;

protected:
    float dragValue(const JMouseInput& mouse) override { return snapToStep(JDial::dragValue(mouse)); }
    float valueAtPoint(const JMouseInput& mouse) const override;
    /// Widens the sweep by half a sector at each end, so that every step has a sector around its own angle.
    void setupAngleConverter(JKnobMode mode, bool byTail, JVectorToDegree& converter) const override;

private:
    /// The step in whose sector the pointer lies, or kNoPosition.
    int32_t sectorAtPoint(JPoint point, bool byTail) const;
};

/// A slider whose track is divided into one zone for each step. It always jumps to the zone under the pointer.
class JSlideSwitch : public JStepped<JSlider> {
public:
    using JStepped::JStepped;

    void setDragMode(JSliderDragMode) override {}
    int32_t getTravel() const override { return getTrackLength(); }

protected:
    float valueAtPoint(const JMouseInput& mouse) const override { return snapToStep(JSlider::valueAtPoint(mouse)); }
    float dragValue(const JMouseInput& mouse) override { return valueAtPoint(mouse); }
};

class JAnimRotarySwitch : public JStepAnimated<JRotarySwitch> {
public:
    using JStepAnimated::JStepAnimated;
};

class JAnimSlideSwitch : public JStepAnimated<JSlideSwitch> {
public:
    using JStepAnimated::JStepAnimated;
};
