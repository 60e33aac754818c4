#pragma once

#include <atomic>
#include <optional>

#include "framework/core/JShared.h"

/// Carries a value from any thread to one reader, without waiting. Of several posted between two looks, the last
/// arrives; one that is posted during a look may arrive twice.
template <typename Value>
class JLatest {
public:
    void post(Value newValue) {
        value = newValue;
        pending = true;
    }

    std::optional<Value> take() { return pending.exchange(false) ? std::optional<Value>(value.get()) : std::nullopt; }

private:
    JShared<Value> value;
    std::atomic<bool> pending = false;
};
