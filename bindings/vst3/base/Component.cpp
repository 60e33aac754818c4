#include "bindings/vst3/base/Component.h"

namespace Brontal::Vst {

Result Component::terminate() {
    removeAllBuses();
    return ComponentBase::terminate();
}

Result Component::getControllerClassId(TUID& classId) {
    if (!controllerClass.isValid()) return kResultFalse;
    classId = controllerClass.toTUID();
    return kResultOk;
}

int32_t Component::getBusCount(MediaType type, BusDirection direction) {
    const BusList* buses = busListFor(type, direction);
    return buses ? buses->itemCount() : 0;
}

Result Component::getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo& info) {
    const Bus* bus = busAt(type, direction, index);
    if (!bus) return kResultFalse;
    info.mediaType = type;
    info.direction = direction;
    bus->fillBusInfo(info);
    return kResultOk;
}

Result Component::activateBus(MediaType type, BusDirection direction, int32_t index, Bool8 state) {
    Bus* bus = busAt(type, direction, index);
    if (!bus) return kResultFalse;
    bus->setActive(state != 0);
    return kResultOk;
}

BusList* Component::busListFor(MediaType type, BusDirection direction) {
    const bool isInput = direction == BusDirection::kInput;
    switch (type) {
        case MediaType::kAudio: return isInput ? &audioInputs : &audioOutputs;
        case MediaType::kEvent: return isInput ? &eventInputs : &eventOutputs;
    }
    return nullptr;
}

Bus* Component::busAt(MediaType type, BusDirection direction, int32_t index) {
    const BusList* buses = busListFor(type, direction);
    return buses ? buses->at(index).get() : nullptr;
}

void Component::removeAudioBuses() {
    audioInputs.removeAll();
    audioOutputs.removeAll();
}

void Component::removeEventBuses() {
    eventInputs.removeAll();
    eventOutputs.removeAll();
}

void Component::removeAllBuses() {
    removeAudioBuses();
    removeEventBuses();
}

}  // namespace Brontal::Vst
