#pragma once

#include "framework/gui/JView.h"

/// Decides which pane gets an editor's input. [ui]
///
/// Any call to a pane may remove panes, close the editor or delete it. So the router knows panes only through
/// references that turn null, never calls the editor, and is kept alive by whoever is calling it.
struct JInputRouter {
    JPane* findPaneAt(const JMouseInput& mouse) const { return root ? root->hitTest(mouse) : nullptr; }

    /// The first two answer whether a pane now tracks the mouse. None does anything while input is blocked.
    bool mouseDown(const JMouseInput& mouse);
    bool mouseDrag(const JMouseInput& mouse);
    void mouseUp(const JMouseInput& mouse);

    /// True when a pane took it.
    bool mouseWheel(const JWheelInput& wheel);
    bool offerKey(bool (JPane::*entry)(const JKeyInput&), const JKeyInput& key) const;

    /// Nothing counts as hovered while a pane is modal or tracks the mouse.
    void updateHover(const JMouseInput& mouse);
    void endModal(bool commit);

    JPaneRef<JView> root;
    JPaneRef<> modal;     ///< Is offered wheel and keys first; a click elsewhere ends it.
    JPaneRef<> tracking;  ///< Gets the drags and the release.
    JPaneRef<> hovered;   ///< Gets enter, leave and the wheel.
    JPaneRef<> focus;     ///< Gets the keys: the last pane that was clicked or took the wheel.
    /// Set during a mouse call, because a host may pump messages from inside one.
    bool blocked = false;

private:
    void endTracking(const JMouseInput& mouse);
};
