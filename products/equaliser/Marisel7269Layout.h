/*
 * Describes the equaliser's panel as constant tables: which image shows each parameter, where it
 * stands, and how typed text is read. The switch, knob and read-out tables are joined in
 * `kPanelLayout`, which the editor hands to its base class, while the faceplate, graph and label
 * constants are used by the editor directly. Rows of different tables belong together through
 * their `Param` value, so a control and its read-out have to name the same one.
 */
#pragma once

#include "products/common/panel/PanelLayout.h"
#include "products/common/panel/ParsingAnalyzer.h"
#include "products/equaliser/Parameters.h"

namespace equaliser {

using JTextGainAnalyzerReal = ParsingAnalyzer<parseEqGainText>;
using JTextQfctAnalyzerReal = ParsingAnalyzer<parseEqQText>;
using JTextFreqLfAnalyzerReal = ParsingAnalyzer<parseEqLfFreqText>;
using JTextFreqLmfAnalyzerReal = ParsingAnalyzer<parseEqLmfFreqText>;
using JTextFreqMfAnalyzerReal = ParsingAnalyzer<parseEqMfFreqText>;
using JTextFreqHmfAnalyzerReal = ParsingAnalyzer<parseEqHmfFreqText>;
using JTextFreqHfAnalyzerReal = ParsingAnalyzer<parseEqHfFreqText>;

inline constexpr JPoint kPanelSize{640, 399};
// Takes its size from `kPanelSize`, so panel and background cannot drift apart.
inline constexpr PanelImage kFaceplate{"marisel_7269_textbox_back.png", kPanelSize.x, kPanelSize.y};

// Kept apart from the other controls, whose tags are parameter indices.
inline constexpr int32_t kGraphTag = 1000;
inline constexpr JRect kGraphRect{4, 11, 645, 228};
inline constexpr JRect kCurveRect{24, 12, 627, 205};
inline constexpr JRect kBandLabelTextRect{0, 0, 18, 11};
// The numbers are the width, the height of one frame and the count of frames: twelve handles of 5
// by 5 pixels. The editor passes on just the width and the frame height.
inline constexpr PanelImage kHandles{"Pointer.png", 5, 5, 12};
// Five labels of 18 by 9 pixels; here the editor passes on the count as well.
inline constexpr PanelImage kHzLabels{"marisel_7269_graph_text_Hz.png", 18, 9, 5};
inline constexpr PanelImage kDbLabels{"marisel_7269_graph_text_dB.png", 18, 9, 5};

// All four knob images share `kKnobFrames`, so a new bitmap needs that same number of frames. The
// blue knob is 32 pixels wide, the others 42.
inline constexpr PanelImage kBlueKnob{"marisel_7269_knb_blue.png", 32, 32, kKnobFrames};
inline constexpr PanelImage kRedKnob{"marisel_7269_knb_red.png", 42, 42, kKnobFrames};
inline constexpr PanelImage kSilverKnob{"marisel_7269_knb_silver.png", 42, 42, kKnobFrames};
inline constexpr PanelImage kCoolSilverKnob{"marisel_7269_knb_silver2.png", 42, 42, kKnobFrames};
// Measured from the knob's own corner: the negative start carries the sensitive area past the left
// and top edges of the small image. The larger knobs are given no such rectangle.
inline constexpr JRect kBlueKnobHitRect{-10, -15, 40, 50};

inline constexpr PanelImage kSwitchBox{"textbox_psw.png", 23, 15};
inline constexpr PanelImage kTrimBox{"textbox_trim.png", 54, 15};
inline constexpr PanelImage kGainBox{"textbox_gain.png", 54, 15};
inline constexpr PanelImage kFreqBox{"textbox_frq.png", 54, 15};
// This box and the next are 52 pixels wide, two fewer than `kFreqBox`, so the three cannot simply
// be exchanged.
inline constexpr PanelImage kHmfFreqBox{"textbox_hmf_frq.png", 52, 15};
inline constexpr PanelImage kHfFreqBox{"textbox_hf_frq.png", 52, 15};
inline constexpr PanelImage kQBox{"textbox_q.png", 30, 15};

// clang-format off
inline constexpr SwitchRow kSwitches[] = {
    {Param::kAllBypass, {"marisel_7269_AllBypass.png", 34, 32, kSwitchFrames}, { 39, 254}},
    {Param::kLmfIn,     {"marisel_7269_LMF_in.png",    34, 32, kSwitchFrames}, {208, 254}},
    {Param::kMfIn,      {"marisel_7269_MF_in.png",     34, 32, kSwitchFrames}, {322, 329}},
    {Param::kHmfIn,     {"marisel_7269_HMF_in.png",    34, 32, kSwitchFrames}, {435, 254}},
    {Param::kLfHfIn,    {"marisel_7269_LF_HF_in.png",  34, 32, kSwitchFrames}, {569, 329}},
};

// Each row gives the parameter, the image, the position and, for the blue knobs, the wider hit
// area. LF and HF have no Q row.
inline constexpr KnobRow kKnobs[] = {
    {Param::kTrim,         kRedKnob,        { 59, 320}},
    {Param::kLfFrequency,  kBlueKnob,       { 98, 252}, kBlueKnobHitRect},
    {Param::kLfGain,       kSilverKnob,     {130, 320}},
    {Param::kLmfQ,         kBlueKnob,       {172, 252}, kBlueKnobHitRect},
    {Param::kLmfFrequency, kBlueKnob,       {246, 252}, kBlueKnobHitRect},
    {Param::kLmfGain,      kSilverKnob,     {204, 320}},
    {Param::kMfGain,       kSilverKnob,     {318, 244}},
    {Param::kMfQ,          kBlueKnob,       {286, 325}, kBlueKnobHitRect},
    {Param::kMfFrequency,  kBlueKnob,       {360, 325}, kBlueKnobHitRect},
    {Param::kHmfQ,         kBlueKnob,       {399, 252}, kBlueKnobHitRect},
    {Param::kHmfFrequency, kBlueKnob,       {474, 252}, kBlueKnobHitRect},
    {Param::kHmfGain,      kCoolSilverKnob, {432, 320}},
    {Param::kHfFrequency,  kBlueKnob,       {548, 252}, kBlueKnobHitRect},
    {Param::kHfGain,       kCoolSilverKnob, {510, 320}},
};

// A box is placed by hand under its control, so moving one means moving the other. The LF gain
// knob starts at x = 130 and is 42 wide, which puts its centre at 151; its box starts at 123 and
// is 54 wide, with its centre at 150. Switch rows name no analyzer. Trim shares one with the
// gains, and the Q rows share another, but each frequency row needs the parser of its own band.
inline constexpr ReadoutRow kReadouts[] = {
    // parameter           box          at          text   analyzer
    {Param::kAllBypass,    kSwitchBox,  { 21, 261}, 0, 20},
    {Param::kTrim,         kTrimBox,    { 53, 376}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kLfFrequency,  kFreqBox,    { 87, 301}, 6, 46, JTextFreqLfAnalyzerReal::make},
    {Param::kLfGain,       kGainBox,    {123, 376}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kLmfQ,         kQBox,       {173, 301}, 3, 25, JTextQfctAnalyzerReal::make},
    {Param::kLmfIn,        kSwitchBox,  {213, 281}, 0, 20},
    {Param::kLmfFrequency, kFreqBox,    {235, 301}, 6, 46, JTextFreqLmfAnalyzerReal::make},
    {Param::kLmfGain,      kGainBox,    {197, 376}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kMfGain,       kGainBox,    {312, 301}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kMfQ,          kQBox,       {287, 376}, 3, 25, JTextQfctAnalyzerReal::make},
    {Param::kMfIn,         kSwitchBox,  {327, 378}, 0, 20},
    {Param::kMfFrequency,  kFreqBox,    {352, 376}, 6, 46, JTextFreqMfAnalyzerReal::make},
    {Param::kHmfQ,         kQBox,       {400, 301}, 3, 25, JTextQfctAnalyzerReal::make},
    {Param::kHmfIn,        kSwitchBox,  {441, 281}, 0, 20},
    {Param::kHmfFrequency, kHmfFreqBox, {464, 301}, 6, 46, JTextFreqHmfAnalyzerReal::make},
    {Param::kHmfGain,      kGainBox,    {426, 376}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kHfFrequency,  kHfFreqBox,  {538, 301}, 6, 46, JTextFreqHfAnalyzerReal::make},
    {Param::kHfGain,       kGainBox,    {504, 376}, 2, 50, JTextGainAnalyzerReal::make},
    {Param::kLfHfIn,       kSwitchBox,  {574, 378}, 0, 20},
};
// clang-format on

inline constexpr PanelLayout kPanelLayout{kPanelSize, kSwitches, kKnobs, kReadouts};

}  // namespace equaliser
