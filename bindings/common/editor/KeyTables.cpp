/*
 * Translates a host's key record into the framework's character, key code and modifiers. One table
 * pairs key codes with virtual keys and, where there is one, a character; digits of the numeric
 * pad and function keys are computed instead. The character and the code are found separately, and
 * they rank the two parts of the record differently: the character trusts the virtual key first,
 * the code a control character.
 */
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
    JKeyCode code;
    VirtualKey virtualKey;
    char character = kNoCharacter;
};

// A search takes the first row that matches, so a virtual key or a control character should stand
// here only once.
constexpr KeyRow kKeys[] = {
    {JKeyCode::kBackspace, VirtualKey::kBack, '\b'},
    {JKeyCode::kTab, VirtualKey::kTab, '\t'},
    {JKeyCode::kClear, VirtualKey::kClear},
    {JKeyCode::kReturn, VirtualKey::kReturn, '\r'},
    {JKeyCode::kEscape, VirtualKey::kEscape, kEscapeCharacter},
    {JKeyCode::kSpace, VirtualKey::kSpace, ' '},
    {JKeyCode::kEnd, VirtualKey::kEnd},
    {JKeyCode::kHome, VirtualKey::kHome},
    {JKeyCode::kLeft, VirtualKey::kLeft},
    {JKeyCode::kUp, VirtualKey::kUp},
    {JKeyCode::kRight, VirtualKey::kRight},
    {JKeyCode::kDown, VirtualKey::kDown},
    {JKeyCode::kPageUp, VirtualKey::kPageUp},
    {JKeyCode::kPageDown, VirtualKey::kPageDown},
    {JKeyCode::kEnter, VirtualKey::kEnter, kEndOfText},
    {JKeyCode::kInsert, VirtualKey::kInsert},
    {JKeyCode::kDelete, VirtualKey::kDelete, kDeleteCharacter},
    {JKeyCode::kHelp, VirtualKey::kHelp},
    {JKeyCode::kMultiply, VirtualKey::kMultiply, '*'},
    {JKeyCode::kAdd, VirtualKey::kAdd, '+'},
    {JKeyCode::kSeparator, VirtualKey::kSeparator, ','},
    {JKeyCode::kSubtract, VirtualKey::kSubtract, '-'},
    {JKeyCode::kDecimal, VirtualKey::kDecimal, '.'},
    {JKeyCode::kDivide, VirtualKey::kDivide, '/'},
    {JKeyCode::kEquals, VirtualKey::kEquals, '='},
};

KeyRow rowOf(VirtualKey key) {
    // Counting steps relies on both enumerations numbering these keys consecutively and in the
    // same order. The seventh step from kNumpad0 thus gives the pad's 7 and the character '7'.
    const auto stepsFrom = [key](VirtualKey first) { return static_cast<int32_t>(key) - static_cast<int32_t>(first); };
    const auto after = [](JKeyCode first, int32_t steps) { return JKeyCode{static_cast<int32_t>(first) + steps}; };

    if (key >= VirtualKey::kNumpad0 && key <= VirtualKey::kNumpad9) {
        const int32_t digit = stepsFrom(VirtualKey::kNumpad0);
        return {after(JKeyCode::kNumpad0, digit), key, static_cast<char>('0' + digit)};
    }
    if (key >= VirtualKey::kF1 && key <= VirtualKey::kF12)
        return {after(JKeyCode::kF1, stepsFrom(VirtualKey::kF1)), key};
    const KeyRow* row = std::ranges::find(kKeys, key, &KeyRow::virtualKey);
    // A key without a row gets no code and no character, which leaves the character to the record.
    return row != std::end(kKeys) ? *row : KeyRow{JKeyCode::kNone, key};
}

/// A plus sign may come from the main keyboard as well as from the numeric pad; these have one key each.
constexpr bool namesItsKey(int32_t character) {
    // Takes in the codes 1 to 32 and 127. A carriage return, 13, names its key, but a plus sign,
    // 43, does not, and is left to the virtual key.
    return (character > kNoCharacter && character <= ' ') || character == kDeleteCharacter;
}

}  // namespace

char translateKeyCharacter(const KeyRecord& key) {
    const char character = rowOf(key.virtualKey).character;
    return character != kNoCharacter ? character : static_cast<char>(key.character);
}

JKeyCode translateKeyCode(const KeyRecord& key) {
    if (namesItsKey(key.character)) {
        // The character cannot be zero here. If it could, it would match the first row that has no
        // character, kClear.
        const KeyRow* row = std::ranges::find(kKeys, key.character, &KeyRow::character);
        if (row != std::end(kKeys)) return row->code;
    }
    // Also reached by a control character that has no row, such as 1.
    return rowOf(key.virtualKey).code;
}

JModifierFlags translateKeyModifiers(const KeyRecord& key) {
    // Each bit is tested by itself, so modifiers combine freely, and bits not listed below are
    // dropped.
    const auto ifSet = [&](KeyRecord::Modifier bit, JModifierFlags flag) {
        return key.modifiers & bit ? flag : JModifierFlags::kNone;
    };
    return ifSet(KeyRecord::kShift, JModifierFlags::kShift) | ifSet(KeyRecord::kControl, JModifierFlags::kControl) |
           ifSet(KeyRecord::kAlternate, JModifierFlags::kAlternate) |
           ifSet(KeyRecord::kCommand, JModifierFlags::kCommand);
}
