#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "framework/graphics/win32/Handles.h"
#include "host/Plugin.h"
#include "host/win32/Picture.h"

namespace host {

/// A window of the host's that holds one plug-in's editor at a time, idles it and passes keys on to it.
/// It belongs to the thread that made it, which must be in runMessageLoop() for anything to happen.
class PanelWindow {
public:
    static constexpr UINT kIdlePeriodMs = 20;

    /// The editor's top left corner will be at that point of the screen.
    explicit PanelWindow(POINT topLeft);
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;
    ~PanelWindow() { closeEditor(); }

    /// Takes the editor's size and name and shows it. Throws std::runtime_error when it does not open.
    /// The plug-in must live until closeEditor().
    void openEditor(Plugin& owner);
    /// The window stays on the screen.
    void closeEditor();

    HWND handle() const { return window.get(); }
    /// The editor's place on the screen, and what is to be seen there.
    RECT editorRect() const;
    Picture picture() const { return Picture::ofScreen(editorRect()); }

    /// Runs after every idle call, when all input and painting that was waiting has been dealt with.
    std::function<void()> onIdle;
    /// Runs when the user wants the window closed.
    std::function<void()> onCloseRequest;

private:
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool handleMessage(UINT message, WPARAM wParam);

    const POINT origin;
    Plugin* plugin = nullptr;
    JUniqueWindow window;
};

/// Serves the calling thread's windows until PostQuitMessage().
void runMessageLoop();

}  // namespace host
