/*
 * Lays out the compressor's panel as constant data: where the images sit, and which parameter each
 * switch, knob and read-out belongs to. The parsers from Parameters.h become analyzer types, whose
 * `make` goes into the read-out rows that take typed text. kPanelLayout gathers the size and the
 * three tables, while the faceplates and the meters stay outside it as constants of their own.
 */
#pragma once

#include "products/common/panel/PanelLayout.h"
#include "products/common/panel/ParsingAnalyzer.h"
#include "products/compressor/Parameters.h"

namespace compressor {

using JTextThresholdAnalyzerReal = ParsingAnalyzer<parseCompThresholdText>;
using JTextRatioAnalyzerReal = ParsingAnalyzer<parseCompRatioText>;
using JTextAttackAnalyzerReal = ParsingAnalyzer<parseCompAttackText>;
using JTextReleaseAnalyzerReal = ParsingAnalyzer<parseCompReleaseText>;
using JTextGainAnalyzerReal = ParsingAnalyzer<parseCompGainText>;

inline constexpr JPoint kPanelSize{530, 166};
// Both faceplates take their size from kPanelSize, so a new panel size needs both images redrawn
// to match.
inline constexpr PanelImage kStereoFaceplate{"marisel_7281_bak.png", kPanelSize.x, kPanelSize.y};
inline constexpr PanelImage kMonoFaceplate{"marisel_7281_mono_bak.png", kPanelSize.x, kPanelSize.y};

inline constexpr PanelImage kBlueKnob{"marisel_7281_knb_blue.png", 46, 46, kKnobFrames};
inline constexpr PanelImage kSilverKnob{"marisel_7281_knb_silver.png", 44, 44, kKnobFrames};
inline constexpr PanelImage kRedKnob{"marisel_7281_knb_red.png", 46, 46, kKnobFrames};

// Nine frames show from none to eight LEDs lit. The reduction meter answers lit / 8, which is
// multiplied by the frame count: 3 lit give 0.375 * 9 = 3.375, so frame 3. Another number of
// frames has to go with another number of thresholds in Meters.cpp.
inline constexpr PanelImage kInputLeds{"marisel_7281_luv_A.png", 137, 12, 9};
inline constexpr PanelImage kReductionLeds{"marisel_7281_luv_G.png", 138, 12, 9};
inline constexpr JPoint kMonoMeterAt{127, 39};
// The strips are 12 high, so 34 and 46 put the right channel directly under the left.
inline constexpr JPoint kLeftMeterAt{135, 34};
inline constexpr JPoint kRightMeterAt{135, 46};
inline constexpr JPoint kReductionMeterAt{320, 39};

// clang-format off
inline constexpr SwitchRow kSwitches[] = {
    {Param::kIn,       {"marisel_7281_sw_in.png", 37, 40, kSwitchFrames}, { 82, 25}},
    {Param::kFeedback, {"marisel_7281_sw_fb.png", 37, 40, kSwitchFrames}, {278, 25}},
};

inline constexpr KnobRow kKnobs[] = {
    {.parameter = Param::kThreshold, .strip = kBlueKnob,   .at = { 77, 83}, .pixelsPerStep = 2},
    {.parameter = Param::kRatio,     .strip = kSilverKnob, .at = {159, 84}, .pixelsPerStep = 8},
    {.parameter = Param::kAttack,    .strip = kSilverKnob, .at = {243, 84}, .pixelsPerStep = 13},
    {.parameter = Param::kRelease,   .strip = kSilverKnob, .at = {327, 84}, .pixelsPerStep = 13},
    {.parameter = Param::kGain,      .strip = kRedKnob,    .at = {410, 83}, .pixelsPerStep = 3},
};

// Each row names its parameter, so the order need not follow Param. The two switches have no
// analyzer.
inline constexpr ReadoutRow kReadouts[] = {
    // parameter        box                                at         text   analyzer
    {Param::kIn,        {"textbox_in_psw.png",    23, 15}, { 65, 38}, 0, 20},
    {Param::kThreshold, {"textbox_threshold.png", 54, 15}, { 73, 57}, 6, 46, JTextThresholdAnalyzerReal::make},
    {Param::kRatio,     {"textbox_ratio.png",     54, 15}, {156, 58}, 3, 46, JTextRatioAnalyzerReal::make},
    {Param::kAttack,    {"textbox_attack.png",    44, 15}, {243, 58}, 5, 36, JTextAttackAnalyzerReal::make},
    {Param::kRelease,   {"textbox_release.png",   52, 15}, {323, 58}, 4, 46, JTextReleaseAnalyzerReal::make},
    {Param::kGain,      {"textbox_gain.png",      47, 14}, {409, 51}, 4, 41, JTextGainAnalyzerReal::make},
    {Param::kFeedback,  {"textbox_fb_psw.png",    23, 15}, {264, 38}, 0, 20},
};
// clang-format on

inline constexpr PanelLayout kPanelLayout{kPanelSize, kSwitches, kKnobs, kReadouts};

}  // namespace compressor
