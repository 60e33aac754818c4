#include "framework/graphics/win32/JWinTextEditImp.h"

#include <optional>
#include <tuple>
#include <utility>

#include "framework/graphics/JEvent.h"
#include "framework/graphics/win32/WindowCoordinates.h"

namespace {

constexpr int32_t kLeastWidth = 28;
constexpr int32_t kLeastHeight = 14;

void growAboutMiddle(int32_t& low, int32_t& high, int32_t least) {
    if (high - low >= least) return;
    low = (low + high) / 2 - least / 2;
    high = low + least;
}

/// For a message that ends the edit, whether it commits.
std::optional<bool> verdictOf(UINT message, WPARAM key) {
    if (message == WM_KEYDOWN && (key == VK_RETURN || key == VK_CANCEL)) return true;
    if ((message == WM_KEYDOWN && key == VK_ESCAPE) || message == WM_KILLFOCUS) return false;
    return std::nullopt;
}

}  // namespace

bool JWinTextEditImp::beginEdit(const JMouseInput& mouse) {
    if (window) return false;
    JRect rect = mouse.event.rectToDevice(owner->getHitRect());
    growAboutMiddle(rect.left, rect.right, kLeastWidth);
    growAboutMiddle(rect.top, rect.bottom, kLeastHeight);

    window.reset(createWindow(rect));
    if (!window) return false;
    SetWindowLongPtrW(getWindow(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    fitFont(rect.height());
    SendMessageW(getWindow(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    // All of it, from past its end back to the caret at its start: a text wider than the field then shows from its
    // first character, and what is typed over it starts at the left edge, not behind it, where the field would have
    // scrolled to show a caret at the end.
    SendMessageW(getWindow(), EM_SETSEL, kMaxTextLength, 0);
    SendMessageW(getWindow(), EM_LIMITTEXT, kMaxTextLength, 0);
    previousFocus = SetFocus(getWindow());
    return true;
}

HWND JWinTextEditImp::createWindow(const JRect& rect) const {
    const auto create = [&](auto createWindowEx, auto* className, auto* title) {
        return createWindowEx(0, className, title, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect.left, rect.top,
                              rect.width(), rect.height(), parent, nullptr, instance, nullptr);
    };
    return isWide() ? create(CreateWindowExW, L"EDIT", toWide(text.c_str(), width).c_str())
                    : create(CreateWindowExA, "EDIT", text.c_str());
}

void JWinTextEditImp::fitFont(int32_t height) {
    LOGFONTW description{};
    if (const LRESULT current = SendMessageW(getWindow(), WM_GETFONT, 0, 0)) {
        GetObjectW(reinterpret_cast<HFONT>(current), sizeof description, &description);
    }
    description.lfHeight = height;
    font.reset(CreateFontIndirectW(&description));
    SendMessageW(getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
}

bool JWinTextEditImp::endEdit(bool commit) {
    if (window && commit) readWindowText();
    // Where the user has put the focus elsewhere, it stays.
    const bool hasFocus = window && GetFocus() == getWindow();
    const HWND giveFocusTo = std::exchange(previousFocus, nullptr);
    window.reset();
    font.reset();
    if (hasFocus && IsWindow(giveFocusTo)) SetFocus(giveFocusTo);
    return false;
}

void JWinTextEditImp::readWindowText() {
    if (isWide()) {
        wchar_t typed[kMaxTextLength] = {};
        GetWindowTextW(getWindow(), typed, kMaxTextLength);
        text.assign(fromWide(typed, width).c_str());
    } else {
        char typed[kMaxTextLength] = {};
        GetWindowTextA(getWindow(), typed, kMaxTextLength);
        text.assign(typed);
    }
}

void JWinTextEditImp::forgetWindow() { std::ignore = window.release(); }

JRect JWinTextEditImp::getEditRect() const {
    if (!window) return {};
    const JRect rect = screenRectOf(getWindow()).movedBy(-screenRectOf(parent).topLeft());
    const JPoint topLeft = clampToWindowRange(rect.topLeft());
    const JPoint bottomRight = clampToWindowRange(rect.bottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

LRESULT CALLBACK JWinTextEditImp::editWindowProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* backEnd = reinterpret_cast<JWinTextEditImp*>(GetWindowLongPtrW(field, GWLP_USERDATA));
    return static_cast<JWinTextEditImpWithHandleEvent*>(backEnd)->handleWindowMessage(field, message, wParam, lParam);
}

bool JWinTextEditImpWithHandleEvent::beginEdit(const JMouseInput& mouse) {
    const bool opened = JWinTextEditImp::beginEdit(mouse);
    if (isEditing() && !previousProc) previousProc = exchangeWindowProc(editWindowProc);
    return opened;
}

bool JWinTextEditImpWithHandleEvent::endEdit(bool commit) {
    // First, so that the loss of focus that comes with closing is not taken for the user's cancel.
    restoreWindowProc();
    return JWinTextEditImp::endEdit(commit);
}

WNDPROC JWinTextEditImpWithHandleEvent::exchangeWindowProc(WNDPROC procedure) {
    // The function used here decides the width of the text messages that the window gets from now on.
    const auto setWindowLongPtr = isWide() ? SetWindowLongPtrW : SetWindowLongPtrA;
    return reinterpret_cast<WNDPROC>(
        setWindowLongPtr(getWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void JWinTextEditImpWithHandleEvent::restoreWindowProc() {
    if (previousProc) exchangeWindowProc(std::exchange(previousProc, nullptr));
}

LRESULT JWinTextEditImpWithHandleEvent::handleWindowMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    // A host's dialog would otherwise keep Return, Escape and Tab for itself.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;

    // Taken now, because the owner may delete this object.
    const auto callWindowProc = isWide() ? CallWindowProcW : CallWindowProcA;
    const WNDPROC next = previousProc;

    if (const std::optional<bool> commit = verdictOf(message, wParam)) {
        owner->endModal(*commit);
        if (!IsWindow(field)) return 0;
    } else if (message == WM_NCDESTROY) {
        restoreWindowProc();
        forgetWindow();
    }
    return callWindowProc(next, field, message, wParam, lParam);
}
