#pragma once

#include <cstdint>
#include <optional>

enum class JHighlightOn : int32_t {
    kLocked = 0,  ///< Held, and deaf to timed requests until it is unlocked.
    kTimed = 1,
};

enum class JHighlightOff : int32_t {
    kUnlock = -1,   ///< The highlight stays, and stays held.
    kClear = 0,     ///< Ends it whatever its state.
    kDropHold = 1,  ///< Leaves it to its timeout, unless it is locked.
    kTimeout = 2,   ///< Ends it unless it is held.
};

/// The highlight of one control: once on, it ends by itself after two seconds of idle ticks, unless it is held. [ui]
class JHighlightObserver {
public:
    explicit JHighlightObserver(int32_t observerId) : id(observerId) {}
    virtual ~JHighlightObserver() = default;

    int32_t getObserverId() const { return id; }
    bool isHighlighted() const { return state.highlighted; }
    bool isHighlightHeld() const { return state.held; }
    bool isHighlightLocked() const { return state.locked; }

    /// The timeout starts at the next tick. `hold` counts for a timed highlight only.
    void highlightOn(JHighlightOn mode, bool hold);
    void highlightOff(JHighlightOff mode);
    /// `time` is a tick count in milliseconds.
    void highlightTick(uint32_t time);

protected:
    virtual void onHighlightOn(JHighlightOn /*mode*/) {}
    virtual void onHighlightOff(JHighlightOff /*mode*/) {}

    void setRestartPending(bool pending) { state.restartPending = pending; }

private:
    static constexpr uint32_t kDuration = 2000;

    struct State {
        bool highlighted = false;
        bool held = false;
        bool locked = false;
        bool restartPending = false;
        std::optional<uint32_t> timeoutStart;
    };

    int32_t id;
    State state;
};
