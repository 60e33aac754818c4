#include "bindings/vst3/base/Bus.h"

#include "bindings/vst3/base/UString.h"

namespace Brontal::Vst {

void Bus::fillBusInfo(BusInfo& info) const {
    UString(info.name).assign(name.text16());
    info.busType = busType;
    info.flags = flags;
}

void AudioBus::fillBusInfo(BusInfo& info) const {
    info.channelCount = speakerCount(speakers);
    Bus::fillBusInfo(info);
}

void EventBus::fillBusInfo(BusInfo& info) const {
    info.channelCount = channelCount;
    Bus::fillBusInfo(info);
}

}  // namespace Brontal::Vst
