#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owners of Win32 and COM objects. Each may be null.

template <auto Close>
struct JHandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <typename Handle, auto Close>
using JUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, JHandleCloser<Close>>;

/// A pen, brush, font, bitmap or region.
template <typename Handle>
using JUniqueGdiObject = JUniqueHandle<Handle, &DeleteObject>;
using JUniqueMemoryDc = JUniqueHandle<HDC, &DeleteDC>;
using JUniqueWindow = JUniqueHandle<HWND, &DestroyWindow>;
using JUniqueMenu = JUniqueHandle<HMENU, &DestroyMenu>;

struct JWindowDcReleaser {
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
    HWND window = nullptr;
};
/// `JUniqueWindowDc dc{GetDC(window), {window}};`
using JUniqueWindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, JWindowDcReleaser>;

struct JComReleaser {
    template <typename Interface>
    void operator()(Interface* object) const {
        object->Release();
    }
};
/// Holds one reference.
template <typename Interface>
using JComPtr = std::unique_ptr<Interface, JComReleaser>;
