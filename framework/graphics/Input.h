#pragma once

#include <cstdint>

#include "framework/graphics/Flags.h"
#include "framework/graphics/Geometry.h"

class JEvent;

/// Primary and secondary are as the user means them: swapped buttons arrive already exchanged.
enum class JMouseButtons : uint32_t { kNone = 0, kPrimary = 1, kMiddle = 2, kSecondary = 4, kDoubleClick = 8 };
template <>
inline constexpr bool kIsFlagSet<JMouseButtons> = true;

enum class JModifierFlags : uint32_t { kNone = 0, kShift = 1, kControl = 2, kAlternate = 4, kCommand = 8 };
template <>
inline constexpr bool kIsFlagSet<JModifierFlags> = true;

// clang-format off
enum class JKeyCode : int32_t {
    kNone = 0,
    kBackspace, kClear, kDelete, kEnd, kEnter, kEscape, kHelp, kHome, kInsert, kPageDown, kPageUp, kReturn, kSpace, kTab,
    kLeft = 15, kUp, kRight, kDown,
    kNumpad0 = 19, kNumpad1, kNumpad2, kNumpad3, kNumpad4, kNumpad5, kNumpad6, kNumpad7, kNumpad8, kNumpad9,
    kEquals = 29, kAdd, kSubtract, kMultiply, kDivide, kDecimal, kSeparator,
    kF1 = 36, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
};
// clang-format on

// What travels with one input call. Times are millisecond tick counts, which wrap: compare them by their difference.

/// `point` is in root coordinates at an entry of an editor or a pane, and in the parent's coordinates at a hook.
struct JMouseInput {
    JEvent& event;
    JPoint point;
    JMouseButtons buttons = JMouseButtons::kNone;
    JModifierFlags modifiers = JModifierFlags::kNone;
    uint32_t time = 0;

    bool has(JMouseButtons button) const { return hasFlag(buttons, button); }
    bool has(JModifierFlags modifier) const { return hasFlag(modifiers, modifier); }

    JMouseInput withPoint(JPoint other) const { return {event, other, buttons, modifiers, time}; }
    JMouseInput withButtons(JMouseButtons other) const { return {event, point, other, modifiers, time}; }
};

/// `distance` counts notches, positive away from the user.
struct JWheelInput {
    JEvent& event;
    JPoint point;
    int32_t distance = 0;
    JModifierFlags modifiers = JModifierFlags::kNone;
};

struct JKeyInput {
    JEvent& event;
    char character = 0;
    JModifierFlags modifiers = JModifierFlags::kNone;
    JKeyCode key = JKeyCode::kNone;
    uint32_t time = 0;
};
