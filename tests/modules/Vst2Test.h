#pragma once

#include <cstdint>

#include "host/vst2/Vst2Plugin.h"
#include "tests/modules/Listening.h"

class Vst2Test : public ModuleTest {
protected:
    using Chunk = host::Vst2Plugin::Chunk;

    static host::Vst2Plugin& asVst2(host::Plugin& any) { return static_cast<host::Vst2Plugin&>(any); }
    host::Vst2Plugin& vst2() { return asVst2(*plugin); }
    static bool isCompressor() { return GetParam().product == Product::kCompressor; }

    /// By number, so that a slip in the names that plug-in and host share cannot hide.
    intptr_t send(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr) {
        return vst2().dispatch(EffectOpcode{opcode}, index, value, pointer);
    }
    intptr_t request(int32_t number, void* record) { return vst2().dispatch(effVendorSpecific, number, 0, record); }
};
