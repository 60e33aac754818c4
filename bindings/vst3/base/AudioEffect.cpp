/*
 * Keeps the buses and the processing setup of an audio component. The adding methods create a bus,
 * put it into the list for its kind and return a reference, while the list stays the owner. The
 * arrangement methods later reach the same buses through their place in those lists.
 */
#include "bindings/vst3/base/AudioEffect.h"

namespace Brontal::Vst {
namespace {

// `next` advances only on audio buses, so another kind of bus uses up no arrangement. Arrangements
// beyond the last bus are ignored.
void arrange(const BusList& buses, const Arrangement* arrangements, int32_t count) {
    int32_t next = 0;
    for (const IPtr<Bus>& bus : buses) {
        auto* audioBus = objectCast<AudioBus>(bus.get());
        if (audioBus && next < count) audioBus->setArrangement(arrangements[next++]);
    }
}

template <typename Kind>
Kind& append(BusList& buses, IPtr<Kind> bus) {
    // The reference is taken before the move, which leaves `bus` empty. It stays valid because the
    // list takes over the pointer and the object itself does not move.
    Kind& added = *bus;
    buses.add(std::move(bus));
    return added;
}

}  // namespace

Result AudioEffect::setBusArrangements(const Arrangement* inputs, int32_t inputCount, const Arrangement* outputs,
                                       int32_t outputCount) {
    arrange(audioInputs, inputs, inputCount);
    arrange(audioOutputs, outputs, outputCount);
    return kResultOk;
}

Result AudioEffect::getBusArrangement(BusDirection direction, int32_t index, Arrangement& arrangement) {
    const auto* bus = objectCast<AudioBus>(busAt(MediaType::kAudio, direction, index));
    if (!bus) return kResultFalse;
    arrangement = bus->arrangement();
    return kResultOk;
}

Result AudioEffect::setupProcessing(const ProcessSetup& setup) {
    // The check comes before the assignment, so a refused setup leaves the previous one in force.
    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue) return kResultFalse;
    processSetup = setup;
    return kResultOk;
}

AudioBus& AudioEffect::addAudioInput(const char16_t* name, Arrangement arrangement, BusType type, uint32_t flags) {
    return append(audioInputs, makeObject<AudioBus>(name, arrangement, type, flags));
}

AudioBus& AudioEffect::addAudioOutput(const char16_t* name, Arrangement arrangement, BusType type, uint32_t flags) {
    return append(audioOutputs, makeObject<AudioBus>(name, arrangement, type, flags));
}

EventBus& AudioEffect::addEventInput(const char16_t* name, int32_t channelCount, BusType type, uint32_t flags) {
    return append(eventInputs, makeObject<EventBus>(name, channelCount, type, flags));
}

}  // namespace Brontal::Vst
