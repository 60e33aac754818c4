#include "tests/fuzz/Victims.h"

namespace {

Victims<host::Plugin> victims(Format::kVst3);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    victims.attack([&](host::Plugin& plugin) { return plugin.restoreState({data, size}); });
    return 0;
}
