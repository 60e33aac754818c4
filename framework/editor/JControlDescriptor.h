#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/JColour.h"
#include "framework/graphics/Geometry.h"

/// One control of a panel, as a row of a constant table. Each type reads the fields that concern it:
///
///     {.type = JControlDescriptor::Type::kDial, .tag = kGain, .bounds = {10, 10, 40, 40},
///      .image = {"KNOB"}, .frameCount = 61, .startAngle = 30, .endAngle = 330, .centre = {20, 20}}
struct JControlDescriptor {
    enum class Type : uint32_t {
        kPanelPicture = 0,  ///< A picture; in an editor with layers, the background.
        kPicture = 1,
        kAnimPicture = 2,
        kClickButton = 3,  ///< Invisible.
        kAnimClickButton = 4,
        kOnOffButton = 5,
        kDial = 6,
        kRotarySwitch = 7,
        kKnobSlider = 8,
        kAnimSlider = 9,
        kSlideSwitch = 10,
        kToggleSwitch = 11,
        kMultiButtonPart = 12,  ///< The parts that share a tag make one radio group.
        kAsciiFontTextEdit = 13,
        kDrawTextEdit = 14,
        kAnimMatrixMenu = 15,
        kDrawMatrixMenu = 16,
        kExtraPicture = 17,  ///< A picture with a factory of its own, for a panel to replace.
    };

    /// Only a JOldHoverGuiEditor has a popup layer; elsewhere kPopup is kControl.
    enum class Placement : uint32_t { kControl = 0, kMeter = 1, kPopup = 2 };
    /// The way in which the value grows.
    enum class Direction : uint32_t { kRight = 0, kLeft = 1, kDown = 2, kUp = 3 };
    enum class Alignment : uint32_t { kLeft = 0, kCentre = 1, kRight = 2 };
    enum class Editing : uint32_t { kNone = 0, kDrag = 1, kType = 2, kTypeAndDrag = 3 };

    struct Box {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;

        constexpr bool isSet() const { return width != 0 && height != 0; }
        constexpr JRect toRect() const { return JRect::fromSize({x, y}, width, height); }
    };

    struct Image {
        const char* name = nullptr;  ///< Of the resource; null is none.
        JPoint origin;               ///< Where the picture, or the first frame or glyph, lies in it.
    };

    Type type = Type::kPanelPicture;
    int32_t tag = 0;  ///< The parameter, or a meter's channel.
    Placement placement = Placement::kControl;
    Box bounds;   ///< In the parent's coordinates; every other position is relative to its top-left corner.
    Box hitArea;  ///< Unset, all of the control takes the mouse.

    Image image;             ///< The picture, film strip, knob or font.
    int32_t frameCount = 0;  ///< Frames are as high as the control. For a button this also decides how it behaves.
    Image background;
    std::optional<JColour> textColour;        ///< Without it, no text is drawn in a font of the canvas.
    std::optional<JColour> backgroundColour;  ///< Takes the place of the background image.

    // Dials; see JVectorToDegree.
    int32_t startAngle = 0;
    int32_t endAngle = 0;
    JPoint centre;
    bool counterClockwise = false;

    // Sliders
    int32_t knobWidth = 0;
    int32_t knobHeight = 0;
    Direction sliderDirection = Direction::kRight;

    // Toggle switches
    int32_t lowerThreshold = 0;
    int32_t upperThreshold = 0;
    Direction toggleDirection = Direction::kRight;

    int32_t multiButtonValue = 0;  ///< The step that a part of a radio group selects.

    // Text
    int32_t glyphWidth = 0;
    int32_t glyphHeight = 0;  ///< Also chooses the size of a font of the canvas.
    Box textArea;             ///< Unset, the text fills the control.
    Alignment textAlignment = Alignment::kLeft;
    Editing editing = Editing::kNone;
};
