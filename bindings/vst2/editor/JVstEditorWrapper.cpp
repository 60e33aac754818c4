#include "bindings/vst2/editor/JVstEditorWrapper.h"

#include <algorithm>
#include <utility>

#include "bindings/common/ModuleHandle.h"
#include "bindings/common/editor/Conversions.h"
#include "framework/graphics/JMatrixMenuImp.h"
#include "framework/graphics/JTextEditImp.h"

using FrameKit::CFrame;
using FrameKit::CRect;
using FrameKit::Ref;

namespace {

ERect toERect(const CRect& bounds) {
    return {.top = 0,
            .left = 0,
            .bottom = static_cast<int16_t>(bounds.height()),
            .right = static_cast<int16_t>(bounds.width())};
}

}  // namespace

JVstEditorWrapper::JVstEditorWrapper(JVstEffectWrapper* owner)
    : AEffGUIEditor(owner), JEditorWindow(JTextWidth::kAnsi), effectWrapper(*owner) {}

JVstEditorWrapper::~JVstEditorWrapper() { setFrameworkEditor(nullptr); }

void JVstEditorWrapper::setFrameworkEditor(std::unique_ptr<JGuiEditor> newEditor) {
    JVstEditorWrapper::close();
    editor = std::move(newEditor);
    if (editor) windowRect = toERect(boundsOf(*editor));
}

bool JVstEditorWrapper::open(void* parentWindow) {
    if (!editor) return false;
    const Hold hold(*this);
    closeIfWindowIsGone();
    systemWindow = parentWindow;
    if (!frame) {
        frame = FrameKit::makeRef<CFrame>(boundsOf(*editor), static_cast<HWND>(parentWindow), this);
        control = new JVstControlWrapper(*editor, boundsOf(*editor));
        control->setOwnerEditor(*this);
        frame->addView(control);
    }
    if (!frameWindow()) {
        close();
        return false;
    }
    editor->open({});
    editor->setKnobMode(knobModeOf(knobMode()));
    if (toERect(boundsOf(*editor)) != windowRect) fitWindowTo(boundsOf(*editor));
    return true;
}

void JVstEditorWrapper::close() {
    if (!frame) return;
    const Hold hold(*this);
    editor->close();
    endAllParameterEdits();
    control = nullptr;
    systemWindow = nullptr;
    if (const Ref<CFrame> closing = std::move(frame)) closing->shutDown();
}

// A host that destroys its window first must not be left with an open gesture or a hidden cursor.
void JVstEditorWrapper::closeIfWindowIsGone() {
    if (frame && !frame->isWindowOpen()) close();
}

void JVstEditorWrapper::fitWindowTo(const CRect& bounds) {
    windowRect = toERect(bounds);
    const Ref<CFrame> resized = frame;
    if (!resized) return;
    const Hold hold(*this);
    control->setViewRect(bounds);
    control->setMouseArea(bounds);
    resized->setMouseArea(bounds);
    resized->setSize(bounds.width(), bounds.height());
}

void JVstEditorWrapper::idle() {
    const Hold hold(*this);
    closeIfWindowIsGone();
    if (frameWindow()) {
        Input input(*this);
        editor->onIdle(input.event.readMouse());
        if (control && editor->needsRedraw()) control->setDirty(true);
    }
    AEffGUIEditor::idle();
}

void JVstEditorWrapper::throttledIdle() {
    const Hold hold(*this);
    AEffGUIEditor::throttledIdle();
    closeIfWindowIsGone();
}

bool JVstEditorWrapper::onKeyDown(const VstKeyCode& key) {
    return control && control->onKeyDown(recordOf(key)) == FrameKit::kKeyHandled;
}

bool JVstEditorWrapper::onKeyUp(const VstKeyCode& key) {
    return control && control->onKeyUp(recordOf(key)) == FrameKit::kKeyHandled;
}

bool JVstEditorWrapper::setKnobMode(int32_t mode) {
    if (editor) editor->setKnobMode(knobModeOf(mode));
    return AEffGUIEditor::setKnobMode(mode);
}

void JVstEditorWrapper::focusGained() {
    if (editor) editor->focusGained();
}

void JVstEditorWrapper::focusLost() {
    if (editor) editor->focusLost();
}

void JVstEditorWrapper::beginParameterEdit(int32_t index) {
    if (!frame || std::ranges::find(editedParameters, index) != editedParameters.end()) return;
    editedParameters.push_back(index);
    Ref(frame)->startParameterEdit(index);
}

void JVstEditorWrapper::endAllParameterEdits() {
    // One at a time, because a host that closes the editor at the first end comes back here for the others.
    while (frame && !editedParameters.empty()) {
        const int32_t index = editedParameters.front();
        editedParameters.erase(editedParameters.begin());
        Ref(frame)->finishParameterEdit(index);
    }
}

bool JVstEditorWrapper::PanelSide::sendMessageToEffect(int32_t /*id*/, void* /*data*/) {
    return wrapper.effectWrapper.frameworkEffect()->queryOption();
}

bool JVstEditorWrapper::PanelSide::getEffectInfo(JEffectProperty property, void* out) {
    return wrapper.effectWrapper.frameworkEffect()->getProperty(property, out);
}

void JVstEditorWrapper::PanelSide::setParameterFromEditor(int32_t index, float normalized) {
    const Ref<CFrame> source = wrapper.frame;
    if (!source) return;
    const Hold hold(wrapper);
    wrapper.beginParameterEdit(index);
    // A host that has just closed the editor has also seen the gesture end, and must get no change after that.
    if (wrapper.frame.get() != source.get()) return;
    JVstEffectWrapper& effect = wrapper.effectWrapper;
    effect.setParameterAutomated(index, effect.parameterStorage()->toHostValue(index, normalized));
}

std::unique_ptr<JBitmapImp> JVstEditorWrapper::PanelSide::createBitmapImp(const char* name) {
    return wrapper.makeBitmapImp(name);
}

std::unique_ptr<JMatrixMenuImp> JVstEditorWrapper::PanelSide::createMatrixMenuImp() {
    return wrapper.makeMatrixMenuImp();
}

std::unique_ptr<JTextEditImp> JVstEditorWrapper::PanelSide::createTextEditImp() { return wrapper.makeTextEditImp(); }

void* JVstEditorWrapper::PanelSide::getModuleInstance() { return moduleHandle; }
