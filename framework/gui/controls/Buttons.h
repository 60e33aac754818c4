#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/graphics/Flags.h"
#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JControl.h"

/// The base of push and toggle buttons. [ui]
class JButton : public JControl {
public:
    using JControl::JControl;
};

/// When a push button speaks; always only while the pointer is over it.
enum class JClickFlags : uint32_t {
    kNone = 0,
    kOnPress = 1,    ///< 1 at the press.
    kOnRelease = 2,  ///< 0 at the release.
    kRepeat = 4,     ///< 1 at the press, and again at each interval for as long as drag events arrive.
};
template <>
inline constexpr bool kIsFlagSet<JClickFlags> = true;

class JClickButton : public JButton {
public:
    using JButton::JButton;

    void setButtonFlags(JClickFlags newFlags) { buttonFlags = newFlags; }
    JClickFlags getButtonFlags() const { return buttonFlags; }
    void setRepeatInterval(uint32_t milliseconds) { repeatInterval = milliseconds; }
    uint32_t getRepeatInterval() const { return repeatInterval; }

    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

private:
    bool speaks(JClickFlags when) const { return hasFlag(buttonFlags, when); }
    void repeatIfDue(uint32_t now);

    JClickFlags buttonFlags = JClickFlags::kOnPress;
    uint32_t repeatInterval = 200;
    std::optional<uint32_t> lastRepeatTime;
};

/// {released, pressed}
inline constexpr std::array<int32_t, 2> kClickButtonFrameModes[] = {{0, 1}, {0, 0}, {0, 1}};

class JAnimClickButton : public JStateAnimated<JClickButton, kClickButtonFrameModes> {
public:
    using JStateAnimated::JStateAnimated;

    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    int32_t frameFor(JLook look) const override { return frameOfState(look, pressed); }

private:
    bool pressed = false;
};

/// When a toggle button changes. One that changes while pressed changes back when the pointer leaves it.
enum class JToggleFlags : uint32_t {
    kNone = 0,
    kOnWhilePressed = 1,
    kOffWhilePressed = 2,
    kOnAtRelease = 4,
    kOffAtRelease = 8,

    kWhilePressed = kOnWhilePressed | kOffWhilePressed,
    /// As a mechanical latch: in as it goes down, out as it comes up.
    kLatching = kOnWhilePressed | kOffAtRelease,
};
template <>
inline constexpr bool kIsFlagSet<JToggleFlags> = true;

class JOnOffButton : public JButton {
public:
    using JButton::JButton;

    void setButtonFlags(JToggleFlags newFlags) { toggleFlags = newFlags; }
    JToggleFlags getButtonFlags() const { return toggleFlags; }

    /// During a press: the opposite of the state at the press while the pointer is over the button, else that state.
    bool stateForPoint(const JMouseInput& mouse) { return onAtPress.value_or(isOn()) != isInside(mouse); }

    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    /// Empty outside a press.
    std::optional<bool> getOnAtPress() const { return onAtPress; }
    bool togglesWhilePressed() const { return toggles(JToggleFlags::kOnWhilePressed, JToggleFlags::kOffWhilePressed); }
    bool togglesAtRelease() const { return toggles(JToggleFlags::kOnAtRelease, JToggleFlags::kOffAtRelease); }

private:
    bool toggles(JToggleFlags fromOff, JToggleFlags fromOn) const;
    void followPointer(const JMouseInput& mouse);

    JToggleFlags toggleFlags = JToggleFlags::kLatching;
    std::optional<bool> onAtPress;
};

/// {off, pressed showing on, on, pressed showing off}
inline constexpr std::array<int32_t, 4> kOnOffButtonFrameModes[] = {
    {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 2, 1}, {0, 1, 2, 3}};

/// While pressed, it shows the state in which a release would leave it.
class JAnimOnOffButton : public JStateAnimated<JOnOffButton, kOnOffButtonFrameModes> {
public:
    enum class VisualState : int32_t { kFromValue = -1, kOff, kPressedShowingOn, kOn, kPressedShowingOff };

    using JStateAnimated::JStateAnimated;

    /// Holds until the next press, and is ignored during one. Asks for no redraw.
    void setVisualState(VisualState state);
    VisualState getVisualState() const { return visualState; }

    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;

protected:
    int32_t frameFor(JLook look) const override;

private:
    static VisualState atRest(bool on) { return on ? VisualState::kOn : VisualState::kOff; }
    VisualState visualStateAt(const JMouseInput& mouse);

    VisualState visualState = VisualState::kFromValue;
};
