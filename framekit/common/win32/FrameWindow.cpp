#include "framekit/common/win32/FrameWindow.h"

#include <algorithm>
#include <new>
#include <utility>

#include "framekit/common/Module.h"

namespace FrameKit {

namespace {

/// The one window class of the module, registered while any of its frames has a window. The first frame's kind
/// decides whether its name and the window's title reach the system as 8-bit or as wide text.
class WindowClass {
public:
    void acquire(const FrameWindow::Kind& kind, WNDPROC procedure) {
        if (useCount++ > 0) return;
        instance = static_cast<HINSTANCE>(moduleInstance());
        wideText = kind.wideText;
        buttonsSwapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
        wsprintfA(name, "Plugin%p", instance);
        std::copy_n(name, kNameSize, wideName);
        // A module that was once loaded at this address may have left its class, and its dead procedure, behind.
        unregister();

        if (wideText) {
            const HCURSOR arrow = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            const auto description = describe<WNDCLASSW>(kind, procedure, wideName, arrow);
            RegisterClassW(&description);
        } else {
            const auto description = describe<WNDCLASSA>(kind, procedure, name, LoadCursorA(nullptr, IDC_ARROW));
            RegisterClassA(&description);
        }
    }

    void release() {
        if (--useCount == 0) unregister();
    }

    HWND createWindow(const FrameWindow::Kind& kind, HWND parent, int32_t width, int32_t height) const {
        if (wideText) {
            return CreateWindowExW(kind.extendedStyle, wideName, L"Window", kind.style, 0, 0, width, height, parent,
                                   nullptr, instance, nullptr);
        }
        return CreateWindowExA(kind.extendedStyle, name, "Window", kind.style, 0, 0, width, height, parent, nullptr,
                               instance, nullptr);
    }

    bool areButtonsSwapped() const { return buttonsSwapped; }

private:
    static constexpr int kNameSize = 32;

    void unregister() const {
        if (wideText) {
            UnregisterClassW(wideName, instance);
        } else {
            UnregisterClassA(name, instance);
        }
    }

    template <typename Description, typename Character>
    Description describe(const FrameWindow::Kind& kind, WNDPROC procedure, const Character* className,
                         HCURSOR cursor) const {
        return {.style = kind.classStyle,
                .lpfnWndProc = procedure,
                .hInstance = instance,
                .hCursor = cursor,
                .hbrBackground = kind.background,
                .lpszClassName = className};
    }

    int32_t useCount = 0;
    HINSTANCE instance = nullptr;
    bool wideText = false;
    char name[kNameSize] = {};
    wchar_t wideName[kNameSize] = {};
    bool buttonsSwapped = false;
};

constinit WindowClass gWindowClass;

LPCTSTR systemCursorFor(CursorType type) {
    switch (type) {
        case CursorType::kWait: return IDC_WAIT;
        case CursorType::kHorizontalResize: return IDC_SIZEWE;
        case CursorType::kVerticalResize: return IDC_SIZENS;
        case CursorType::kMove: return IDC_SIZEALL;
        case CursorType::kRisingResize: return IDC_SIZENESW;
        case CursorType::kFallingResize: return IDC_SIZENWSE;
        case CursorType::kNotAllowed: return IDC_NO;
        case CursorType::kHand: return IDC_HAND;
        default: return nullptr;
    }
}

}  // namespace

void FrameWindow::create(const Kind& kind, HWND parent, int32_t width, int32_t height) {
    if (!parent || std::exchange(usesClass, true)) return;
    gWindowClass.acquire(kind, windowProc);
    window = gWindowClass.createWindow(kind, parent, width, height);
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void FrameWindow::destroy() {
    if (defaultCursor) SetCursor(std::exchange(defaultCursor, nullptr));
    if (window) DestroyWindow(letGoOfWindow());
    if (std::exchange(usesClass, false)) gWindowClass.release();
}

HWND FrameWindow::letGoOfWindow() {
    // OLE can only revoke the target of a window that still exists.
    revokeDropTarget();
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return std::exchange(window, nullptr);
}

void FrameWindow::registerDropTarget(DropTarget* newTarget) {
    target = shareComObject(newTarget);
    if (FAILED(RegisterDragDrop(window, newTarget))) target.reset();
}

void FrameWindow::revokeDropTarget() {
    const ComRef<DropTarget> old = std::move(target);
    if (!old) return;
    old->disconnect();
    RevokeDragDrop(window);
    // A program that is dragging over the window has a proxy, which would call into the module after its unload.
    CoDisconnectObject(old.get(), 0);
}

void FrameWindow::setCursor(CursorType type) {
    if (!defaultCursor) defaultCursor = GetCursor();
    const LPCTSTR shape = systemCursorFor(type);
    SetCursor(shape ? LoadCursor(nullptr, shape) : defaultCursor);
}

bool FrameWindow::areButtonsSwapped() { return gWindowClass.areButtonsSwapped(); }

LRESULT FrameWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* self = reinterpret_cast<FrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        if (message == WM_SETCURSOR) {
            SetCursor(reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR)));
            return TRUE;
        }
        if (message == WM_DESTROY) self->letGoOfWindow();
        try {
            if (const auto answer = self->client.onWindowMessage(message, wParam, lParam)) return *answer;
        } catch (const std::bad_alloc&) {
            // One lost message is better than an exception in the host's message loop.
            return 0;
        }
    }
    return (IsWindowUnicode(window) ? DefWindowProcW : DefWindowProcA)(window, message, wParam, lParam);
}

}  // namespace FrameKit
