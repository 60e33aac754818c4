#include "bindings/vst3/view/JVst3ControlWrapper.h"

#include "bindings/common/editor/Conversions.h"
#include "framekit/vst3/CDrawContext.h"
#include "framekit/vst3/CFrame.h"
#include "framework/dsp/Numbers.h"

namespace Brontal::Vst {

namespace {

using namespace FrameKit;

JMouseInput mouseInput(JEvent& event, CPoint point, int32_t state) {
    return mouseInputOf(event, point, state, kButtonBits);
}

}  // namespace

template <typename Deliver>
bool JVst3ControlWrapper::forward(Deliver deliver, Ends ends) {
    if (!isAttached()) return false;
    JEditorWindow::Input input(*ownerView);
    editor.setPosition({});
    const bool goesOn = deliver(input.event);
    // While input is blocked, the editor refuses an echo from a host that pumps messages inside the edit of a running
    // drag, and the drag goes on. A release is the user's own even then, and its gestures are over.
    if (ends == Ends::kAlways || (!goesOn && !editor.isInputBlocked())) ownerView->endGestures();
    return goesOn;
}

void JVst3ControlWrapper::drawWithCanvas(CDrawContext& context) {
    if (!isAttached() || !context.getFrame()) return;
    setNeedsRedraw(false);
    editor.setPosition({});
    ownerView->drawPanel(editor);
}

MouseResult JVst3ControlWrapper::onMouseDown(CPoint point, int32_t buttons) {
    const bool tracks = forward([&](JEvent& event) {
        editor.setKnobMode(knobModeOf(frame->knobMode()));
        return editor.mouseDown(mouseInput(event, point, buttons));
    });
    return tracks ? MouseResult::kHandled : MouseResult::kHandledOnce;
}

MouseResult JVst3ControlWrapper::onMouseMoved(CPoint point, int32_t buttons) {
    // The editor misses a release that comes while the host runs a dialog inside an edit.
    constexpr int32_t kAnyButton = kLeftButton | kMiddleButton | kRightButton | kFourthButton | kFifthButton;
    if (!(buttons & kAnyButton) && isAttached() && editor.getTrackingPane()) return onMouseUp(point, buttons);

    forward([&](JEvent& event) { return editor.mouseDrag(mouseInput(event, point, buttons)); });
    return MouseResult::kHandled;
}

MouseResult JVst3ControlWrapper::onMouseUp(CPoint point, int32_t buttons) {
    forward([&](JEvent& event) { return editor.mouseUp(mouseInput(event, point, buttons)); }, Ends::kAlways);
    return MouseResult::kHandled;
}

bool JVst3ControlWrapper::onWheel(CPoint point, float distance, int32_t buttons) {
    return forward([&](JEvent& event) {
        return editor.mouseWheel({event, toJPoint(point), truncateToInt(distance), modifiersOf(buttons, kButtonBits)});
    });
}

int32_t JVst3ControlWrapper::onKeyDown(const KeyRecord& key) {
    return forward([&](JEvent& event) { return heldKeys.press(editor, event, key); }) ? kKeyHandled : kKeyNotHandled;
}

int32_t JVst3ControlWrapper::onKeyUp(const KeyRecord& key) {
    const bool used = forward([&](JEvent& event) { return heldKeys.release(editor, event, key); }, Ends::kAlways);
    return used ? kKeyHandled : kKeyNotHandled;
}

}  // namespace Brontal::Vst
