// What the user does, and the idle tick.

#include "framework/editor/JGuiEditor.h"
#include "framework/editor/JGuiEditorCall.h"
#include "framework/gui/controls/JDial.h"
#include "framework/gui/controls/JSlider.h"

// The temporary Call lives until the end of the whole expression, so the router and the panes
// outlast a handler that closes the editor. Nothing of the editor is touched afterwards.
bool JGuiEditor::mouseDown(const JMouseInput& mouse) { return Call(*this).router().mouseDown(mouse); }

bool JGuiEditor::mouseDrag(const JMouseInput& mouse) { return Call(*this).router().mouseDrag(mouse); }

bool JGuiEditor::mouseUp(const JMouseInput& mouse) {
    Call(*this).router().mouseUp(mouse);
    return false;
}

bool JGuiEditor::mouseWheel(const JWheelInput& wheel) {
    const Call call(*this);
    // A pane can refuse the wheel and still have deleted the editor, so the question must come
    // before the hook. The key methods below follow the same pattern.
    return call.router().mouseWheel(wheel) || (call.editorExists() && onUnhandledWheel(wheel));
}

bool JGuiEditor::keyDown(const JKeyInput& key) {
    const Call call(*this);
    return call.router().offerKey(&JPane::keyDown, key) || (call.editorExists() && onUnhandledKeyDown(key));
}

bool JGuiEditor::keyRepeat(const JKeyInput& key) {
    const Call call(*this);
    return call.router().offerKey(&JPane::keyRepeat, key) || (call.editorExists() && onUnhandledKeyRepeat(key));
}

bool JGuiEditor::keyUp(const JKeyInput& key) {
    const Call call(*this);
    return call.router().offerKey(&JPane::keyUp, key) || (call.editorExists() && onUnhandledKeyUp(key));
}

void JGuiEditor::focusGained() {
    const Call call(*this);
    // With false the modal pane is ended without committing what it holds.
    call.router().endModal(false);
    if (call.editorExists()) onFocusGained();
}

void JGuiEditor::focusLost() {
    const Call call(*this);
    call.router().endModal(false);
    if (call.editorExists()) onFocusLost();
}

void JGuiEditor::setModalPane(JPane* pane) {
    router->modal = pane;
    // The first click of a double click may have changed a value; that is no reason to close what the second opens.
    if (pane) endModalRequested = false;
}

void JGuiEditor::onIdle(const JMouseInput& mouse) {
    const Call call(*this);
    // Notices come before the refresh: a single parameter resynced here is noted in shownValues,
    // so refreshChangedParameters need not send the same value again.
    deliverNotices();
    updateMeters();
    refreshChangedParameters();

    // The flag is cleared before the call, so a request raised while the pane ends is kept for the
    // next tick. Values refreshed just above raise it too, and so close the modal pane in this
    // same tick.
    if (std::exchange(endModalRequested, false)) call.router().endModal(false);
    call.router().updateHover(mouse);
    if (call.editorExists()) idleHook(mouse);
    // The editor is asked for before each look at panes, which is its member. The count is read
    // afresh each time because a mouseMove may remove panes.
    for (int32_t index = 0; call.editorExists() && index < panes.count(); ++index) panes.at(index)->mouseMove(mouse);
}

void JGuiEditor::setKnobMode(JKnobMode mode) {
    for (JControl* control : controls) {
        // Controls of other kinds give null here and are passed over.
        if (auto* dial = dynamic_cast<JDial*>(control)) dial->setKnobMode(mode);
    }
}

void JGuiEditor::setSliderDragMode(JSliderDragMode mode) {
    for (JControl* control : controls) {
        if (auto* slider = dynamic_cast<JSlider*>(control)) slider->setDragMode(mode);
    }
}
