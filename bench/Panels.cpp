#include <windows.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench/Cases.h"
#include "host/loader/ModuleFile.h"
#include "host/win32/PanelWindow.h"

namespace bench {
namespace {

constexpr DWORD kTickMs = host::PanelWindow::kIdlePeriodMs;
constexpr double kOpeningMilliseconds = 150.0;
constexpr int32_t kSettlingTicks = 5;
constexpr int32_t kQuietTicks = 25;
constexpr int32_t kDragSteps = 60;
constexpr POINT kWindowAt{100, 100};

/// Where a drag begins on a new instance's panel, and one parameter that it moves.
struct Drag {
    const char* name;
    Product product;
    POINT from;
    int32_t parameter;
};

constexpr Drag kDrags[] = {
    {"one step of a knob drag, drawn", Product::kCompressor, {433, 92}, compressor::Param::kGain},
    {"one step of a knob drag, drawn", Product::kEqualiser, {339, 251}, equaliser::Param::kMfGain},
    {"one step of a graph drag, drawn", Product::kEqualiser, {341, 109}, equaliser::Param::kMfGain},
};

/// Serves the window while `user` runs on a thread of its own: a VST 2 editor keeps this one as long as it is dragged.
void serveWhile(const std::function<void()>& user) {
    const std::jthread thread([&user, uiThread = GetCurrentThreadId()] {
        user();
        PostThreadMessageA(uiThread, WM_QUIT, 0, 0);
    });
    host::runMessageLoop();
}

void serveTicks(int32_t ticks) {
    serveWhile([ticks] { Sleep(ticks * kTickMs); });
}

double threadMilliseconds() {
    constexpr double kUnitsPerMillisecond = 1e4;
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    return static_cast<double>(std::bit_cast<uint64_t>(kernel) + std::bit_cast<uint64_t>(user)) / kUnitsPerMillisecond;
}

void pointAt(LONG x, LONG y) { SetCursorPos(kWindowAt.x + x, kWindowAt.y + y); }
void pointAway() { SetCursorPos(0, 0); }

/// Without waiting for the host's tick, which is not the panel's doing.
void openAndDraw(host::PanelWindow& window, host::Plugin& plugin) {
    window.openEditor(plugin);
    const auto paint = [&] { RedrawWindow(window.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
    paint();
    plugin.idle();
    paint();
}

void measureOpening(host::PanelWindow& window, host::Plugin& plugin, Report& report) {
    const auto checkAndClose = [&] {
        // Peeking, which handles nothing, has the window's picture sent to the screen.
        MSG message;
        PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        const host::Picture first = window.picture();
        serveTicks(kSettlingTicks);
        if (window.picture() != first) throw std::runtime_error("its first picture is not the whole panel");
        window.closeEditor();
    };
    const double milliseconds = medianMilliseconds([&] { openAndDraw(window, plugin); }, checkAndClose);
    report.check("opening the panel, to its first full picture", milliseconds, kOpeningMilliseconds, "ms");
}

/// With the panel inverted behind its back, whatever it draws shows.
void measureIdling(host::PanelWindow& window, host::Plugin& plugin, Report& report) {
    constexpr uint32_t kColourBits = 0xFFFFFF;
    openAndDraw(window, plugin);
    serveTicks(kSettlingTicks);
    const host::Picture before = window.picture();
    const HWND panel = GetWindow(window.handle(), GW_CHILD);
    const HDC device = GetDC(panel);
    PatBlt(device, 0, 0, before.size.width, before.size.height, DSTINVERT);
    ReleaseDC(panel, device);

    serveTicks(kQuietTicks);
    const host::Picture after = window.picture();
    double drawn = 0.0;
    for (size_t i = 0; i < before.pixels.size(); ++i) drawn += after.pixels[i] != (before.pixels[i] ^ kColourBits);
    report.check("drawn while idle with nothing changed", drawn, 0.0, "pixels");
}

/// The processor time of the ui thread, so the idle tick between two steps counts too, but not the waiting for it.
void measureDrag(const Drag& drag, host::PanelWindow& window, host::Plugin& plugin, Report& report) {
    constexpr LONG kReach = 6;
    openAndDraw(window, plugin);
    pointAt(drag.from.x, drag.from.y);
    serveTicks(kSettlingTicks);

    const double start = threadMilliseconds();
    // On this thread: Wine shows it another's press only later, and the panel would take the button for released.
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    serveWhile([&drag] {
        for (int32_t step = 0; step < kDragSteps; ++step) {
            Sleep(2 * kTickMs);
            const LONG offset = step % 2 == 0 ? kReach : -kReach;
            pointAt(drag.from.x + offset, drag.from.y + offset);
        }
        Sleep(2 * kTickMs);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        Sleep(kSettlingTicks * kTickMs);
    });
    const double milliseconds = threadMilliseconds() - start;
    window.closeEditor();

    const auto steps = std::ranges::count_if(plugin.takeEdits(), [&](const host::Edit& edit) {
        return edit.kind == host::Edit::Kind::kChange && edit.parameter == drag.parameter;
    });
    if (steps == 0) throw std::runtime_error("its panel does not follow the drag");
    report.check(drag.name, milliseconds / static_cast<double>(std::min<int64_t>(steps, kDragSteps)), kTickMs, "ms");
}

}  // namespace

void measurePanel(const ModuleCase& moduleCase, Report& report) {
    host::ModuleFile module(moduleCase.path());
    std::unique_ptr<host::Plugin> plugin;
    host::PanelWindow window(kWindowAt);
    const auto startAfresh = [&] {
        window.closeEditor();
        pointAway();
        plugin = module.createPlugin();
        plugin->prepare({.sampleRate = kRate});
    };

    startAfresh();
    measureOpening(window, *plugin, report);
    measureIdling(window, *plugin, report);
    for (const Drag& drag : kDrags) {
        if (drag.product != moduleCase.product) continue;
        startAfresh();
        measureDrag(drag, window, *plugin, report);
    }
}

}  // namespace bench
