#pragma once

#include <memory>

#include "framework/graphics/JEvent.h"
#include "tests/support/gui/PrintGeometry.h"

/// The input devices of a test, which sets them and reads what was done to the cursor.
struct Desktop {
    static constexpr uint32_t kDoubleClickTime = 500;

    JPoint cursor;
    JMouseButtons buttons = JMouseButtons::kNone;
    JModifierFlags modifiers = JModifierFlags::kNone;
    uint32_t time = 100'000;
    JCursorShape cursorShape = JCursorShape::kArrow;
    int32_t cursorHides = 0;  ///< Hides less shows: 0 while the cursor is visible.
};

class ScriptedEventImp final : public JEventImp {
public:
    std::unique_ptr<JEventImp> clone() const override { return std::make_unique<ScriptedEventImp>(*this); }

    JPoint getMousePosition() const override { return state->cursor; }
    JMouseButtons getMouseButtons() const override { return state->buttons; }
    JModifierFlags getModifiers() const override { return state->modifiers; }
    uint32_t getTime() const override { return state->time; }
    uint32_t getDoubleClickTime() const override { return Desktop::kDoubleClickTime; }
    void setArrowCursor() override { state->cursorShape = JCursorShape::kArrow; }
    void setCursorShape(JCursorShape shape) override { state->cursorShape = shape; }
    void showCursor() override { --state->cursorHides; }
    void hideCursor() override { ++state->cursorHides; }
    void setCursorPosition(JPoint device) override { state->cursor = device; }
    JPoint getCursorPosition() const override { return state->cursor; }

    /// Shared with the clones, which may outlive the script.
    std::shared_ptr<Desktop> state = std::make_shared<Desktop>();
};

/// Plays the user: each step changes the desktop and answers the input to pass to an editor or a pane.
///
///     pane.mouseDown(user.press({10, 10}));
///     pane.mouseDrag(user.moveBy({0, -5}));
///     pane.mouseUp(user.release());
///
/// The clock moves only in `wait`, so a second press on the same spot is a double click.
class ScriptedEvent {
    ScriptedEventImp imp;

public:
    JMouseInput now() { return event.readMouse(); }

    JMouseInput moveTo(JPoint point) {
        desktop.cursor = point;
        return now();
    }
    /// From where the cursor is, also when a control has put it back.
    JMouseInput moveBy(JPoint offset) { return moveTo(desktop.cursor + offset); }
    JMouseInput press(JPoint point, JMouseButtons buttons = JMouseButtons::kPrimary) {
        desktop.buttons = buttons;
        return moveTo(point);
    }
    JMouseInput release() { return press(desktop.cursor, JMouseButtons::kNone); }
    JMouseInput hold(JModifierFlags modifiers) {
        desktop.modifiers = modifiers;
        return now();
    }
    JMouseInput wait(uint32_t milliseconds) {
        desktop.time += milliseconds;
        return now();
    }

    JWheelInput wheel(int32_t distance) { return {event, desktop.cursor, distance, desktop.modifiers}; }
    JKeyInput key(JKeyCode code, char character = 0) {
        return {event, character, desktop.modifiers, code, desktop.time};
    }

    bool isCursorVisible() const { return desktop.cursorHides == 0; }

    Desktop& desktop = *imp.state;
    JEvent event{imp};
};
