#pragma once

#include <windows.h>

#include <ole2.h>

#include <memory>
#include <type_traits>

#include "framekit/common/Colour.h"
#include "framekit/common/Geometry.h"

namespace FrameKit {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
/// A pen, brush, font, bitmap or region. It must not be selected into a device context when it goes.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

struct ComReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComRef = std::unique_ptr<Interface, ComReleaser>;

/// Takes a reference of its own to `object`, which may be null.
template <typename Interface>
ComRef<Interface> shareComObject(Interface* object) {
    if (object) object->AddRef();
    return ComRef<Interface>(object);
}

struct WindowDcReleaser {
    HWND window = nullptr;
    void operator()(HDC device) const { ReleaseDC(window, device); }
};
using WindowDc = std::unique_ptr<HDC__, WindowDcReleaser>;

/// Empty for a null window, which the system would take to mean the whole screen.
inline WindowDc openWindowDc(HWND window) { return {window ? GetDC(window) : nullptr, WindowDcReleaser{window}}; }

/// The answer to one paint message.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window(window) { BeginPaint(window, &paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window, &paint); }

    HDC device() const { return paint.hdc; }
    CRect area() const { return {paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom}; }

private:
    HWND window;
    PAINTSTRUCT paint{};
};

/// Keeps OLE running on the thread that made it.
///
/// The thread's count is the host's too, so this takes away only what it added: nothing where the host has chosen
/// another threading model, and nothing from another thread that happens to destroy it.
class OleSession {
public:
    OleSession() = default;
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
    ~OleSession() {
        if (started && thread == GetCurrentThreadId()) OleUninitialize();
    }

private:
    bool started = SUCCEEDED(OleInitialize(nullptr));
    DWORD thread = GetCurrentThreadId();
};

inline RECT toRECT(const CRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
inline COLORREF toCOLORREF(CColour colour) { return RGB(colour.red, colour.green, colour.blue); }

}  // namespace FrameKit
