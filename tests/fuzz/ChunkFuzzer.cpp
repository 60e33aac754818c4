/*
 * Offers each input to every running VST 2 module, first as a bank and then as a preset, and
 * checks the values of all programs if it is taken.
 */
#include "host/vst2/Vst2Plugin.h"
#include "tests/fuzz/Victims.h"

namespace {

using host::Vst2Plugin;

Victims<Vst2Plugin> victims(Format::kVst2);

/// Ends on the program that it began with.
void requireSoundPrograms(Vst2Plugin& plugin) {
    const intptr_t current = plugin.dispatch(effGetProgram);
    const int32_t count = plugin.aeffect().numPrograms;
    // With 8 programs and 5 current, this visits 6, 7, 0 and so on up to 5.
    for (int32_t step = 1; step <= count; ++step) {
        plugin.dispatch(effSetProgram, 0, (current + step) % count);
        requireSoundValues(plugin);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto kind : {Vst2Plugin::Chunk::kBank, Vst2Plugin::Chunk::kPreset}) {
        victims.attack([&](Vst2Plugin& plugin) {
            if (!plugin.setChunk(kind, {data, size})) return false;
            requireSoundPrograms(plugin);
            return true;
        });
    }
    return 0;
}
