#pragma once

#include <windows.h>

#include <memory>

#include "framework/graphics/JEvent.h"
#include "framework/graphics/win32/JGdiPlusSession.h"
#include "framework/graphics/win32/JWinGDIEventImp.h"
#include "framework/graphics/win32/JWinText.h"
#include "framework/gui/JEditorWrapper.h"

class JGuiEditor;

/// The Windows side of a binding's editor object: its GDI+ session, and all that is made on its frame's window. [ui]
///
/// From inside any call that reaches it, the host may close the editor and let go of the plug-in. Closing takes effect
/// at once. Deletion waits for the last `Hold`, of which every way in from a window or a timer takes one.
class JEditorWindow {
public:
    class Hold {
    public:
        explicit Hold(JEditorWindow& held) : held(held) { held.retain(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { held.letGo(); }

    private:
        JEditorWindow& held;
    };

    /// The live state of mouse and keyboard over the frame's window, for the length of one call on the editor.
    class Input {
    public:
        explicit Input(JEditorWindow& owner) : hold(owner), backEnd(owner.frameWindow()) {}

    private:
        Hold hold;
        JWinGDIEventImp backEnd;

    public:
        JEvent event{backEnd};
    };

    /// Null while the editor is closed, and once the host has destroyed the window around it.
    virtual HWND frameWindow() const = 0;
    /// Tells the host that the user has let go of every parameter.
    virtual void endGestures() = 0;

    /// Draws the panes that need it straight onto the window.
    void drawPanel(JGuiEditor& editor);

protected:
    explicit JEditorWindow(JTextWidth width);
    ~JEditorWindow() = default;

    std::unique_ptr<JBitmapImp> makeBitmapImp(const char* name) const;
    std::unique_ptr<JMatrixMenuImp> makeMatrixMenuImp() const;
    std::unique_ptr<JTextEditImp> makeTextEditImp();

private:
    virtual void retain() = 0;
    /// May delete the object.
    virtual void letGo() = 0;

    JTextWidth textWidth;
    /// As part of a base class, it outlasts the framework editor and its bitmaps.
    JGdiPlusSession gdiplusScope;
};
