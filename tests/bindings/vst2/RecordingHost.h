#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "bindings/vst2/interface/AEffect.h"

/// A host that keeps every call and answers from a table. One at a time: its callback has no way to find it.
class RecordingHost {
public:
    struct Call {
        int32_t opcode;
        int32_t index = 0;
        intptr_t value = 0;
        const void* pointer = nullptr;
        float option = 0.0f;

        bool operator==(const Call&) const = default;
    };

    RecordingHost() {
        current = this;
        calls.reserve(kCallsWithoutAllocating);
    }

    static intptr_t callback(AEffect*, HostOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) {
        current->calls.push_back({opcode, index, value, pointer, option});
        const auto answer = current->answers.find(opcode);
        return answer == current->answers.end() ? 0 : answer->second;
    }

    std::map<int32_t, intptr_t> answers{{audioMasterVersion, kVstVersion}};
    std::vector<Call> calls;

private:
    static constexpr size_t kCallsWithoutAllocating = 64;
    static inline RecordingHost* current = nullptr;
};
