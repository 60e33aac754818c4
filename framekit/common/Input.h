#pragma once

#include <cstdint>

namespace FrameKit {

/// The hosts' numbering of the keys that are more than a character. These are not the Windows key codes.
enum class VirtualKey : uint8_t {
    kNone = 0,
    kBack = 1,
    kTab = 2,
    kClear = 3,
    kReturn = 4,
    kEscape = 6,
    kSpace = 7,
    kEnd = 9,
    kHome = 10,
    kLeft = 11,
    kUp = 12,
    kRight = 13,
    kDown = 14,
    kPageUp = 15,
    kPageDown = 16,
    kEnter = 19,
    kInsert = 21,
    kDelete = 22,
    kHelp = 23,
    kNumpad0 = 24,
    kNumpad9 = 33,
    kMultiply = 34,
    kAdd = 35,
    kSeparator = 36,
    kSubtract = 37,
    kDecimal = 38,
    kDivide = 39,
    kF1 = 40,
    kF12 = 51,
    kEquals = 57,
};

/// A key as a host reports it.
struct KeyRecord {
    enum Modifier : uint8_t { kShift = 1, kAlternate = 2, kCommand = 4, kControl = 8 };

    int32_t character = 0;
    VirtualKey virtualKey = VirtualKey::kNone;
    uint8_t modifiers = 0;

    friend constexpr bool operator==(const KeyRecord&, const KeyRecord&) = default;
};

/// What a view answers to a key.
inline constexpr int32_t kKeyHandled = 1;
inline constexpr int32_t kKeyNotHandled = -1;

/// Which bit of a button state stands for what. The two builds number them differently; 0 is a bit that a build lacks.
struct ButtonBits {
    int32_t left;
    int32_t middle;
    int32_t right;
    int32_t shift;
    int32_t control;
    int32_t alternate;
    int32_t command = 0;
    int32_t fourth = 0;
    int32_t fifth = 0;
};

enum class WheelAxis : int32_t { kHorizontal = 0, kVertical = 1 };

enum class CursorType : int32_t {
    kDefault = 0,
    kWait = 1,
    kHorizontalResize = 2,
    kVerticalResize = 3,
    kMove = 4,
    kRisingResize = 5,
    kFallingResize = 6,
    kNotAllowed = 8,
    kHand = 9,
};

}  // namespace FrameKit
