#pragma once

#include <atomic>

/// A number or flag that any thread may read or write without a lock, and that can be copied like a plain one, so
/// that it can live in records and vectors. Each read and each write is atomic; a read followed by a write is not.
template <typename T>
class JShared {
    static_assert(std::atomic<T>::is_always_lock_free);

public:
    constexpr JShared(T initial = {}) : value(initial) {}
    JShared(const JShared& other) : value(other.get()) {}

    JShared& operator=(const JShared& other) {
        value.store(other.get());
        return *this;
    }
    JShared& operator=(T newValue) {
        value.store(newValue);
        return *this;
    }

    T get() const { return value.load(); }
    operator T() const { return get(); }

private:
    std::atomic<T> value;
};
