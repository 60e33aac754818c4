/*
 * Looks up the module's `VSTPluginMain` export once, at construction, and hands that entry point
 * to a new `Vst2Plugin` on each `createPlugin` call.
 */
#pragma once

#include "host/Library.h"
#include "host/Module.h"
#include "host/vst2/Vst2Plugin.h"

namespace host {

class Vst2Module final : public Module {
public:
    explicit Vst2Module(const Library& library) : entry(library.find<PluginEntry>("VSTPluginMain")) {}

    const char* formatName() const override { return "VST 2.4"; }
    std::unique_ptr<Plugin> createPlugin() override { return std::make_unique<Vst2Plugin>(entry); }

private:
    const PluginEntry entry;
};

}  // namespace host
