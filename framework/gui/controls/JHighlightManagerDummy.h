#pragma once

#include <cstdint>

enum class JHighlightRequest : int32_t { kRelease = -1, kOff = 0, kOn = 1 };

/// The highlight manager of a panel that shows no highlights: it takes every request and acts on none. [ui]
class JHighlightManagerDummy {
public:
    /// In place of a tag.
    static constexpr int32_t kAllControls = -2;

    virtual ~JHighlightManagerDummy() = default;

    virtual void highlightTag(int32_t /*tag*/, JHighlightRequest /*request*/) {}
    virtual void clearHighlights() {}
    virtual void setHighlightSuspended(bool /*suspended*/) {}
    virtual bool isHighlightEnabled() const { return true; }

    virtual void highlightHookA() {}
    virtual void highlightHookB() {}
    virtual void highlightHookC() {}
};

/// Marks a scope whose value changes are not the user's, and so deserve no highlight.
class [[maybe_unused]] JHighlightIgnoreDummy {};
