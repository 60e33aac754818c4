#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "host/win32/PanelWindow.h"

/// The host's ui thread with two windows, away from the screen's corner. The test's own thread plays the user: a VST 2
/// editor keeps the ui thread for as long as a button is down.
///
/// Time is counted in the host's turns, never on the clock. A turn comes when the ui thread has nothing else to do, or
/// when an editor lets the host idle in mid-drag, so a slow machine only makes turns longer.
class Desk {
public:
    /// There is one for all tests, because without a window manager a window takes seconds to close.
    static Desk& instance();

    /// Runs `work` on the ui thread in its next turn, and hands back its result or exception.
    template <typename Work>
    auto ui(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        runInNextTurn(std::ref(task));
        return result.get();
    }

    /// Returns when every editor has seen all input so far, idled and drawn.
    void settle();
    /// Asks on the ui thread, turn after turn; false when the condition is not going to come true.
    bool eventually(const std::function<bool()>& condition);

    host::PanelWindow& window(size_t index) { return *windows.at(index); }
    /// [ui] Lets the plug-in's idle requests count as turns.
    void serve(host::Plugin& plugin) {
        plugin.onIdleRequest = [this] { takeTurn(); };
    }

private:
    Desk();
    ~Desk();

    void runInNextTurn(const std::function<void()>& work);
    void takeTurn();

    std::array<std::unique_ptr<host::PanelWindow>, 2> windows;
    std::atomic<const std::function<void()>*> pending = nullptr;
    std::jthread thread;
};
