/*
 * A pane for tests that makes visible what the framework calls on it. Drawing leaves its name in
 * the canvas, with "grey" in front when disabled, and the input hooks add an entry to a log that
 * several panes can share, so the order across panes is kept. Tests steer its answers through
 * takesInput and goesModal.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/JCanvas.h"
#include "framework/gui/JPane.h"

using ProbeLog = std::vector<std::string>;

/// Draws its name as text, and logs each input hook that reaches it as "name hook".
struct ProbePane : JPane {
    ProbePane(JPaneHost* owner, const JRect& bounds, std::string paneName, ProbeLog& sharedLog)
        : JPane(owner), name(std::move(paneName)), log(sharedLog) {
        JPane::setRect(bounds);
    }

    void drawEnabled(JCanvas& canvas, uint32_t) override { canvas.drawText(name, getDrawRect(), {}); }
    void drawDisabled(JCanvas& canvas, uint32_t) override { canvas.drawText("grey " + name, getDrawRect(), {}); }

    bool onMouseDown(const JMouseInput& mouse) override { return note("down", mouse); }
    bool onMouseDrag(const JMouseInput& mouse) override { return note("drag", mouse); }
    bool onMouseUp(const JMouseInput& mouse) override { return note("up", mouse); }
    void onMouseEnter(const JMouseInput& mouse) override { note("enter", mouse); }
    void onMouseLeave(const JMouseInput& mouse) override { note("leave", mouse); }
    bool onMouseWheel(const JWheelInput&) override { return note("wheel"); }
    bool onKeyDown(const JKeyInput&) override { return note("key"); }
    bool onKeyRepeat(const JKeyInput&) override { return note("repeat"); }
    bool onKeyUp(const JKeyInput&) override { return note("key up"); }
    // Not logged: a pane that goes modal leaves a trace only when the modal state ends.
    bool onBeginModal(const JMouseInput&) override { return goesModal; }
    bool onEndModal(bool commit) override { return note(commit ? "commit" : "cancel"); }

    // The result becomes the hook's answer, so clearing takesInput makes the pane decline whatever
    // it logs.
    bool note(const char* hook) {
        log.push_back(name + " " + hook);
        return takesInput;
    }
    // Keeps the position before logging, both as passed in and as the event gives it, so that a
    // test can compare the two.
    bool note(const char* hook, const JMouseInput& mouse) {
        point = mouse.point;
        cursor = mouse.event.getCursorPosition();
        doubleClick = mouse.has(JMouseButtons::kDoubleClick);
        return note(hook);
    }

    std::string name;
    // Held by reference, so the log must outlive the pane; fixtures declare it first.
    ProbeLog& log;
    bool takesInput = true;
    bool goesModal = false;

    // As of the last mouse hook.
    JPoint point;
    JPoint cursor;
    bool doubleClick = false;
};
