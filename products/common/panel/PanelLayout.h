#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/graphics/Geometry.h"
#include "framework/gui/controls/JTextAnalyzer.h"

// The rows that a panel is built from. Places are panel pixels. resources/artwork prints scales and names around the
// same places, so moving a control means drawing the background again.

/// An image resource: `frames` pictures of one size, the first on top.
struct PanelImage {
    const char* name = nullptr;
    int32_t width = 0;
    int32_t frameHeight = 0;
    int32_t frames = 1;

    /// One frame, with its top-left corner there.
    constexpr JRect placedAt(JPoint corner) const { return JRect::fromSize(corner, width, frameHeight); }
};

inline constexpr int32_t kSwitchFrames = 2;
inline constexpr int32_t kKnobFrames = 101;

inline constexpr char kReadoutCharacters[] = "0123456789 .,=/-+mk:HzdBsecLIMTFON";
inline constexpr PanelImage kReadoutFont{"textbox_font.png", 6, 11, sizeof kReadoutCharacters - 1};

struct SwitchRow {
    int32_t parameter = 0;
    PanelImage strip;
    JPoint at;
};

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields are in the order in which a row reads
struct KnobRow {
    int32_t parameter = 0;
    PanelImage strip;
    JPoint at;
    /// Where it takes the mouse, from its own corner: wide enough to include its scale.
    JRect hitRect = {-10, -15, 50, 55};
    int32_t pixelsPerStep = 3;
};

/// The box that pops up beside the knob of the same parameter.
struct ReadoutRow {
    int32_t parameter = 0;
    PanelImage box;
    JPoint at;
    /// From the box's left edge; the text keeps to the right of this span.
    int32_t textLeft = 0;
    int32_t textWidth = 0;
    std::unique_ptr<JTextAnalyzer> (*makeAnalyzer)() = nullptr;
};

/// Later rows lie over earlier ones.
struct PanelLayout {
    JPoint size;
    std::span<const SwitchRow> switches;
    std::span<const KnobRow> knobs;
    std::span<const ReadoutRow> readouts;
};
