#pragma once

#include <cstdint>
#include <vector>

class JListener;

/// The announcing half of the observer pair between controls and editors. [ui]
///
/// The link is kept on both sides, so either may be destroyed first; neither owns the other. A broadcast walks the
/// live list: a listener that is removed during one may make the next miss it.
class JBroadcaster {
public:
    JBroadcaster() = default;
    JBroadcaster(const JBroadcaster&) = delete;
    JBroadcaster& operator=(const JBroadcaster&) = delete;
    virtual ~JBroadcaster();

    /// Both answer false, and change nothing, for null or when there is nothing to do.
    virtual bool addListener(JListener* listener);
    virtual bool removeListener(JListener* listener);
    virtual bool hasListener(const JListener* listener) const;

    /// A disabled broadcaster stays registered but says nothing. Answers the new state.
    bool setEnabled(bool state) { return enabled = state; }
    bool isEnabled() const { return enabled; }

    /// Reaches the enabled listeners in the order of their registration. `tag` identifies the sender.
    virtual void broadcastValue(int32_t tag, float value);
    virtual void broadcastMessage(int32_t tag, void* data);

private:
    template <typename Deliver>
    void broadcast(Deliver deliver);

    std::vector<JListener*> listeners;
    bool enabled = true;
};

/// The receiving half of the pair; registering from this side has the same effect as from the other. [ui]
class JListener {
public:
    JListener() = default;
    JListener(const JListener&) = delete;
    JListener& operator=(const JListener&) = delete;
    virtual ~JListener();

    virtual bool addBroadcaster(JBroadcaster* broadcaster);
    virtual bool removeBroadcaster(JBroadcaster* broadcaster);
    virtual bool hasBroadcaster(const JBroadcaster* broadcaster) const;

    /// Broadcasts skip a disabled listener. Answers the new state.
    bool setEnabled(bool state) { return enabled = state; }
    bool isEnabled() const { return enabled; }

    virtual void receiveValue(int32_t /*tag*/, float /*value*/) {}
    virtual void receiveMessage(int32_t /*tag*/, void* /*data*/) {}

private:
    std::vector<JBroadcaster*> broadcasters;
    bool enabled = true;
};
