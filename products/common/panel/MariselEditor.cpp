/*
 * Builds a panel from its layout tables and keeps the highlights in step with values and mouse.
 * Opening clears what an earlier one left and then lets the base class open with highlights
 * suspended. The faceplate comes first, then the knobs, then the read-outs, which look up their
 * knobs by parameter. Afterwards, values that come through setControlsValue light their control,
 * while those that come through receiveValue put it out.
 */
#include "products/common/panel/MariselEditor.h"

#include <algorithm>
#include <utility>

#include "framework/gui/JMultiTextView.h"
#include "framework/gui/controls/HighlightControls.h"
#include "framework/gui/controls/JPluginFontTextEditControl.h"
#include "framework/gui/controls/JTalvekAnimDial.h"
#include "products/common/panel/AdjustDialImage.h"

namespace {

constexpr int32_t kAllControls = JHighlightManagerDummy::kAllControls;

/// A frame for each visual state. A strip of two thus shows "on" from the press until the switch is off again.
constexpr int32_t kSwitchFrameMode = 4;

// Degrees, clockwise from straight down.
constexpr int32_t kKnobStartAngle = 30;
// The sweep is 300 degrees. Its middle, 180, points straight up, and the gap of 60 degrees is
// centred at the bottom.
constexpr int32_t kKnobEndAngle = 330;

constexpr int32_t kReadoutTextTop = 2;

// The smallest rectangle around both, including any gap between them: {0, 0, 10, 10} and {20, 5,
// 30, 15} give {0, 0, 30, 15}.
constexpr JRect enclosing(const JRect& a, const JRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The knob takes the mouse for its read-out too, which thus stays up under the pointer and opens at a double click.
void tie(JCustomTalvekAnimDial& knob, JPane& readout) {
    knob.setDeadRectFrom(&readout);
    // The two are joined in panel pixels, but setHitRect counts from the knob's own corner. For a
    // knob at x = 100, a right edge at 180 thus becomes 80.
    knob.setHitRect(enclosing(knob.getHitRect(), readout.getRect()).movedBy(-knob.getPosition()));
    knob.setLinkedTextEdit(&readout);
}

}  // namespace

MariselEditor::MariselEditor(JEditorWrapper* wrapper, const PanelLayout& tables)
    : JOldHoverGuiEditor(wrapper), layout(tables) {
    JOldGuiEditor::setSize(layout.size.x, layout.size.y);
}

void MariselEditor::open(JPoint origin) {
    // Without this, a second call would tear down the panel in use.
    if (isOpen()) return;
    // An opening that ran out of memory half way has left its panes in the lists.
    MariselEditor::destroyGui();
    // Values that arrive while the controls are being built are no news to the user, so they
    // should light nothing.
    highlights.setHighlightSuspended(true);
    JOldHoverGuiEditor::open(origin);
    highlights.setHighlightSuspended(false);
}

void MariselEditor::destroyGui() {
    highlights.clearHighlights();
    // The lists hold plain pointers to controls that were handed over to the views. They must be
    // emptied before the read-outs' view goes, and before a rebuild searches them by tag.
    readouts.removeAll(false);
    knobs.removeAll(false);
    removeView(readoutView.get(), true);
}

void MariselEditor::createFaceplate(const PanelImage& image) {
    // Keeps the pointer and not the characters, so the name must last as long as the panel uses
    // it. getFaceplate() looks the bitmap up by it.
    faceplateName = image.name;
    createBackground(faceplateName);
}

void MariselEditor::createSwitches() {
    for (const SwitchRow& row : layout.switches) createSwitch(row);
}

void MariselEditor::createKnobs() {
    for (const KnobRow& row : layout.knobs) createKnob(row, std::make_unique<AdjustDialImage>(row.parameter));
}

void MariselEditor::createTextBoxes() {
    for (const ReadoutRow& row : layout.readouts) createTextBox(row);
}

JHLAnimOnOffButton* MariselEditor::createSwitch(const SwitchRow& row) {
    const PanelImage& strip = row.strip;
    auto button =
        createHLAnimOnOffButton(this, strip.placedAt(row.at), row.parameter, getBitmap(strip.name), strip.frames,
                                strip.frameHeight, {}, kSwitchFrameMode, JToggleFlags::kLatching);
    // The offset is the switch's own place, so that it repaints the part of the faceplate that
    // lies beneath it.
    button->setEnabledBitmap(getFaceplate(), row.at);
    button->setLinkedTextEdit(readouts.findByTag(row.parameter));
    return addControlToBackground(std::move(button));
}

JCustomTalvekAnimDial* MariselEditor::createKnob(const KnobRow& row, std::unique_ptr<CAdjustImage> /*adjuster*/) {
    const PanelImage& strip = row.strip;
    JCustomTalvekAnimDial* knob = addControlToBackground(createCustomTalvekAnimDial(
        this, strip.placedAt(row.at), row.parameter, getBitmap(strip.name), strip.frames, strip.frameHeight, {},
        JDialDirection::kClockwise, kKnobStartAngle, kKnobEndAngle, {strip.width / 2, strip.frameHeight / 2}));
    knob->setEnabledBitmap(getFaceplate(), row.at);
    // Must be set before the read-out is made, since tie() starts from this rectangle and widens
    // it.
    knob->setHitRect(row.hitRect);
    knob->setPixelsPerStep(row.pixelsPerStep);
    // createTextBox() finds the knob here by its parameter.
    knobs.add(knob);
    return knob;
}

JPluginFontTextEditControl* MariselEditor::createTextBox(const ReadoutRow& row) {
    // Asks the table and not the controls built so far, so the answer does not depend on the order
    // of building.
    if (std::ranges::count(layout.switches, row.parameter, &SwitchRow::parameter) > 0) return nullptr;

    JTalvekMultiTextView* view = getReadoutView();
    JPluginFontTextEditControl* readout =
        addControl(view, std::make_unique<JPluginFontTextEditControl>(this, row.box.placedAt(row.at), row.parameter));
    readout->setEnabledBitmap(getBitmap(row.box.name), {});
    readout->setEnabledFont(getBitmap(kReadoutFont.name), kReadoutCharacters, kReadoutFont.width,
                            kReadoutFont.frameHeight, JTextAlignment::kRight | JTextAlignment::kVerticalCentre, {});
    // Measured from the box's corner. With textLeft 20 and textWidth 30 the text ends at 50, and
    // the font's 11 pixels reach from 2 to 13.
    readout->setTextRect(JRect::fromSize({row.textLeft, kReadoutTextTop}, row.textWidth, kReadoutFont.frameHeight));
    readout->setEditMode(JEditMode::kType);
    // Called without a test, so each row that gets this far must name its makeAnalyzer.
    readout->setTextAnalyzer(row.makeAnalyzer());
    readout->setMultiTextView(view);
    readouts.add(readout);

    // When no knob has this parameter the cast yields null, and the read-out stays untied.
    if (auto* knob = dynamic_cast<JCustomTalvekAnimDial*>(knobs.findByTag(row.parameter))) tie(*knob, *readout);
    return readout;
}

JTalvekMultiTextView* MariselEditor::getReadoutView() {
    // One view as large as the panel serves all read-outs, and is made when the first of them
    // needs it.
    if (!readoutView) {
        const JRect panel = JRect::fromSize({}, layout.size.x, layout.size.y);
        readoutView = addViewToBackgroundHover(std::make_unique<JTalvekMultiTextView>(this, panel));
    }
    return readoutView.get();
}

bool MariselEditor::mouseDown(const JMouseInput& mouse) {
    const bool handled = JOldHoverGuiEditor::mouseDown(mouse);
    // Control keeps the highlights through a click that nothing handled. The next test goes by
    // place instead: a click where there is no pane puts them all out, even with Control held.
    if (!handled && !mouse.has(JModifierFlags::kControl)) releaseHighlights();
    if (!findPaneAt(mouse)) highlights.highlightTag(kAllControls, JHighlightRequest::kOff);
    return handled;
}

bool MariselEditor::mouseWheel(const JWheelInput& wheel) {
    // Put out before the base class acts, so that whatever the wheel then changes can light up.
    highlights.highlightTag(kAllControls, JHighlightRequest::kOff);
    const bool handled = JOldHoverGuiEditor::mouseWheel(wheel);
    if (!handled) releaseHighlights();
    if (const JPane* focus = getFocusPane()) {
        // The focused control is put out last, whatever the wheel did to it.
        highlights.highlightTag(focus->getTag(), JHighlightRequest::kOff);
        invalidate(true);
    }
    return handled;
}

void MariselEditor::releaseHighlights() {
    highlights.highlightTag(kAllControls, JHighlightRequest::kRelease);
    invalidate(true);
}

void MariselEditor::receiveValue(int32_t tag, float value) {
    JOldHoverGuiEditor::receiveValue(tag, value);
    // Comes after the base class, so that this request has the last word.
    highlights.highlightTag(tag, JHighlightRequest::kOff);
}

void MariselEditor::setControlsValue(int32_t index, float value) {
    JOldHoverGuiEditor::setControlsValue(index, value);
    highlights.highlightTag(index, JHighlightRequest::kOn);
}

void MariselEditor::refreshChangedParameters() {
    // Needs a name: an unnamed temporary would be gone before the refresh begins.
    const JHighlightIgnoreDummy notTheUsers;
    JOldHoverGuiEditor::refreshChangedParameters();
}
