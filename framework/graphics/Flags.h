#pragma once

#include <type_traits>

/// Specialise as true to give an `enum class` of bits the operations below.
template <typename Enum>
inline constexpr bool kIsFlagSet = false;

template <typename Enum>
concept FlagSet = kIsFlagSet<Enum>;

template <FlagSet Flags>
constexpr Flags operator|(Flags a, Flags b) {
    using Bits = std::underlying_type_t<Flags>;
    return static_cast<Flags>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

/// Whether any bit of `wanted` is set.
template <FlagSet Flags>
constexpr bool hasFlag(Flags flags, Flags wanted) {
    using Bits = std::underlying_type_t<Flags>;
    return (static_cast<Bits>(flags) & static_cast<Bits>(wanted)) != 0;
}

/// `flags` with the bits of `flag` set or cleared.
template <FlagSet Flags>
constexpr Flags withFlag(Flags flags, Flags flag, bool set) {
    using Bits = std::underlying_type_t<Flags>;
    return set ? flags | flag : static_cast<Flags>(static_cast<Bits>(flags) & ~static_cast<Bits>(flag));
}
