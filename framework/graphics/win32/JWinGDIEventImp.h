#pragma once

#include <windows.h>

#include "framework/graphics/JEvent.h"

/// Asks the system at the moment of each call, not at that of the message being handled. It may outlive its window.
class JWinGDIEventImp final : public JEventImp {
public:
    explicit JWinGDIEventImp(HWND editorWindow) : window(editorWindow) {}

    std::unique_ptr<JEventImp> clone() const override { return std::make_unique<JWinGDIEventImp>(*this); }

    JPoint getMousePosition() const override { return getCursorPosition(); }
    JMouseButtons getMouseButtons() const override;
    JModifierFlags getModifiers() const override;
    uint32_t getTime() const override { return GetTickCount(); }
    uint32_t getDoubleClickTime() const override { return GetDoubleClickTime(); }

    void setArrowCursor() override { setCursorShape(JCursorShape::kArrow); }
    /// Holds for every window of the editor window's class.
    void setCursorShape(JCursorShape shape) override;
    void showCursor() override { ShowCursor(TRUE); }
    void hideCursor() override { ShowCursor(FALSE); }
    void setCursorPosition(JPoint device) override;
    JPoint getCursorPosition() const override;

private:
    HWND window;
    bool buttonsSwapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
};
