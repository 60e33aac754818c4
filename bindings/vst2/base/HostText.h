#pragma once

#include <cstdint>
#include <string_view>

/// Writes at most `maxLength` characters and one zero, or nothing when `out` is null. Unlike copyText() it pads
/// nothing: hosts differ on whether a text limit includes the zero, so a short text must not touch the last byte.
inline void writeHostText(std::string_view text, char* out, int32_t maxLength) {
    if (out && maxLength >= 0) out[text.copy(out, maxLength)] = '\0';
}

/// Writes a value's text as writeHostText() does, for a host that shows no more than `maxLength` characters: without
/// the blanks that align it on a panel and, where it is still too long, with its leading number rounded to fewer
/// decimals, so that the unit after it stays whole. Only a text that no rounding makes short enough is cut.
void writeHostValueText(std::string_view text, char* out, int32_t maxLength);
