#pragma once

#include <array>
#include <string_view>

#include "framework/core/JColour.h"

/// The response graph's palette. Entries 2i and 2i + 1 are the normal and the bright colour of curve i, for six curves.
inline constexpr std::array<JColour, 18> kGraphColours{{
    // clang-format off
    {255, 255, 255}, {150, 150, 150},
    {154,  90,   0}, {243, 154,   0},
    {163, 139,   0}, {234, 224,   8},
    { 87, 181,  72}, {  0, 255,   0},
    {  0, 122, 123}, {  0, 255, 255},
    {123,  41, 139}, {189,  91, 253},
    {100, 100, 100}, {  0,   0,   0},
    {255, 255, 255}, {150, 150, 150},
    {180,  40,  27}, {231,  31,  21},
    // clang-format on
}};

inline constexpr JColour kGraphZeroLineColour{126, 127, 129};
inline constexpr JColour kGraphGridColourFine{61, 61, 63};
inline constexpr JColour kGraphGridColourMain{120, 120, 120};

/// The capabilities that a VST 2 host may ask a plug-in about. The binding decides which it has.
inline constexpr std::array<std::string_view, 8> kVst2CanDoTable{
    "sendVstEvents",      "sendVstMidiEvent", "receiveVstEvents", "receiveVstMidiEvent",
    "receiveVstTimeInfo", "offline",          "midiProgramNames", "bypass",
};

/// 1 - exp(-0.1): a meter that falls by this share at every idle tick is down to 1/e after ten.
inline constexpr float kEditorMeterFadeStep = 0.09516258f;
