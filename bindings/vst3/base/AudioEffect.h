#pragma once

#include "bindings/vst3/base/Component.h"

namespace Brontal::Vst {

/// A component that processes 32-bit audio. It accepts any arrangement and leaves `process` to a derived class. [ui]
class AudioEffect : public Named<"AudioEffect", Implementing<Component, IAudioProcessor>> {
public:
    /// Buses beyond a count keep their arrangement.
    Result VST3_CALL setBusArrangements(const Arrangement* inputs, int32_t inputCount, const Arrangement* outputs,
                                        int32_t outputCount) override;
    Result VST3_CALL getBusArrangement(BusDirection direction, int32_t index, Arrangement& arrangement) override;
    Result VST3_CALL canProcessSampleSize(SampleSize size) override { return resultOf(size == SampleSize::k32Bit); }
    /// A setup with a sample size that cannot be processed is refused, and not stored.
    Result VST3_CALL setupProcessing(const ProcessSetup& setup) override;

    uint32_t VST3_CALL getLatencySamples() override { return 0; }
    uint32_t VST3_CALL getTailSamples() override { return 0; }
    Result VST3_CALL setProcessing(Bool8) override { return kNotImplemented; }
    Result VST3_CALL process(ProcessData&) override { return kNotImplemented; }

    /// Each appends a bus, which stays the component's.
    AudioBus& addAudioInput(const char16_t* name, Arrangement arrangement, BusType type, uint32_t flags);
    AudioBus& addAudioOutput(const char16_t* name, Arrangement arrangement, BusType type, uint32_t flags);
    EventBus& addEventInput(const char16_t* name, int32_t channelCount, BusType type, uint32_t flags);
    /// Null when there is no such bus.
    AudioBus* audioInputAt(int32_t index) const { return objectCast<AudioBus>(audioInputs.at(index).get()); }

protected:
    ProcessSetup processSetup{.processMode = ProcessMode::kRealTime,
                              .symbolicSampleSize = SampleSize::k32Bit,
                              .maxSamplesPerBlock = 1024,
                              .sampleRate = 44100.0};
};

}  // namespace Brontal::Vst
