#pragma once

#include "bindings/vst3/interface/IPluginFactory.h"
#include "bindings/vst3/interface/IPtr.h"
#include "host/Library.h"
#include "host/Module.h"

namespace host {

/// A VST 3 module between `InitDll` and `ExitDll`. The library must outlive it.
class Vst3Module final : public Module {
public:
    explicit Vst3Module(const Library& library);
    ~Vst3Module() override;

    const char* formatName() const override { return "VST 3"; }
    std::unique_ptr<Plugin> createPlugin() override;

    Brontal::IPluginFactory& factory() const { return *pluginFactory; }

private:
    using Notification = bool (*)();

    Notification exitDll;
    Brontal::IPtr<Brontal::IPluginFactory> pluginFactory;
};

}  // namespace host
