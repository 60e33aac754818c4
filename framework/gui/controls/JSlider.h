#pragma once

#include <cstdint>
#include <optional>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/Drag.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/JDrawKnob.h"
#include "framework/gui/controls/JOrientation.h"

/// What a press on a slider does.
enum class JSliderDragMode : int32_t {
    kRelative = 0,    ///< The knob moves on from where it stands. The cursor is hidden.
    kJump = 1,        ///< The knob jumps under the pointer and follows it.
    kKnobOnly = 2,    ///< A press beside the knob is ignored.
    kKnobOrPage = 3,  ///< A press beside the knob steps it towards the pointer for as long as drag events arrive.
};

/// A fader. Dragging moves it smoothly, whatever its step; with shift held it moves more slowly and never jumps. [ui]
class JSlider : public JControl {
public:
    static constexpr JHitCode kHitKnob = JHitCode::kInside;
    static constexpr JHitCode kHitTrack{2};
    /// For subclasses: a press here has already chosen its value.
    static constexpr JHitCode kHitPosition{3};

    /// The orientation is the rectangle's natural one, and the knob a square as wide as the track.
    JSlider(JPaneHost* editor, const JRect& rect, int32_t tag);

    virtual void setDragMode(JSliderDragMode mode) { dragMode = mode; }
    JSliderDragMode getDragMode() const { return dragMode; }
    void setOrientation(JOrientation bits) { orientation = bits; }
    JOrientation getOrientation() const { return orientation; }

    /// The knob at the left or top end, relative to the slider's top-left corner.
    void setKnobRect(const JRect& relative) { knobRect = relative; }
    /// The knob at the current value, in the parent's coordinates.
    JRect getKnobRectAt() const;

    /// In pixels along the axis.
    int32_t getTrackLength() const { return lengthAlong(orientation, getRect()); }
    int32_t getKnobLength() const { return lengthAlong(orientation, knobRect); }
    virtual int32_t getTravel() const { return getTrackLength() - getKnobLength(); }

    JHitCode isHit(const JMouseInput& mouse) override;
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    /// The value that centres the knob on the pointer.
    virtual float valueAtPoint(const JMouseInput& mouse) const;

    /// These add the mouse event to the gesture, and answer the value that it has reached.
    virtual float dragValue(const JMouseInput& mouse);
    float knobDragValue(const JMouseInput& mouse);
    float relativeDragValue(const JMouseInput& mouse);
    float pageStepValue(const JMouseInput& mouse);

private:
    enum class PagePhase { kNotPaging, kUp, kDown, kFinished };

    float toShareOfTravel(int32_t pixels) const;
    /// Between the value and the share of the travel from the left or top end, in either direction.
    float mirrorIfInverted(float share) const { return isInverted(orientation) ? 1.0f - share : share; }
    PagePhase pagePhaseFor(JHitCode hit, const JMouseInput& mouse) const;
    void changeSpeed();

    JSliderDragMode dragMode = JSliderDragMode::kJump;
    JOrientation orientation;
    JRect knobRect;

    // The gesture under way. Pixels count towards the maximum.
    JDragPointer pointer;
    JDragTravel travel;
    float valueAtPress = 0.0f;
    int32_t pixelOffset = 0;  ///< The distance at which fine mode began.
    bool fine = false;
    PagePhase pagePhase = PagePhase::kNotPaging;
    std::optional<uint32_t> nextPageTime;
};

/// A background, and on it the knob's image.
class JKnobSlider : public JBacked<JSlider>, public JDrawKnob {
public:
    using JBacked::JBacked;

protected:
    void drawForeground(JLook look, JCanvas& canvas, uint32_t flags) override {
        drawKnob(look, canvas, flags, getKnobRectAt());
    }
};

/// Each frame of its strip stands for an equal share of the range.
class JAnimSlider : public JAnimated<JSlider> {
public:
    using JAnimated::JAnimated;

protected:
    int32_t frameFor(JLook look) const override;
};
