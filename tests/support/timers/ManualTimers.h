#pragma once

#include <cstdint>
#include <vector>

/// FrameKit's timers, fired by the test instead of by a message loop.
namespace manual_timers {

/// Fires every running timer once.
void fire();
/// The period of each running timer, in milliseconds, oldest first.
std::vector<int32_t> periods();

}  // namespace manual_timers
