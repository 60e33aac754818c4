#pragma once

#include <memory>

class JEditorWrapper;
class JPane;

/// While one of these lives, panes that their editor removes are only cut off from it, and deleted afterwards.
using JPaneHold = std::shared_ptr<void>;

/// An editor as its panes see it. [ui]
/// The bodies here are what a pane meets that has no editor, or no longer has one: it never needs to test for null.
class JPaneHost {
public:
    /// Null for a pane without an editor.
    virtual JEditorWrapper* getEditorWrapper() const { return nullptr; }
    virtual void runHostIdle() {}

    /// True has every pane drawn again.
    virtual void invalidate(bool /*dirty*/) {}
    /// Asks for a draw pass although no pane is dirty: a pane that has just been hidden is still on the screen.
    virtual void requestPaint() {}

    virtual void setModalPane(JPane* /*pane*/) {}
    virtual JPane* getModalPane() const { return nullptr; }
    /// The pane that took the last press and follows the mouse until the release.
    virtual JPane* getTrackingPane() const { return nullptr; }
    virtual JPane* getHoveredPane() const { return nullptr; }
    virtual JPane* getFocusPane() const { return nullptr; }

    virtual void createTooltip() {}
    virtual void onPaneEntered(JPane* /*pane*/) {}
    virtual void onPaneLeft(JPane* /*pane*/) {}

    /// Any broadcast can reach the host, and the host can close the editor before it returns. The editor takes a hold
    /// around all that it passes to a pane; code that enters a pane by another way (a window procedure) takes its own.
    [[nodiscard]] virtual JPaneHold holdPanes() { return nullptr; }

protected:
    ~JPaneHost() = default;
};
