/*
 * Assembles the compressor's panel for one channel or two. The channel count is read once per
 * build and kept in `mono`, which then picks both the faceplate and the input meters, so the two
 * agree.
 */
#include "products/compressor/JMarisel7281Editor.h"

#include <memory>
#include <utility>

#include "products/compressor/Marisel7281Layout.h"
#include "products/compressor/Meters.h"

namespace compressor {

JMarisel7281Editor::JMarisel7281Editor(JEditorWrapper* wrapper) : MariselEditor(wrapper, kPanelLayout) {}

void JMarisel7281Editor::buildGui() {
    // Comes first, since the later steps read `mono`.
    chooseBackground();
    createFaceplate(mono ? kMonoFaceplate : kStereoFaceplate);
    createControls();
}

void JMarisel7281Editor::chooseBackground() { mono = getChannelCount() == 1; }

void JMarisel7281Editor::createControls() {
    createSwitches();
    createKnobs();
    // Must follow createKnobs(), because each read-out looks for its knob.
    createTextBoxes();
    createMeters();
}

void JMarisel7281Editor::createMeters() {
    // A mono core reports its one channel as kInputLeft, so that meter serves both panels and only
    // moves.
    createMeter<JVuMeterHorizIn>(Meter::kInputLeft, kInputLeds, mono ? kMonoMeterAt : kLeftMeterAt);
    if (!mono) createMeter<JVuMeterHorizIn>(Meter::kInputRight, kInputLeds, kRightMeterAt);
    createMeter<JVuMeterHorizGr>(Meter::kGainReduction, kReductionLeds, kReductionMeterAt);
}

template <typename LedRow>
void JMarisel7281Editor::createMeter(int32_t channel, const PanelImage& leds, JPoint at) {
    auto meter = std::make_unique<LedRow>(this, leds.placedAt(at), channel);
    meter->setEnabledStrip(getBitmap(leds.name), leds.frames, leds.frameHeight, {});
    addMeterToBackground(std::move(meter), channel);
}

}  // namespace compressor
