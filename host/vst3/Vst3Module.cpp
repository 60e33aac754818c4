/*
 * Brackets the factory's lifetime with the module's `InitDll` and `ExitDll` calls.
 */
#include "host/vst3/Vst3Module.h"

#include "host/vst3/Vst3Plugin.h"

namespace host {

Vst3Module::Vst3Module(const Library& library) : exitDll(library.find<Notification>("ExitDll")) {
    const auto getPluginFactory = library.find<IPluginFactory* (*)()>("GetPluginFactory");
    if (!library.find<Notification>("InitDll")()) throw std::runtime_error("InitDll fails");
    pluginFactory = IPtr<IPluginFactory>::adopt(getPluginFactory());
    if (pluginFactory) return;
    // The destructor does not run after a throw, so the successful `InitDll` is balanced here.
    exitDll();
    throw std::runtime_error("it has no factory");
}

Vst3Module::~Vst3Module() {
    // The factory's code must not be called after `ExitDll`.
    pluginFactory.reset();
    exitDll();
}

std::unique_ptr<Plugin> Vst3Module::createPlugin() { return std::make_unique<Vst3Plugin>(*pluginFactory); }

}  // namespace host
