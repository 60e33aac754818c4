#pragma once

#include <windows.h>

#include <optional>

#include "framekit/common/Input.h"
#include "framekit/common/win32/DropTarget.h"
#include "framekit/common/win32/Handles.h"

namespace FrameKit {

/// A frame's child window inside the host's, with all that the system holds on its behalf: a share of the module's
/// window class, the drop target and OLE. [ui]
///
/// The host may destroy its own window first. `handle` is null from then on, so that a handle which the system has
/// given to someone else is never touched.
class FrameWindow {
public:
    class Client {
    public:
        /// Answers nothing for the default handling. It may destroy the window, and the `FrameWindow` too.
        virtual std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    protected:
        ~Client() = default;
    };

    struct Kind {
        bool wideText;
        UINT classStyle;
        HBRUSH background;
        DWORD style;
        DWORD extendedStyle;
    };

    explicit FrameWindow(Client& client) : client(client) {}
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;
    ~FrameWindow() { destroy(); }

    /// Makes no window without a parent.
    void create(const Kind& kind, HWND parent, int32_t width, int32_t height);
    /// The client hears nothing of it, nor anything afterwards.
    void destroy();
    HWND handle() const { return window; }

    /// Replaces the drop target by a new `Target(frame)`, or removes it. False when there is no window to enable.
    template <typename Target, typename Frame>
    bool setDropEnabled(bool enabled, Frame* frame) {
        revokeDropTarget();
        if (enabled && window) registerDropTarget(new Target(frame));
        return !enabled || window;
    }
    /// Null while dropping is disabled.
    IDropTarget* dropTarget() const { return target.get(); }

    /// `CursorType::kDefault`, like any type without a shape, restores the cursor found at the first call.
    void setCursor(CursorType type);

    /// The system's setting, as it was when the module's first open window was made.
    static bool areButtonsSwapped();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void registerDropTarget(DropTarget* newTarget);
    void revokeDropTarget();
    HWND letGoOfWindow();

    OleSession ole;
    Client& client;
    HWND window = nullptr;
    bool usesClass = false;
    ComRef<DropTarget> target;
    HCURSOR defaultCursor = nullptr;
};

}  // namespace FrameKit
