#include "bindings/vst2/editor/JVstControlWrapper.h"

#include "bindings/common/editor/Conversions.h"
#include "framework/dsp/Numbers.h"

using FrameKit::KeyRecord;
using FrameKit::kKeyHandled;
using FrameKit::kKeyNotHandled;

template <typename Deliver>
bool JVstControlWrapper::forward(Deliver deliver) {
    if (!isOnScreen()) return false;
    const FrameKit::Ref keepAlive(this);
    JEditorWindow::Input input(*owner);
    editor.setPosition({});
    const bool used = deliver(input.event);
    // While input is blocked this is an echo, from a host that pumps messages inside the edit of a running drag.
    if (!editor.isInputBlocked()) owner->endGestures();
    return used;
}

void JVstControlWrapper::draw(CDrawContext&) {
    editor.setPosition({});
    setDirty(true);
    editor.invalidate(true);
}

void JVstControlWrapper::drawWithCanvas() {
    if (!isDirty()) return;
    editor.setPosition({});
    if (isOnScreen() && editor.needsRedraw()) owner->drawPanel(editor);
    setDirty(false);
}

void JVstControlWrapper::onMouse(CDrawContext*, CPoint point, int32_t buttons) {
    forward([&](JEvent& event) {
        const bool tracks = editor.mouseDown(mouseInputOf(event, point, buttons, FrameKit::kButtonBits));
        if (tracks) followDrag(event);
        return tracks;
    });
}

void JVstControlWrapper::followDrag(JEvent& event) {
    // Closing the editor ends the gestures and shows the cursor, so there is nothing left to do here after it.
    for (doIdleStuff(); isOnScreen(); doIdleStuff()) {
        const JMouseInput mouse = event.readMouse();
        if (mouse.buttons == JMouseButtons::kNone) {
            editor.mouseUp(mouse);
            return;
        }
        if (!editor.mouseDrag(mouse)) return;
    }
}

bool JVstControlWrapper::onWheelAxis(CDrawContext* context, CPoint point, FrameKit::WheelAxis axis, float distance) {
    return onWheel(context, point, axis == FrameKit::WheelAxis::kHorizontal ? -distance : distance);
}

bool JVstControlWrapper::onWheel(CDrawContext*, CPoint point, float distance) {
    return forward([&](JEvent& event) {
        return editor.mouseWheel({event, toJPoint(point), truncateToInt(distance), event.getModifiers()});
    });
}

int32_t JVstControlWrapper::onKeyDown(const KeyRecord& key) {
    return forward([&](JEvent& event) { return heldKeys.press(editor, event, key); }) ? kKeyHandled : kKeyNotHandled;
}

int32_t JVstControlWrapper::onKeyUp(const KeyRecord& key) {
    return forward([&](JEvent& event) { return heldKeys.release(editor, event, key); }) ? kKeyHandled : kKeyNotHandled;
}

void JVstControlWrapper::onFocusOut(CDrawContext*) { editor.setPosition({}); }

void JVstControlWrapper::onFocusIn(CDrawContext*) { editor.setPosition({}); }
