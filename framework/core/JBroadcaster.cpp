#include "framework/core/JBroadcaster.h"

#include <algorithm>

// Each side updates its own list before it tells the other, whose call back then finds nothing left to do.

JBroadcaster::~JBroadcaster() {
    while (!listeners.empty()) JBroadcaster::removeListener(listeners.back());
}

bool JBroadcaster::addListener(JListener* listener) {
    if (!listener || hasListener(listener)) return false;
    listeners.push_back(listener);
    listener->addBroadcaster(this);
    return true;
}

bool JBroadcaster::removeListener(JListener* listener) {
    if (std::erase(listeners, listener) == 0) return false;
    listener->removeBroadcaster(this);
    return true;
}

bool JBroadcaster::hasListener(const JListener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

template <typename Deliver>
void JBroadcaster::broadcast(Deliver deliver) {
    if (!isEnabled()) return;
    // NOLINTNEXTLINE(modernize-loop-convert): an editor may be deleted, and so leave the list, while it is told.
    for (size_t index = 0; index < listeners.size(); ++index) {
        if (listeners[index]->isEnabled()) deliver(*listeners[index]);
    }
}

void JBroadcaster::broadcastValue(int32_t tag, float value) {
    broadcast([&](JListener& listener) { listener.receiveValue(tag, value); });
}

void JBroadcaster::broadcastMessage(int32_t tag, void* data) {
    broadcast([&](JListener& listener) { listener.receiveMessage(tag, data); });
}

JListener::~JListener() {
    while (!broadcasters.empty()) JListener::removeBroadcaster(broadcasters.back());
}

bool JListener::addBroadcaster(JBroadcaster* broadcaster) {
    if (!broadcaster || hasBroadcaster(broadcaster)) return false;
    broadcasters.push_back(broadcaster);
    broadcaster->addListener(this);
    return true;
}

bool JListener::removeBroadcaster(JBroadcaster* broadcaster) {
    if (std::erase(broadcasters, broadcaster) == 0) return false;
    broadcaster->removeListener(this);
    return true;
}

bool JListener::hasBroadcaster(const JBroadcaster* broadcaster) const {
    return std::find(broadcasters.begin(), broadcasters.end(), broadcaster) != broadcasters.end();
}
