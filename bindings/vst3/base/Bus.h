#pragma once

#include "bindings/vst3/base/Containers.h"
#include "bindings/vst3/base/FObject.h"
#include "bindings/vst3/base/String.h"
#include "bindings/vst3/interface/IAudioProcessor.h"

namespace Brontal::Vst {

/// One input or output of a component. It is inactive until the host says otherwise, whatever its flags suggest.
class Bus : public Named<"Vst::Bus", FObject> {
public:
    Bus(const char16_t* name, BusType busType, uint32_t flags) : name(name), busType(busType), flags(flags) {}

    /// Fills all but the media type and the direction, which are the list's.
    virtual void fillBusInfo(BusInfo& info) const;

    /// [any]
    bool isActive() const { return active; }
    void setActive(bool state) { active = state; }

private:
    String name;
    BusType busType;
    uint32_t flags;
    std::atomic<bool> active = false;
};

class AudioBus : public Named<"Vst::AudioBus", Bus> {
public:
    AudioBus(const char16_t* name, Arrangement speakers, BusType busType, uint32_t flags)
        : Named(name, busType, flags), speakers(speakers) {}

    void fillBusInfo(BusInfo& info) const override;

    Arrangement arrangement() const { return speakers; }
    void setArrangement(Arrangement arrangement) { speakers = arrangement; }

private:
    Arrangement speakers;
};

class EventBus : public Named<"Vst::EventBus", Bus> {
public:
    EventBus(const char16_t* name, int32_t channelCount, BusType busType, uint32_t flags)
        : Named(name, busType, flags), channelCount(channelCount) {}

    void fillBusInfo(BusInfo& info) const override;

private:
    int32_t channelCount;
};

/// The buses of one media type and direction.
class BusList : public Named<"Vst::BusList", FObject>, public TLinkedList<IPtr<Bus>> {
public:
    BusList(MediaType mediaType, BusDirection direction) : mediaType(mediaType), direction(direction) {}

    const MediaType mediaType;
    const BusDirection direction;
};

}  // namespace Brontal::Vst
