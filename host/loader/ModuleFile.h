#pragma once

#include <memory>
#include <string>

#include "host/Library.h"
#include "host/Module.h"

namespace host {

/// A plug-in file, loaded for as long as the object lives. Its extension tells its format.
class ModuleFile {
public:
    /// Throws std::runtime_error for a file that is not a module.
    explicit ModuleFile(const std::string& path);

    const char* formatName() const { return module->formatName(); }
    std::unique_ptr<Plugin> createPlugin() { return module->createPlugin(); }

private:
    Library library;
    std::unique_ptr<Module> module;
};

}  // namespace host
