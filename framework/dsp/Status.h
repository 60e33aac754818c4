#pragma once

#include <cstdint>
#include <limits>

// What the plain signal and parsing functions answer. Callers may OR several statuses together and test once.
inline constexpr int32_t kStatusOk = 0;
inline constexpr int32_t kStatusFailed = std::numeric_limits<int32_t>::min();  // 0x80000000
