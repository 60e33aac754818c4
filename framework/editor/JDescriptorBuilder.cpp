/*
 * Turns a constant table of records into the controls of a panel. Each record goes through a
 * switch to a virtual factory for its type, and the control that comes back is handed to
 * addDescriptorControl before the next record is read. Most factories call build, which makes the
 * control and then runs the virtual steps that fit its base classes; plain pictures and radio
 * groups take paths of their own. The factories and steps keep no state here: bitmaps come from
 * getBitmap, and radio groups are found again through getControls.
 */
#include "framework/editor/JDescriptorBuilder.h"

#include <algorithm>
#include <concepts>
#include <utility>

#include "framework/core/MakeOrNull.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/JMatrixMenu.h"
#include "framework/gui/controls/JMultiButton.h"
#include "framework/gui/controls/JToggleSwitch.h"
#include "framework/gui/controls/Pictures.h"
#include "framework/gui/controls/Switches.h"
#include "framework/gui/controls/TextEdits.h"

namespace {

using Record = JControlDescriptor;
using OwnedControl = std::unique_ptr<JControl>;

// Joins an axis flag with a sense flag. The default takes kUp, and with it a value outside the
// enum.
JOrientation orientationOf(Record::Direction direction) {
    using enum JOrientation;
    switch (direction) {
        case Record::Direction::kRight: return kHorizontal | kNormal;
        case Record::Direction::kLeft: return kHorizontal | kInverted;
        case Record::Direction::kDown: return kVertical | kNormal;
        default: return kVertical | kInverted;
    }
}

// A record chooses the horizontal alignment only, so each case adds vertical centring.
JTextAlignment alignmentOf(Record::Alignment alignment) {
    using enum JTextAlignment;
    switch (alignment) {
        case Record::Alignment::kLeft: return kLeft | kVerticalCentre;
        case Record::Alignment::kCentre: return kCentre | kVerticalCentre;
        default: return kRight | kVerticalCentre;
    }
}

JEditMode editModeOf(Record::Editing editing) {
    switch (editing) {
        case Record::Editing::kDrag: return JEditMode::kDrag;
        case Record::Editing::kType: return JEditMode::kType;
        case Record::Editing::kTypeAndDrag: return JEditMode::kTypeAndDrag;
        default: return JEditMode::kNone;
    }
}

// Counts the least heights that the glyph falls short of, so a higher class means a smaller font.
// A height of 13 is below 18 and 14 but not below 12 or 10, which gives class 2; 18 or more gives
// 0, and an unset height of 0 gives 4.
int32_t sizeClassOf(int32_t glyphHeight) {
    constexpr int32_t kLeastHeights[] = {18, 14, 12, 10};  // Of each class but the smallest.
    return static_cast<int32_t>(
        std::ranges::count_if(kLeastHeights, [&](int32_t least) { return glyphHeight < least; }));
}

// The first match wins. The cast comes before the tag test because a control of another kind may
// carry the same tag. The answer is borrowed from the collection.
JMultiButton* findRadioGroup(const JTemplatePaneCollection<JControl>& controls, int32_t tag) {
    for (JControl* control : controls) {
        auto* group = dynamic_cast<JMultiButton*>(control);
        if (group && group->getTag() == tag) return group;
    }
    return nullptr;
}

}  // namespace

void JDescriptorBuilder::buildFromDescriptors(std::span<const JControlDescriptor> table) {
    // Each control has to be added before the next record is read: a later part of a radio group
    // finds its group only once the group is in getControls. A null control is passed on too, and
    // addDescriptorControl ignores it.
    for (const Record& record : table) addDescriptorControl(record, createControlFromDescriptor(record));
}

OwnedControl JDescriptorBuilder::createControlFromDescriptor(const Record& record) {
    using enum Record::Type;
    switch (record.type) {
        case kPanelPicture: return createPictureFromDescriptor0(record);
        case kPicture: return createPictureFromDescriptor1(record);
        case kAnimPicture: return createAnimPictureFromDescriptor(record);
        case kClickButton: return createClickButtonFromDescriptor(record);
        case kAnimClickButton: return createAnimClickButtonFromDescriptor(record);
        case kOnOffButton: return createOnOffButtonFromDescriptor(record);
        case kDial: return createDialFromDescriptor(record);
        case kRotarySwitch: return createRotarySwitchFromDescriptor(record);
        case kKnobSlider: return createKnobSliderFromDescriptor(record);
        case kAnimSlider: return createAnimSliderFromDescriptor(record);
        case kSlideSwitch: return createSlideSwitchFromDescriptor(record);
        case kToggleSwitch: return createToggleSwitchFromDescriptor(record);
        case kMultiButtonPart: return createMultiButtonFromDescriptor(record);
        case kAsciiFontTextEdit: return createAsciiFontTextEditFromDescriptor(record);
        case kDrawTextEdit: return createDrawTextEditFromDescriptor(record);
        case kAnimMatrixMenu: return createAnimMatrixMenuFromDescriptor(record);
        case kDrawMatrixMenu: return createDrawMatrixMenuFromDescriptor(record);
        case kExtraPicture: return createPictureFromDescriptor17(record);
    }
    // Reached only by a type value outside the enum. The record then adds nothing, and the table
    // goes on with the next one.
    return nullptr;
}

// Factories

/// Makes the control and applies each step for which it has the part.
template <typename Class>
std::unique_ptr<Class> JDescriptorBuilder::build(const Record& record) {
    // Every step below is virtual, so a replaced step takes effect for each type built here. The
    // order of the calls matters where two of them write to the same part.
    auto control = makeOrNull<Class>(this, record.bounds.toRect(), record.tag);
    if (!control) return nullptr;
    // The tests are made at compile time, since a step cannot be called for a class that lacks its
    // part. A class derived from JPicture skips the common step, so the hitArea of its record is
    // not used.
    if constexpr (!std::derived_from<Class, JPicture>) applyCommonFromDescriptor(record, *control);
    if constexpr (std::derived_from<Class, JDrawAnim>) applyFilmStrip(record, *control);
    if constexpr (std::derived_from<Class, JDrawKnob>) applyKnobImage(record, *control);
    if constexpr (std::derived_from<Class, JDrawAsciiFont>) applyAsciiFont(record, *control);
    if constexpr (std::derived_from<Class, JDrawBack>) applyBackgroundImage(record, *control);
    if constexpr (std::derived_from<Class, JDrawText>) applyTextStyle(record, *control);
    // Comes after the background image, so that a colour given in the same record is set last.
    if constexpr (std::derived_from<Class, JDrawBack>) applyBackgroundColour(record, *control);
    if constexpr (std::derived_from<Class, JDial>) applyDialGeometry(record, *control);
    if constexpr (std::derived_from<Class, JSlider>) applySliderGeometry(record, *control);
    if constexpr (std::derived_from<Class, JToggleSwitch>) applyToggleGeometry(record, *control);
    if constexpr (std::derived_from<Class, JTextEdit>) applyTextEditGeometry(record, *control);
    return control;
}

/// Apart from the others, because its background is its main image.
OwnedControl JDescriptorBuilder::buildPicture(const Record& record) {
    auto picture = makeOrNull<JBitmapPicture>(this, record.bounds.toRect(), record.tag);
    // Only the image is applied: a picture's record may hold a background, a background colour or
    // a hit area, but none of them is read here.
    if (picture) applyPictureImage(record, *picture);
    return picture;
}

// These three build alike but stay separate virtual methods, so a panel can replace one kind of
// picture and leave the others.
OwnedControl JDescriptorBuilder::createPictureFromDescriptor0(const Record& record) { return buildPicture(record); }
OwnedControl JDescriptorBuilder::createPictureFromDescriptor1(const Record& record) { return buildPicture(record); }
OwnedControl JDescriptorBuilder::createPictureFromDescriptor17(const Record& record) { return buildPicture(record); }

OwnedControl JDescriptorBuilder::createAnimPictureFromDescriptor(const Record& record) {
    return build<JAnimPicture>(record);
}

OwnedControl JDescriptorBuilder::createClickButtonFromDescriptor(const Record& record) {
    auto button = build<JClickButton>(record);
    if (button) button->setButtonFlags(JClickFlags::kOnPress);
    return button;
}

// A button's frame mode n is the one made for a strip of n frames.

OwnedControl JDescriptorBuilder::createAnimClickButtonFromDescriptor(const Record& record) {
    auto button = build<JAnimClickButton>(record);
    if (!button) return nullptr;
    button->setButtonFlags(JClickFlags::kOnPress);
    // Any count other than 1 selects mode 2, an unset 0 included.
    button->setEnabledFrameMode(record.frameCount == 1 ? 1 : 2);
    return button;
}

OwnedControl JDescriptorBuilder::createOnOffButtonFromDescriptor(const Record& record) {
    constexpr int32_t kMostFrames = 4;
    // A count of 0 or less becomes 4, and so does 7; 1 to 4 stay as they are. This limits the
    // frame mode only, for applyFilmStrip passes on the record's own count.
    const int32_t frames = record.frameCount > 0 ? std::min(record.frameCount, kMostFrames) : kMostFrames;
    const bool canLookPressed = frames > 2;

    auto button = build<JAnimOnOffButton>(record);
    if (!button) return nullptr;
    // Three or four frames give a latching button, one or two a button that is on while pressed.
    // An unset count has become 4 by now and so latches.
    button->setButtonFlags(canLookPressed ? JToggleFlags::kLatching : JToggleFlags::kWhilePressed);
    button->setEnabledFrameMode(frames);
    return button;
}

OwnedControl JDescriptorBuilder::createDialFromDescriptor(const Record& record) { return build<JAnimDial>(record); }
OwnedControl JDescriptorBuilder::createRotarySwitchFromDescriptor(const Record& record) {
    return build<JAnimRotarySwitch>(record);
}
OwnedControl JDescriptorBuilder::createKnobSliderFromDescriptor(const Record& record) {
    return build<JKnobSlider>(record);
}
OwnedControl JDescriptorBuilder::createAnimSliderFromDescriptor(const Record& record) {
    return build<JAnimSlider>(record);
}
OwnedControl JDescriptorBuilder::createSlideSwitchFromDescriptor(const Record& record) {
    return build<JAnimSlideSwitch>(record);
}
OwnedControl JDescriptorBuilder::createToggleSwitchFromDescriptor(const Record& record) {
    return build<JAnimToggleSwitch>(record);
}

OwnedControl JDescriptorBuilder::createMultiButtonFromDescriptor(const Record& record) {
    // Stays null when the group exists already, and returning it then tells the caller that there
    // is nothing to add. Otherwise it owns the new group, while group merely borrows it.
    std::unique_ptr<JMultiButton> newGroup;
    JMultiButton* group = findRadioGroup(getControls(), record.tag);
    if (!group) {
        newGroup = makeOrNull<JMultiButton>(this, record.tag);
        group = newGroup.get();
    }
    // The part comes straight from build, so a panel that replaces the factory for on/off buttons
    // does not change the parts of a group. A new group receives its first part before it is added
    // to the panel.
    if (group) group->addChild(record.multiButtonValue, build<JAnimOnOffButton>(record));
    return newGroup;
}

OwnedControl JDescriptorBuilder::createAsciiFontTextEditFromDescriptor(const Record& record) {
    return build<JAsciiFontTextEdit>(record);
}
OwnedControl JDescriptorBuilder::createDrawTextEditFromDescriptor(const Record& record) {
    return build<JDrawTextEdit>(record);
}
OwnedControl JDescriptorBuilder::createAnimMatrixMenuFromDescriptor(const Record& record) {
    return build<JAnimMatrixMenu>(record);
}
OwnedControl JDescriptorBuilder::createDrawMatrixMenuFromDescriptor(const Record& record) {
    return build<JDrawMatrixMenu>(record);
}

// Steps

void JDescriptorBuilder::applyCommonFromDescriptor(const Record& record, JControl& control) {
    // A hit area with a width or height of 0 counts as unset, and the control keeps the one it was
    // made with.
    if (record.hitArea.isSet()) control.setHitRect(record.hitArea.toRect());
}

void JDescriptorBuilder::applyPictureImage(const Record& record, JDrawBack& part) {
    const auto& [name, origin] = record.image;
    // The null test comes first because null stands for no image, and getBitmap needs a name to
    // look up. The part borrows the bitmap.
    if (name) part.setEnabledBitmap(getBitmap(name), origin);
}

void JDescriptorBuilder::applyFilmStrip(const Record& record, JDrawAnim& part) {
    const auto& [name, origin] = record.image;
    // The control's height serves as the frame height: bounds of 40 by 40 with a frameCount of 61
    // pass on 61 frames, each 40 high.
    if (name) part.setEnabledStrip(getBitmap(name), record.frameCount, record.bounds.height, origin);
}

void JDescriptorBuilder::applyKnobImage(const Record& record, JDrawKnob& part) {
    const auto& [name, origin] = record.image;
    if (name) part.setEnabledKnob(getBitmap(name), origin);
}

void JDescriptorBuilder::applyAsciiFont(const Record& record, JDrawAsciiFont& part) {
    const auto& [name, origin] = record.image;
    if (!name) return;
    part.setEnabledFont(getBitmap(name), record.glyphWidth, record.glyphHeight, alignmentOf(record.textAlignment),
                        origin);
}

void JDescriptorBuilder::applyBackgroundImage(const Record& record, JDrawBack& part) {
    const auto& [name, origin] = record.background;
    if (name) part.setEnabledBitmap(getBitmap(name), origin);
}

void JDescriptorBuilder::applyTextStyle(const Record& record, JDrawText& part) {
    // Without a colour the whole style is skipped, so the record's alignment and glyph height have
    // no effect on this part either.
    if (!record.textColour) return;
    part.setEnabledTextStyle(*record.textColour, alignmentOf(record.textAlignment), sizeClassOf(record.glyphHeight),
                             JFontStyle::kPlain);
}

void JDescriptorBuilder::applyBackgroundColour(const Record& record, JDrawBack& part) {
    // Tests whether a colour is present, not what it is, so black counts as set.
    if (record.backgroundColour) part.setEnabledColour(*record.backgroundColour);
}

void JDescriptorBuilder::applyDialGeometry(const Record& record, JDial& dial) {
    // Passed on without a test: a record that leaves the angles out gives the dial a range from 0
    // to 0.
    dial.setAngleRange(record.startAngle, record.endAngle);
    dial.setCentre(record.centre);
    dial.setDirectionFlags(record.counterClockwise ? JDialDirection::kCounterClockwise : JDialDirection::kClockwise);
}

void JDescriptorBuilder::applySliderGeometry(const Record& record, JSlider& slider) {
    // The rectangle starts at 0, 0, so its right and bottom edges equal the knob's width and
    // height.
    slider.setKnobRect({0, 0, record.knobWidth, record.knobHeight});
    slider.setOrientation(orientationOf(record.sliderDirection));
}

void JDescriptorBuilder::applyToggleGeometry(const Record& record, JToggleSwitch& toggle) {
    // Both thresholds go through as they stand, with no check of their order.
    toggle.setThresholds(record.lowerThreshold, record.upperThreshold);
    toggle.setOrientation(orientationOf(record.toggleDirection));
}

void JDescriptorBuilder::applyTextEditGeometry(const Record& record, JTextEdit& edit) {
    // The mode is set even when the record leaves it out, which makes it kNone; the text area is
    // set only if it has a size.
    edit.setEditMode(editModeOf(record.editing));
    if (record.textArea.isSet()) edit.setTextRect(record.textArea.toRect());
}
