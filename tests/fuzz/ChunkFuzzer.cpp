#include "host/vst2/Vst2Plugin.h"
#include "tests/fuzz/Victims.h"

namespace {

using host::Vst2Plugin;

Victims<Vst2Plugin> victims(Format::kVst2);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto kind : {Vst2Plugin::Chunk::kBank, Vst2Plugin::Chunk::kPreset}) {
        victims.attack([&](Vst2Plugin& plugin) { return plugin.setChunk(kind, {data, size}); });
    }
    return 0;
}
