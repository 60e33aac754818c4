#pragma once

#include <cstdint>
#include <string_view>

/// Writes at most `maxLength` characters and one zero, or nothing when `out` is null. Unlike copyText() it pads
/// nothing: hosts differ on whether a text limit includes the zero, so a short text must not touch the last byte.
inline void writeHostText(std::string_view text, char* out, int32_t maxLength) {
    if (out && maxLength >= 0) out[text.copy(out, maxLength)] = '\0';
}
