#include <cstring>

#include "tests/fuzz/Victims.h"

namespace {

Victims<host::Plugin> victims(Format::kVst3);

/// The controller limits the values that it shows, so look at the processor's own, which follow the header.
void requireSoundRecords(const host::Bytes& state) {
    for (size_t at = sizeof(float); at < state.size(); at += sizeof(float)) {
        float value = 0.0f;
        std::memcpy(&value, &state[at], sizeof value);
        require(value >= 0.0f && value <= 1.0f, "stored values stay in 0..1");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    victims.attack([&](host::Plugin& plugin) {
        const bool taken = plugin.restoreState({data, size});
        requireSoundRecords(plugin.saveState());
        return taken;
    });
    return 0;
}
