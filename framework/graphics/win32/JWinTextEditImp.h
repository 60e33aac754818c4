#pragma once

#include <windows.h>

#include "framework/graphics/JTextEditImp.h"
#include "framework/graphics/win32/Handles.h"
#include "framework/graphics/win32/JWinText.h"

/// The text field as a borderless "EDIT" child of the editor's window, at least 28 by 14 pixels large. [ui]
/// It ends only when its owner says so. It takes the keyboard focus while it is open and, unless the user has put the
/// focus elsewhere, hands it back at the end to the window that had it before, so that the host's keys work again.
class JWinTextEditImp : public JTextEditImp {
public:
    /// The parent window is borrowed.
    JWinTextEditImp(HINSTANCE moduleInstance, HWND parentWindow, JTextWidth textWidth)
        : instance(moduleInstance), parent(parentWindow), width(textWidth) {}

    bool beginEdit(const JMouseInput& mouse) override;
    bool endEdit(bool commit) override;
    bool isEditing() const override { return window != nullptr; }
    JRect getEditRect() const override;

protected:
    /// For a subclass to install: passes each message to JWinTextEditImpWithHandleEvent::handleWindowMessage.
    static LRESULT CALLBACK editWindowProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

    HWND getWindow() const { return window.get(); }
    bool isWide() const { return width == JTextWidth::kWide; }
    /// For when Windows is destroying the field, along with its parent.
    void forgetWindow();

private:
    HWND createWindow(const JRect& rect) const;
    void fitFont(int32_t height);
    void readWindowText();

    HINSTANCE instance;
    HWND parent;
    JTextWidth width;
    JUniqueGdiObject<HFONT> font;  // Outlives the window that uses it.
    JUniqueWindow window;
    HWND previousFocus = nullptr;
};

/// The field that also ends by itself: Return and Ctrl+Break commit, Escape and the loss of focus cancel.
class JWinTextEditImpWithHandleEvent : public JWinTextEditImp {
public:
    using JWinTextEditImp::JWinTextEditImp;
    ~JWinTextEditImpWithHandleEvent() override { restoreWindowProc(); }

    bool beginEdit(const JMouseInput& mouse) override;
    bool endEdit(bool commit) override;

    virtual LRESULT handleWindowMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

private:
    WNDPROC exchangeWindowProc(WNDPROC procedure);
    void restoreWindowProc();

    WNDPROC previousProc = nullptr;
};
