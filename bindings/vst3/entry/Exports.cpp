// None of the three has an argument, so on i386 a host may call them as cdecl or as stdcall.

#include "bindings/vst3/PluginFactory.h"
#include "bindings/vst3/entry/Platform.h"

namespace {

constexpr JVst3Environment kEnvironment{kVst3ProductConstants, Vst3Platform::tickCount, Vst3Platform::createView};

}  // namespace

extern "C" bool InitDll() {
    Vst3Platform::prepareWindows();
    return true;
}

extern "C" Brontal::IPluginFactory* GetPluginFactory() {
    InitDll();  // Older hosts leave it out.
    return acquirePluginFactory(kEnvironment);
}

extern "C" bool ExitDll() { return true; }
