#pragma once

#include <cstdint>
#include <iterator>

/// The number of elements, in the type that hosts count in.
template <typename Container>
constexpr int32_t countOf(const Container& container) {
    return static_cast<int32_t>(std::size(container));
}

/// For indices that come from outside: the element, or null when there is no such index.
template <typename Container>
constexpr auto* elementAt(Container& container, int32_t index) {
    return index >= 0 && index < countOf(container) ? &container[index] : nullptr;
}
