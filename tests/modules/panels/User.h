#pragma once

#include <windows.h>

#include <string_view>

#include "framework/graphics/Geometry.h"
#include "tests/modules/panels/Desk.h"

/// Works the system's own pointer and keyboard over one of the desk's windows. Points are the panel's. Each action
/// returns when the panel has seen it.
class User {
public:
    explicit User(host::PanelWindow& target) : window(target) {}

    void moveTo(JPoint point);
    /// Where the pointer is now.
    JPoint pointer() const;
    /// Moves off the panel.
    void leave() { moveTo({-40, -40}); }

    /// Never the second half of a double click.
    void press();
    void release() { send(mouse(MOUSEEVENTF_LEFTUP)); }
    void doubleClick();
    /// A press and its release at the pointer that reach the panel together, as from a touchpad: by the time the
    /// panel looks, the button is up again. The system's own button stays up throughout. Never half of a double tap.
    void tap();
    /// Two taps close enough to count as a double click, however slow the machine is.
    void doubleTap();
    void turnWheel(int notches) { send(mouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA)); }

    /// One at a time.
    void holdKey(WORD virtualKey);
    void releaseKey();
    void hitKey(WORD virtualKey);
    /// Characters that need no shift key.
    void type(std::string_view text);

private:
    static INPUT mouse(DWORD action, int amount = 0);
    static INPUT key(WORD virtualKey, DWORD action);
    void inject(INPUT input);
    void send(INPUT input);
    void keepKeyDown() const;
    void waitOutDoubleClick();
    void postTaps(int count);

    Desk& desk = Desk::instance();
    host::PanelWindow& window;
    DWORD lastPressTime = 0;
    WORD heldKey = 0;
};
