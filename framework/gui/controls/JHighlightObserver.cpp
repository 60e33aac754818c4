/*
 * Runs the state of one highlight: requests switch it on, ticks time it, and the off modes loosen
 * or end it. Time passes only through highlightTick, so without ticks a timed highlight stays on.
 */
#include "framework/gui/controls/JHighlightObserver.h"

void JHighlightObserver::highlightOn(JHighlightOn mode, bool hold) {
    const bool lock = mode == JHighlightOn::kLocked;
    const bool accepted = lock || (mode == JHighlightOn::kTimed && !state.locked);
    if (!accepted) return;
    // Replaces the whole state, so a repeated request also discards the old start time and the
    // timeout begins afresh.
    state = {.highlighted = true, .held = lock || hold, .locked = lock, .restartPending = true};
    onHighlightOn(mode);
}

void JHighlightObserver::highlightOff(JHighlightOff mode) {
    if (mode == JHighlightOff::kUnlock) {
        // `held` stays set, so the timeout can't end the highlight until a kDropHold follows.
        state.locked = false;
    } else if (mode == JHighlightOff::kDropHold && !state.locked) {
        state.held = false;
    } else if (mode == JHighlightOff::kClear || (mode == JHighlightOff::kTimeout && !state.held)) {
        state = {};
        onHighlightOff(mode);
    }
}

void JHighlightObserver::highlightTick(uint32_t time) {
    if (state.restartPending) {
        state.restartPending = false;
        state.timeoutStart = time;
    }
    // The unsigned difference survives a wrap of the tick count: from 0xFFFFFF00 to 0x00000100 it
    // is 512. While the highlight is held, later ticks keep asking, so one that is overdue ends at
    // the first tick after its hold is dropped.
    if (state.timeoutStart && time - *state.timeoutStart > kDuration) highlightOff(JHighlightOff::kTimeout);
}
