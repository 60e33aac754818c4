#include "bindings/common/editor/KeyTables.h"

#include <algorithm>
#include <iterator>

using FrameKit::KeyRecord;
using FrameKit::VirtualKey;

namespace {

constexpr char kNoCharacter = 0;
constexpr char kEndOfText = 3;
constexpr char kEscapeCharacter = 27;
constexpr char kDeleteCharacter = 127;

struct KeyRow {
    VirtualKey virtualKey;
    JKeyCode code;
    char character = kNoCharacter;
};

constexpr KeyRow kKeys[] = {
    {VirtualKey::kBack, JKeyCode::kBackspace, '\b'},
    {VirtualKey::kTab, JKeyCode::kTab, '\t'},
    {VirtualKey::kClear, JKeyCode::kClear},
    {VirtualKey::kReturn, JKeyCode::kReturn, '\r'},
    {VirtualKey::kEscape, JKeyCode::kEscape, kEscapeCharacter},
    {VirtualKey::kSpace, JKeyCode::kSpace, ' '},
    {VirtualKey::kEnd, JKeyCode::kEnd},
    {VirtualKey::kHome, JKeyCode::kHome},
    {VirtualKey::kLeft, JKeyCode::kLeft},
    {VirtualKey::kUp, JKeyCode::kUp},
    {VirtualKey::kRight, JKeyCode::kRight},
    {VirtualKey::kDown, JKeyCode::kDown},
    {VirtualKey::kPageUp, JKeyCode::kPageUp},
    {VirtualKey::kPageDown, JKeyCode::kPageDown},
    {VirtualKey::kEnter, JKeyCode::kEnter, kEndOfText},
    {VirtualKey::kInsert, JKeyCode::kInsert},
    {VirtualKey::kDelete, JKeyCode::kDelete, kDeleteCharacter},
    {VirtualKey::kHelp, JKeyCode::kHelp},
    {VirtualKey::kMultiply, JKeyCode::kMultiply, '*'},
    {VirtualKey::kAdd, JKeyCode::kAdd, '+'},
    {VirtualKey::kSeparator, JKeyCode::kSeparator, ','},
    {VirtualKey::kSubtract, JKeyCode::kSubtract, '-'},
    {VirtualKey::kDecimal, JKeyCode::kDecimal, '.'},
    {VirtualKey::kDivide, JKeyCode::kDivide, '/'},
    {VirtualKey::kEquals, JKeyCode::kEquals, '='},
};

KeyRow rowOf(VirtualKey key) {
    const auto stepsFrom = [key](VirtualKey first) { return static_cast<int32_t>(key) - static_cast<int32_t>(first); };
    const auto after = [](JKeyCode first, int32_t steps) { return JKeyCode{static_cast<int32_t>(first) + steps}; };

    if (key >= VirtualKey::kNumpad0 && key <= VirtualKey::kNumpad9) {
        const int32_t digit = stepsFrom(VirtualKey::kNumpad0);
        return {key, after(JKeyCode::kNumpad0, digit), static_cast<char>('0' + digit)};
    }
    if (key >= VirtualKey::kF1 && key <= VirtualKey::kF12)
        return {key, after(JKeyCode::kF1, stepsFrom(VirtualKey::kF1))};
    const KeyRow* row = std::ranges::find(kKeys, key, &KeyRow::virtualKey);
    return row != std::end(kKeys) ? *row : KeyRow{key, JKeyCode::kNone};
}

/// A plus sign may come from the main keyboard as well as from the numeric pad; these have one key each.
constexpr bool namesItsKey(int32_t character) {
    return (character > kNoCharacter && character <= ' ') || character == kDeleteCharacter;
}

}  // namespace

char translateKeyCharacter(const KeyRecord& key) {
    const char character = rowOf(key.virtualKey).character;
    return character != kNoCharacter ? character : static_cast<char>(key.character);
}

JKeyCode translateKeyCode(const KeyRecord& key) {
    if (namesItsKey(key.character)) {
        const KeyRow* row = std::ranges::find(kKeys, key.character, &KeyRow::character);
        if (row != std::end(kKeys)) return row->code;
    }
    return rowOf(key.virtualKey).code;
}

JModifierFlags translateKeyModifiers(const KeyRecord& key) {
    const auto ifSet = [&](KeyRecord::Modifier bit, JModifierFlags flag) {
        return key.modifiers & bit ? flag : JModifierFlags::kNone;
    };
    return ifSet(KeyRecord::kShift, JModifierFlags::kShift) | ifSet(KeyRecord::kControl, JModifierFlags::kControl) |
           ifSet(KeyRecord::kAlternate, JModifierFlags::kAlternate) |
           ifSet(KeyRecord::kCommand, JModifierFlags::kCommand);
}
