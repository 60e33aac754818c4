#pragma once

#include <cstdint>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/Drag.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/JVectorToDegree.h"

/// How the mouse turns a knob; the host chooses, in these numbers.
enum class JKnobMode : int32_t {
    kCircular = 0,          ///< A press jumps to the pointer's angle, and the knob follows it round.
    kRelativeCircular = 1,  ///< The knob follows the pointer round from where it stood.
    kLinear = 2,            ///< Right and up raise the value, a step for each pixel. The cursor is hidden.
};

/// A rotary knob. With shift held it turns more slowly and never jumps. [ui]
class JDial : public JControl {
public:
    /// On the tail of the knob's pointer, by which it is then turned.
    static constexpr JHitCode kHitGrab{2};
    /// For subclasses: a press here is ignored, and a press here has already chosen its value.
    static constexpr JHitCode kHitGap{3};
    static constexpr JHitCode kHitPosition{4};

    JDial(JPaneHost* editor, const JRect& rect, int32_t tag);

    void setKnobMode(JKnobMode mode) { knobMode = mode; }
    JKnobMode getKnobMode() const { return knobMode; }

    /// See JVectorToDegree. At first the knob sweeps clockwise from 30 to 330 degrees about its rectangle's middle.
    void setDirectionFlags(JDialDirection direction) { geometry.setDirectionFlags(direction); }
    JDialDirection getDirectionFlags() const { return geometry.getDirectionFlags(); }
    void setAngleRange(int32_t start, int32_t end) { geometry.setAngleRange(start, end); }
    int32_t getStartAngle() const { return geometry.getStartAngle(); }
    int32_t getEndAngle() const { return geometry.getEndAngle(); }
    /// Relative to the dial's top-left corner.
    void setCentre(JPoint centre) { geometry.setCentre(centre); }
    void setCentreXY(int32_t x, int32_t y) { setCentre({x, y}); }
    JPoint getCentre() const { return geometry.getCentre(); }

    /// In circular mode, lets a press within the tolerance (0..90 degrees) of the pointer's tail take hold of it.
    void setGrabPointerOnly(bool state) { grabPointerOnly = state; }
    bool isGrabPointerOnly() const { return grabPointerOnly; }
    void setGrabTolerance(int32_t degrees);
    int32_t getGrabTolerance() const { return grabTolerance; }
    /// Steps per pixel in linear mode.
    void setLinearSensitivity(float factor) { linearSensitivity = factor; }
    float getLinearSensitivity() const { return linearSensitivity; }

    JHitCode isHit(const JMouseInput& mouse) override;
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    /// The drag values add the mouse's move to the gesture, and answer the value that it has reached.
    virtual float dragValue(const JMouseInput& mouse);
    float circularDragValue(const JMouseInput& mouse);
    virtual float linearDragValue(const JMouseInput& mouse) { return linearDragInSteps(mouse, 1); }
    float linearDragInSteps(const JMouseInput& mouse, int32_t pixelsPerStep);

    /// The value that the pointer's angle stands for in the gesture under way.
    virtual float valueAtPoint(const JMouseInput& mouse) const;
    /// Gives `converter` the dial's geometry in the parent's coordinates, turned half round when grabbed by the tail.
    virtual void setupAngleConverter(JKnobMode mode, bool byTail, JVectorToDegree& converter) const;

private:
    void jumpToPointer(const JMouseInput& mouse);
    void changeSpeed(const JMouseInput& mouse);

    JKnobMode knobMode = JKnobMode::kLinear;
    JVectorToDegree geometry;
    bool grabPointerOnly = false;
    int32_t grabTolerance = 30;
    float linearSensitivity = 1.0f;

    // The gesture under way.
    JVectorToDegree angleConverter;
    JDragPointer pointer;
    JDragTravel travel;
    int32_t lastAngle = 0;
    bool fine = false;
    bool grabbed = false;
};

/// Shows the frame nearest to its value; the first and the last lie on the ends of the range.
class JAnimDial : public JAnimated<JDial> {
public:
    using JAnimated::JAnimated;

protected:
    int32_t frameFor(JLook look) const override;
};
