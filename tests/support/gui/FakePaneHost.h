#pragma once

#include "framework/gui/JPane.h"

/// The editor of a pane that is tested alone. It routes nothing: the test sets which panes are pressed and hovered.
struct FakePaneHost final : JPaneHost {
    JEditorWrapper* getEditorWrapper() const override { return wrapper; }
    void runHostIdle() override { ++hostIdles; }
    void invalidate(bool dirty) override { invalidations += dirty ? 1 : 0; }
    void requestPaint() override { ++paintRequests; }
    void setModalPane(JPane* pane) override { modal = pane; }
    JPane* getModalPane() const override { return modal.get(); }
    JPane* getTrackingPane() const override { return tracking.get(); }
    JPane* getHoveredPane() const override { return hovered.get(); }
    JPane* getFocusPane() const override { return focus.get(); }

    JEditorWrapper* wrapper = nullptr;
    JPaneRef<> modal;
    JPaneRef<> tracking;
    JPaneRef<> hovered;
    JPaneRef<> focus;
    int hostIdles = 0;
    int invalidations = 0;
    int paintRequests = 0;
};
