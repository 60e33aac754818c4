#pragma once

#include <memory>
#include <new>
#include <utility>

/// As std::make_unique, but answers null when memory runs out, also inside the constructor.
template <typename T, typename... Arguments>
std::unique_ptr<T> makeOrNull(Arguments&&... arguments) {
    try {
        return std::make_unique<T>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
