/*
 * Connects an editor to its window on Windows: it draws the panel and makes the bitmaps, menus and
 * text fields that the editor's controls need. They all get the same text width, set at
 * construction. Text fields keep a reference to this window, since keys typed in them must also
 * end gestures here.
 */
#include "bindings/common/editor/win32/JEditorWindow.h"

#include "bindings/common/ModuleHandle.h"
#include "framekit/common/Module.h"
#include "framework/editor/JGuiEditor.h"
#include "framework/graphics/JCanvas.h"
#include "framework/graphics/win32/JWinGDIPlusBitmapImp.h"
#include "framework/graphics/win32/JWinGDIPlusOnscreenCanvasImp.h"
#include "framework/graphics/win32/JWinMatrixMenuImp.h"
#include "framework/graphics/win32/JWinTextEditImp.h"

namespace {

HINSTANCE thisModule() { return static_cast<HINSTANCE>(moduleHandle); }

/// A native text field gets its keys from the system, so they pass neither the frame nor the bridge control.
class BridgedTextEdit final : public JWinTextEditImpWithHandleEvent {
public:
    BridgedTextEdit(JEditorWindow& editorWindow, JTextWidth textWidth)
        : JWinTextEditImpWithHandleEvent(thisModule(), editorWindow.frameWindow(), textWidth), bridge(editorWindow) {}

    LRESULT handleWindowMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only a key press gets the extra handling; any other message goes straight to the base
        // class.
        if (message != WM_KEYDOWN) {
            return JWinTextEditImpWithHandleEvent::handleWindowMessage(field, message, wParam, lParam);
        }
        // Return sends the value to the host, after which this object may be gone.
        JEditorWindow& editorWindow = bridge;
        const JEditorWindow::Hold hold(editorWindow);
        const LRESULT answer = JWinTextEditImpWithHandleEvent::handleWindowMessage(field, message, wParam, lParam);
        // After the base call nothing may touch a member, so this goes through the reference
        // copied beforehand. The hold lasts until the function returns, and so covers this call.
        editorWindow.endGestures();
        return answer;
    }

private:
    JEditorWindow& bridge;
};

}  // namespace

JEditorWindow::JEditorWindow(JTextWidth width) : textWidth(width) { FrameKit::setModuleInstance(moduleHandle); }

void JEditorWindow::drawPanel(JGuiEditor& editor) {
    // Without a frame window there is nothing to draw on.
    if (!frameWindow()) return;
    // Lives through the whole drawing, and its event supplies the time.
    const Input input(*this);
    JWinGDIPlusOnscreenCanvasImp backEnd(frameWindow(), textWidth);
    JOnscreenCanvas canvas(backEnd);
    editor.draw(canvas, input.event.getTime(), {});
}

std::unique_ptr<JBitmapImp> JEditorWindow::makeBitmapImp(const char* name) const {
    return std::make_unique<JWinGDIPlusBitmapImp>(thisModule(), name, textWidth);
}

std::unique_ptr<JMatrixMenuImp> JEditorWindow::makeMatrixMenuImp() const {
    return std::make_unique<JWinMatrixMenuImp>(frameWindow(), textWidth);
}

std::unique_ptr<JTextEditImp> JEditorWindow::makeTextEditImp() {
    // The field must not outlive this object, to which it keeps a reference.
    return std::make_unique<BridgedTextEdit>(*this, textWidth);
}
