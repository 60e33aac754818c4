#include "bindings/vst3/view/JVst3EditorViewWrapper.h"

#include <utility>

#include "bindings/common/ModuleHandle.h"
#include "bindings/common/editor/Conversions.h"
#include "bindings/vst3/JVst3ControllerWrapper.h"
#include "bindings/vst3/base/Guarded.h"
#include "framework/graphics/JMatrixMenuImp.h"
#include "framework/graphics/JTextEditImp.h"

namespace Brontal::Vst {

using FrameKit::CFrame;
using FrameKit::CRect;
using FrameKit::Ref;

IPtr<EditorView> JVst3EditorViewWrapper::create(JVst3ControllerWrapper& controller) {
    return makeObject<JVst3EditorViewWrapper>(controller);
}

JVst3EditorViewWrapper::JVst3EditorViewWrapper(JVst3ControllerWrapper& owner)
    : Implementing(owner), JEditorWindow(JTextWidth::kWide), controller(owner) {
    idleTimer.setFireTime(kIdlePeriodMs);
}

JVst3EditorViewWrapper::~JVst3EditorViewWrapper() {
    idleTimer.stop();
    guarded([&] {
        setFrameworkEditor(nullptr);
        return kResultOk;
    });
}

void JVst3EditorViewWrapper::setFrameworkEditor(std::unique_ptr<JGuiEditor> newEditor) {
    if (editor) {
        closeFrame();
        controller.disconnectEditor(*editor);
    }
    editor = std::move(newEditor);
    if (!editor) return;
    const CRect bounds = boundsOf(*editor);
    viewRect = {0, 0, bounds.width(), bounds.height()};
    editor->setActive(activeFlag);
    controller.connectEditor(*editor);
}

void JVst3EditorViewWrapper::setActiveFlag(bool active) {
    if (std::exchange(activeFlag, active) != active && editor) editor->setActive(active);
}

bool JVst3EditorViewWrapper::openFrame(void* parent) {
    if (frame || !editor) return false;
    controller.registerEditorView(this);
    setActiveFlag(controller.isActiveFlag());

    const CRect bounds = boundsOf(*editor);
    frame = FrameKit::makeRef<CFrame>(bounds, static_cast<HWND>(parent), this);
    frame->setTransparent(true);
    control = new JVst3ControlWrapper(*editor, bounds);
    control->setOwnerView(*this);
    frame->setModalView(control);

    editor->open({});
    if (boundsOf(*editor) != bounds) fitFrameTo(boundsOf(*editor));
    return true;
}

void JVst3EditorViewWrapper::closeFrame() {
    // Taken first, so that whatever the host does when it hears the gestures end finds the view closed.
    const Ref<CFrame> closing = std::move(frame);
    controller.unregisterEditorView(this);
    // Whatever became of the frame, a closed view leaves no editor open and no gesture running.
    if (editor) editor->close();
    if (closing) {
        closing->removeView(std::exchange(control, nullptr), true);
        closing->shutDown();
    }
    endGestures();
}

void JVst3EditorViewWrapper::fitFrameTo(const CRect& bounds) {
    const Ref<CFrame> resized = frame;
    control->setViewRect(bounds);
    control->setMouseArea(bounds);
    resized->setMouseArea(bounds);
    resized->setSize(bounds.width(), bounds.height());
    resized->setNeedsRedraw(true);
}

void JVst3EditorViewWrapper::resizeEditor(int32_t width, int32_t height) {
    if (!frame) return;
    const Hold hold(*this);
    fitFrameTo({0, 0, width, height});
    announceSize();
}

bool JVst3EditorViewWrapper::isPanelShown() const { return frameWindow() && editor->isOpen(); }

void JVst3EditorViewWrapper::onIdleTimer() {
    if (isPanelShown()) {
        Input input(*this);
        const JMouseInput mouse = input.event.readMouse();
        if (editor->getTrackingPane()) editor->mouseDrag(mouse);
        if (isPanelShown()) editor->onIdle(mouse);
        if (isPanelShown() && editor->needsRedraw()) control->setNeedsRedraw(true);
    }
    FrameKitEditor::onIdleTimer();
}

Result JVst3EditorViewWrapper::onFocus(Bool8 state) {
    if (!editor) return kResultFalse;
    const Hold hold(*this);
    return guarded([&] {
        state ? editor->focusGained() : editor->focusLost();
        return kResultFalse;
    });
}

Result JVst3EditorViewWrapper::findParameter(int32_t x, int32_t y, ParamID& id) {
    if (!isPanelShown()) return kResultFalse;
    Input input(*this);
    const JPane* pane = editor->findPaneAt(
        {input.event, {x, y}, JMouseButtons::kPrimary, JModifierFlags::kNone, input.event.getTime()});
    // Not every tag is a parameter: the response graph has one of its own.
    const JParameterStorageBase* storage = editor->getParameterStorage();
    if (!pane || !storage || !storage->hasParameter(pane->getTag())) return kResultFalse;
    id = static_cast<ParamID>(pane->getTag());
    return kResultOk;
}

FrameKit::KeyRecord JVst3EditorViewWrapper::translateKey(char16_t character, int16_t virtualKey,
                                                         int16_t modifiers) const {
    return {character, static_cast<FrameKit::VirtualKey>(virtualKey), static_cast<uint8_t>(modifiers)};
}

bool JVst3EditorViewWrapper::sendMessageToEffect(int32_t id, void* data) {
    return controller.sendMessageToEffect(id, data);
}

bool JVst3EditorViewWrapper::getEffectInfo(JEffectProperty property, void* out) {
    return controller.getEffectInfo(property, out);
}

void JVst3EditorViewWrapper::setParameterFromEditor(int32_t index, float normalized) {
    const Ref<CFrame> source = frame;
    if (!source) return;
    const Hold hold(*this);
    controller.beginGesture(index);
    // A host that has just closed the view has also seen the gesture end, and must get no change after that.
    if (frame.get() == source.get()) controller.setParameterFromEditor(index, normalized);
}

void JVst3EditorViewWrapper::endGestures() { controller.endAllGestures(); }

std::unique_ptr<JBitmapImp> JVst3EditorViewWrapper::createBitmapImp(const char* name) { return makeBitmapImp(name); }

std::unique_ptr<JMatrixMenuImp> JVst3EditorViewWrapper::createMatrixMenuImp() { return makeMatrixMenuImp(); }

std::unique_ptr<JTextEditImp> JVst3EditorViewWrapper::createTextEditImp() { return makeTextEditImp(); }

void* JVst3EditorViewWrapper::getModuleInstance() { return moduleHandle; }

}  // namespace Brontal::Vst
