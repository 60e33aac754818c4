#include "tests/modules/attacks/Desktop.h"

#include <gtest/gtest.h>

#include "tests/support/window/TestWindow.h"

Desktop::Desktop() : window(std::make_shared<TestWindow>(640, 400)) {}

void Desktop::openEditor(host::Plugin& plugin) {
    plugin.closeEditor();
    EXPECT_TRUE(plugin.openEditor(static_cast<TestWindow*>(window.get())->handle()));
}

void Desktop::idle(host::Plugin& plugin) {
    // Only a few: on a slow machine the panel's timer is due again as soon as the panel has been drawn.
    constexpr int kMessagesPerTurn = 3;
    MSG message;
    for (int i = 0; i < kMessagesPerTurn && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i)
        DispatchMessageW(&message);
    plugin.idle();
}
