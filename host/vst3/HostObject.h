#pragma once

#include <atomic>

#include "bindings/vst3/interface/IParameterChanges.h"
#include "bindings/vst3/interface/IPtr.h"

namespace host {

// This side of the host speaks nothing but these interfaces.
using namespace Brontal;
using namespace Brontal::Vst;

/// How many objects of the host exist. One that outlasts its plug-in has a reference that was never given back.
inline std::atomic<int32_t> liveHostObjects = 0;

/// An object of the host's with these interfaces. It starts with its creator's reference; a creator that never
/// releases that one may keep the object on the stack, or as a member.
template <typename First, typename... Others>
class HostObject : public First, public Others... {
public:
    HostObject() { ++liveHostObjects; }
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() { --liveHostObjects; }

    Result VST3_CALL queryInterface(const TUID& id, void** object) override {
        *object = nullptr;
        First* first = this;
        const bool found =
            offer<FUnknown>(first, id, object) || offer(first, id, object) || (offer<Others>(this, id, object) || ...);
        return found ? kResultOk : kNoInterface;
    }
    uint32_t VST3_CALL addRef() override { return ++count; }
    uint32_t VST3_CALL release() override {
        const uint32_t remaining = --count;
        if (remaining == 0) delete this;
        return remaining;
    }

    uint32_t references() const { return count; }

private:
    std::atomic<uint32_t> count = 1;
};

}  // namespace host
