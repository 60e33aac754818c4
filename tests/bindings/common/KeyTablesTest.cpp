/*
 * Checks the translation of a host's key records into the framework's codes, characters and
 * modifier bits. The tables are written out again here as bare numbers, so a renumbered enumerator
 * on either side shows up as a failure. The tests sweep well past the listed keys to pin down what
 * unlisted input gives.
 */
#include <map>

#include <gtest/gtest.h>

#include "bindings/common/editor/KeyTables.h"

namespace {

FrameKit::KeyRecord record(int32_t character, int virtualKey, int modifiers = 0) {
    return {character, static_cast<FrameKit::VirtualKey>(virtualKey), static_cast<uint8_t>(modifiers)};
}

int codeOf(int32_t character, int virtualKey) {
    return static_cast<int>(translateKeyCode(record(character, virtualKey)));
}

// In plain numbers, as hosts and controls know them.
TEST(KeyTables, TranslateEveryVirtualKey) {
    // Looked up with `[]` below, so a key that is not listed is expected to give code 0.
    std::map<int, int> codes = {{1, 1},   {2, 14},  {3, 2},   {4, 12},  {6, 6},   {7, 13},  {9, 4},  {10, 8}, {11, 15},
                                {12, 16}, {13, 17}, {14, 18}, {15, 11}, {16, 10}, {19, 5},  {21, 9}, {22, 3}, {23, 7},
                                {34, 32}, {35, 30}, {36, 35}, {37, 31}, {38, 34}, {39, 33}, {57, 29}};
    std::map<int, int> characters = {{1, 8},    {2, 9},    {4, 13},   {6, 27},   {7, 32},   {19, 3},   {22, 127},
                                     {34, '*'}, {35, '+'}, {36, ','}, {37, '-'}, {38, '.'}, {39, '/'}, {57, '='}};
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 5 is key 29, with code 24 and character '5'.
        codes[24 + digit] = 19 + digit;
        characters[24 + digit] = '0' + digit;
    }
    for (int function = 0; function < 12; ++function) codes[40 + function] = 36 + function;

    for (int key = 0; key < 256; ++key) {
        EXPECT_EQ(codeOf('x', key), codes[key]) << key;
        // Bits above the low byte must be dropped: 0x178 comes back as 'x' unless the key has a
        // character of its own.
        EXPECT_EQ(translateKeyCharacter(record(0x100 + 'x', key)), characters.contains(key) ? characters[key] : 'x')
            << key;
    }
}

TEST(KeyTables, OnlyAControlCharacterOverridesTheVirtualKey) {
    // Key 11 alone gives 15, which therefore must remain for characters outside this list.
    const std::map<int, int> codes = {{3, 5}, {8, 1}, {9, 14}, {13, 12}, {27, 6}, {32, 13}, {127, 3}};
    for (int character = -256; character < 512; ++character) {
        EXPECT_EQ(codeOf(character, 11), codes.contains(character) ? codes.at(character) : 15) << character;
    }
}

TEST(KeyTables, RenumberTheModifiers) {
    // Bits translate one by one: 9 is 1 | 8 and becomes 1 | 2. Unlisted bits vanish.
    for (const auto& [host, framework] : {std::pair{1, 1}, {8, 2}, {2, 4}, {4, 8}, {9, 3}, {0xF0, 0}}) {
        EXPECT_EQ(static_cast<int>(translateKeyModifiers(record(0, 0, host))), framework) << host;
    }
}

}  // namespace
