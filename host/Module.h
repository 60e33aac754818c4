#pragma once

#include <memory>

#include "host/Plugin.h"

namespace host {

/// The entry points of one loaded module. Like the rest of the host it reports a module that misbehaves by throwing
/// std::runtime_error with a message for the user.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    virtual const char* formatName() const = 0;
    /// A new instance, opened but not yet prepared.
    virtual std::unique_ptr<Plugin> createPlugin() = 0;
};

}  // namespace host
