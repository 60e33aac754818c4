#pragma once

#include <new>

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

/// Runs the body of a method that allocates. An exception must not reach the host, which could not unwind it.
template <typename Body>
Result guarded(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}

}  // namespace Brontal
