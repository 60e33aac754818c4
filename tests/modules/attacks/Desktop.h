#pragma once

#include <memory>

#include "host/Plugin.h"

/// The host's window and message loop. A native module has no panel, so there both calls only idle the plug-in.
class Desktop {
public:
    Desktop();

    void openEditor(host::Plugin& plugin);
    /// One turn of the host's ui thread.
    void idle(host::Plugin& plugin);

private:
    std::shared_ptr<void> window;
};
