/*
 * Ties the panel's controls to the response graph, and the graph to the plug-in's core. Values
 * arrive from a control through `receiveValue`, from the graph through `receiveMessage`, or to be
 * shown through `setControlsValue`; the first and the last also mark the changed parameter on the
 * graph. The graph works on a core pointer that is set when the panel is built or a core is
 * attached, and dropped when the panel is taken down.
 */
#include "products/equaliser/JMarisel7269Editor.h"

#include <memory>

#include "framework/gui/controls/HighlightControls.h"
#include "products/equaliser/Marisel7269.h"
#include "products/equaliser/Marisel7269Layout.h"

namespace equaliser {
namespace {

/// Calls `visit` with each parameter of a band that has a read-out.
template <typename Visit>
void forReadoutsOf(int32_t band, Visit visit) {
    const BandParameters parameters = parametersOf(band);
    for (const int32_t parameter : {parameters.frequency, parameters.gain, parameters.q}) {
        // A band may lack one of the three, as LF and HF have no Q knob; `kNone` is no tag to look
        // up.
        if (parameter != Param::kNone) visit(parameter);
    }
}

}  // namespace

JMarisel7269Editor::JMarisel7269Editor(JEditorWrapper* wrapper) : MariselEditor(wrapper, kPanelLayout) {}

void JMarisel7269Editor::open(JPoint origin) {
    MariselEditor::open(origin);
    // `graphView` is used unchecked here, so the base must have built the panel first.
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) graphView->updateHandlePosition(band);
}

void JMarisel7269Editor::buildGui() {
    // The faceplate comes first because `createGraphView` dereferences it.
    createFaceplate(kFaceplate);
    connectGraphToCore();
    createControls();
}

void JMarisel7269Editor::destroyGui() {
    MariselEditor::destroyGui();
    graph.forgetCore();
}

void JMarisel7269Editor::connectGraphToCore() {
    // Stays null if the effect answers nothing; the casts in `onCoreAttached` then hand null on.
    JPluginCore* core = nullptr;
    queryEffect(JEffectProperty::kPluginCore, &core);
    onCoreAttached(core);
}

void JMarisel7269Editor::onCoreAttached(void* core) {
    graph.forgetCore();
    // `core` must have been a `JPluginCore*` before it became `void*`, for the static cast undoes
    // just that step. The dynamic cast gives null for a core of another type.
    graph.setCore(dynamic_cast<Marisel7269*>(static_cast<JPluginCore*>(core)));
}

void JMarisel7269Editor::createControls() {
    // The graph comes before the labels, since `createBandLabel` registers each one with
    // `graphView`.
    createGraphView();
    createKnobs();
    createTextBoxes();
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band)
        createBandLabel(CGraphView::kLabelTagBase + band);
    createSwitches();
}

void JMarisel7269Editor::createGraphView() {
    graphView = addControlToBackground(std::make_unique<CGraphView>(this, kGraphRect, kGraphTag, *getFaceplate(),
                                                                    kCurveRect, graph, getParameterStorage()));
    graphView->setOwnerEditor(this);
    graphView->setHandleImage(getBitmap(kHandles.name), kHandles.width, kHandles.frameHeight);
    graphView->setHzLabelFont(getBitmap(kHzLabels.name), kHzLabels.width, kHzLabels.frameHeight, kHzLabels.frames);
    graphView->setDbLabelFont(getBitmap(kDbLabels.name), kDbLabels.width, kDbLabels.frameHeight, kDbLabels.frames);
}

/// The label has no place and no text until the graph draws its handle.
void JMarisel7269Editor::createBandLabel(int32_t tag) {
    JHLFontTextEdit* label = addControlToBackgroundHover(createHLFontTextEdit(
        this, {}, tag, getBitmap(kReadoutFont.name), kReadoutCharacters, kReadoutFont.width, kReadoutFont.frameHeight,
        JTextAlignment::kCentre | JTextAlignment::kVerticalCentre, {}, JEditMode::kDrag));
    label->setTextRect(kBandLabelTextRect);
    label->setMouseEnabled(false);
    readouts.add(label);
    graphView->setBandLabel(tag, label);
}

void JMarisel7269Editor::showBandReadouts(int32_t band) {
    forReadoutsOf(band, [this](int32_t parameter) { showControlsWithTag(parameter); });
}

void JMarisel7269Editor::hideBandReadouts(int32_t band) {
    forReadoutsOf(band, [this](int32_t parameter) {
        // The search stays within `readouts`, because a knob can carry the same parameter as its
        // tag and has to remain in view.
        if (JControl* readout = readouts.findByTag(parameter)) readout->hide();
    });
}

void JMarisel7269Editor::receiveValue(int32_t tag, float value) {
    MariselEditor::receiveValue(tag, value);
    // A control's tag doubles as its parameter index.
    onParameterEdited(tag, value);
}

void JMarisel7269Editor::receiveMessage(int32_t id, void* data) {
    if (id != CGraphView::kEditMessage || !data) return;
    const JHighlightIgnoreDummy notAControls;
    const auto& edit = *static_cast<const CGraphView::Edit*>(data);
    setParameterFromGraph(edit.parameter, edit.normalized);
}

void JMarisel7269Editor::setParameterFromGraph(int32_t index, float value) {
    setParameterFromControl(index, value);
    highlights.highlightTag(index, JHighlightRequest::kOn);
    highlights.highlightTag(JHighlightManagerDummy::kAllControls, JHighlightRequest::kOn);
}

void JMarisel7269Editor::setControlsValue(int32_t index, float value) {
    MariselEditor::setControlsValue(index, value);
    if (!graphView) return;
    graphView->updateHandlePosition(CGraph::parameterToBand(index));
    // With highlighting off, the marks of earlier changes are wiped first, so that at most the
    // latest change stays marked.
    if (!highlights.isHighlightEnabled()) {
        graphView->clearAllBandsDirty();
        onParameterEdited(index, value);
    }
}

void JMarisel7269Editor::onParameterEdited(int32_t index, float value) {
    // A band's In switch going to 0 marks nothing, while the same switch going to 1 does, and so
    // does a gain whose value is 0.
    const bool switchesBandOff = CGraph::isBandSwitch(index) && value == 0.0f;
    if (graphView && !switchesBandOff) graphView->markParameterChanged(index);
}

}  // namespace equaliser
