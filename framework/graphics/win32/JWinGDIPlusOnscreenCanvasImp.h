#pragma once

#include "framework/graphics/win32/Handles.h"
#include "framework/graphics/win32/JWinGDIPlusCanvasImp.h"

/// The canvas of a window, for one paint. Each operation is finished in memory and then copied to the window, whose
/// other pixels stay as they are.
class JWinGDIPlusOnscreenCanvasImp final : public JWinGDIPlusCanvasImp {
public:
    JWinGDIPlusOnscreenCanvasImp(HWND window, JTextWidth width);

    JGdiPlusPixels* getBitmap() override { return nullptr; }

private:
    /// Reading the screen is slow, so it is done only when needed; a panel with an opaque background never needs it.
    void needBackdrop() override;
    void changed(const JRect& rect) override;

    JUniqueWindowDc windowDc;
    bool hasBackdrop = false;
};
