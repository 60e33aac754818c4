#pragma once

#include <atomic>
#include <thread>

/// A borrowed pointer that other threads may be using at the moment when its owner wants it back.
template <typename T>
class JRevocablePointer {
public:
    /// [ui] Returns once nobody uses the previous object any more, so that it may be deleted. Not from within `use`.
    void set(T* replacement) {
        object = replacement;
        while (users > 0) std::this_thread::yield();
    }

    /// [ui] The thread that calls `set` needs no protection from it.
    T* get() const { return object; }

    /// [any] Never waits. Answers what `action` does with the object, or false without one.
    template <typename Action>
    bool use(Action action) {
        const Use counted{users};
        T* const current = object;
        return current && action(*current);
    }

private:
    struct Use {
        explicit Use(std::atomic<int>& counter) : count(counter) { ++count; }
        ~Use() { --count; }
        std::atomic<int>& count;
    };

    std::atomic<T*> object = nullptr;
    std::atomic<int> users = 0;
};
