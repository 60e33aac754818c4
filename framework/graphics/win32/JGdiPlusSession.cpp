/*
 * Starts GDI+ on construction and, if that succeeded, shuts it down on destruction with the token
 * it received.
 */
#include "framework/graphics/win32/JGdiPlusSession.h"

#include "framework/graphics/win32/GdiPlus.h"

JGdiPlusSession::JGdiPlusSession() {
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR newToken = 0;
    started = Gdiplus::GdiplusStartup(&newToken, &input, nullptr) == Gdiplus::Ok;
    token = newToken;
}

JGdiPlusSession::~JGdiPlusSession() {
    if (started) Gdiplus::GdiplusShutdown(token);
}
