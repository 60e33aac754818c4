#pragma once

#include <cstdint>

// What the framework's operations answer when they can be refused.
inline constexpr int32_t kDone = 0;
inline constexpr int32_t kNotDone = 999;
