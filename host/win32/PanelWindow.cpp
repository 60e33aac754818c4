/*
 * Lends the client area of a top-level Win32 window to a plug-in's editor. Windows calls
 * windowProcedure(), which finds the object through the window's user data and lets
 * handleMessage() pass timer ticks and keys to the plug-in; what is not used there goes on to
 * DefWindowProcA(). runMessageLoop() drives all this on the window's own thread, and redirects
 * keys from child windows to the top-level one first.
 */
#include "host/win32/PanelWindow.h"

#include <stdexcept>
#include <utility>

namespace host {
namespace {

constexpr const char* kClassName = "QelvoMariselHost";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT_PTR kIdleTimer = 1;

Key keyOf(WPARAM windowsKey) {
    using enum Key::Virtual;
    Key key{.shift = GetKeyState(VK_SHIFT) < 0, .control = GetKeyState(VK_CONTROL) < 0};
    switch (windowsKey) {
        case VK_RETURN: key.virtualKey = kReturn; break;
        case VK_ESCAPE: key.virtualKey = kEscape; break;
        case VK_UP: key.virtualKey = kUp; break;
        case VK_DOWN: key.virtualKey = kDown; break;
        case VK_PRIOR: key.virtualKey = kPageUp; break;
        case VK_NEXT: key.virtualKey = kPageDown; break;
        // The unshifted character, a capital for a letter, or 0 when the key has none. Shift is
        // reported apart, in key.shift.
        default: key.character = static_cast<char>(MapVirtualKeyA(static_cast<UINT>(windowsKey), MAPVK_VK_TO_CHAR));
    }
    return key;
}

// Asks the window itself: a text field answers WM_GETDLGCODE with the wish for characters.
bool takesText(HWND window) {
    return (SendMessageA(window, WM_GETDLGCODE, 0, 0) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0;
}

}  // namespace

PanelWindow::PanelWindow(POINT topLeft) : origin(topLeft) {
    const WNDCLASSA windowClass{.lpfnWndProc = windowProcedure,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE),
                                .lpszClassName = kClassName};
    // For a second window this fails because the class exists already, and CreateWindowA() then
    // uses the earlier registration.
    RegisterClassA(&windowClass);
    window.reset(CreateWindowA(kClassName, "", kStyle, origin.x, origin.y, 0, 0, nullptr, nullptr,
                               windowClass.hInstance, nullptr));
    if (!window) throw std::runtime_error("the host cannot make a window");
    // Messages sent during CreateWindowA() come before this, so windowProcedure() finds null and
    // leaves them to DefWindowProcA().
    SetWindowLongPtrA(handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(handle(), kIdleTimer, kIdlePeriodMs, nullptr);
}

void PanelWindow::openEditor(Plugin& owner) {
    closeEditor();
    const std::optional<Size> size = owner.editorSize();
    if (!size) throw std::runtime_error("it has no panel");

    // The rectangle wanted for the client area, which AdjustWindowRect() then widens by the
    // borders and caption. With the origin at (100, 100) and a size of 400 x 300 it is (100, 100)
    // to (500, 400), and the caption ends up above y = 100.
    RECT frame{origin.x, origin.y, origin.x + size->width, origin.y + size->height};
    AdjustWindowRect(&frame, kStyle, FALSE);
    SetWindowTextA(handle(), owner.name().c_str());
    SetWindowPos(handle(), HWND_TOP, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);

    if (!owner.openEditor(handle())) throw std::runtime_error("its panel does not open");
    // Set only after success, so an editor that did not open is neither idled nor closed.
    plugin = &owner;
}

void PanelWindow::closeEditor() {
    // The pointer is cleared first, so a timer tick or key that arrives during the closing finds
    // no plug-in, and a second call does nothing.
    if (Plugin* const closing = std::exchange(plugin, nullptr)) closing->closeEditor();
}

RECT PanelWindow::editorRect() const {
    RECT rect{};
    GetClientRect(handle(), &rect);
    MapWindowPoints(handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LRESULT CALLBACK PanelWindow::windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const self = reinterpret_cast<PanelWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return self && self->handleMessage(message, wParam) ? 0 : DefWindowProcA(hwnd, message, wParam, lParam);
}

bool PanelWindow::handleMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_TIMER:
            if (plugin) plugin->idle();
            if (onIdle) onIdle();
            return true;
        case WM_KEYDOWN: return plugin && plugin->keyDown(keyOf(wParam));
        case WM_KEYUP: return plugin && plugin->keyUp(keyOf(wParam));
        case WM_CLOSE:
            if (onCloseRequest) onCloseRequest();
            // Counts as handled even without a callback; DefWindowProcA() would destroy the
            // window.
            return true;
        default: return false;
    }
}

void runMessageLoop() {
    // GetMessageA() answers 0 for WM_QUIT and -1 for an error, and both end the loop.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
        // As in a workstation, keys are the host's to hand out, unless the user is typing into a field.
        const bool isKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
        if (isKey && !takesText(message.hwnd)) message.hwnd = GetAncestor(message.hwnd, GA_ROOT);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace host
