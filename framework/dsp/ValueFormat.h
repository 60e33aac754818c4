#pragma once

#include <cstdint>
#include <string_view>

// Plain values as display text. The decimal point is "." whatever locale the host has set. Every function writes a
// terminated text into a buffer of kValueTextSize bytes and answers its length.

inline constexpr int32_t kValueTextSize = 256;

/// As printf's "%<width>.<decimals>f", followed by `suffix`.
int32_t formatFixed(double value, int32_t width, int32_t decimals, char* out, std::string_view suffix = {});

/// As printf's "%<width>d", or "%0<width>d" when `fill` is '0'.
int32_t formatInteger(int32_t value, int32_t width, char* out, char fill = ' ');

/// `text` itself, cut to the buffer.
int32_t formatLiteral(std::string_view text, char* out);

// The integer part; the first three narrow it to 16 bits.
int32_t formatInt(float value, char* out);    ///< "%d"
int32_t formatInt03(float value, char* out);  ///< "%03d"
int32_t formatInt2(float value, char* out);   ///< "%2d"
int32_t formatLong(float value, char* out);   ///< "%ld"

inline int32_t formatFloat10p3(float value, char* out) { return formatFixed(value, 10, 3, out); }
inline int32_t formatFloat10p2(float value, char* out) { return formatFixed(value, 10, 2, out); }
inline int32_t formatFloat10p1(float value, char* out) { return formatFixed(value, 10, 1, out); }
inline int32_t formatFloat6p2(float value, char* out) { return formatFixed(value, 6, 2, out); }
inline int32_t formatFloat6p6(float value, char* out) { return formatFixed(value, 6, 6, out); }
inline int32_t formatFloat5p5(float value, char* out) { return formatFixed(value, 5, 5, out); }
inline int32_t formatFloat5p4(float value, char* out) { return formatFixed(value, 5, 4, out); }
inline int32_t formatFloat5p3(float value, char* out) { return formatFixed(value, 5, 3, out); }
inline int32_t formatFloat5p2(float value, char* out) { return formatFixed(value, 5, 2, out); }
inline int32_t formatFloat5p1(float value, char* out) { return formatFixed(value, 5, 1, out); }
