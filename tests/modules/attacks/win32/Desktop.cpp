#include "tests/modules/attacks/Desktop.h"

#include <gtest/gtest.h>

#include "tests/support/window/TestWindow.h"

Desktop::Desktop() : window(std::make_shared<TestWindow>(640, 400)) {}

void Desktop::openEditor(host::Plugin& plugin) {
    plugin.closeEditor();
    EXPECT_TRUE(plugin.openEditor(static_cast<TestWindow*>(window.get())->handle()));
}

void Desktop::idle(host::Plugin& plugin) {
    pumpMessages();
    plugin.idle();
}
