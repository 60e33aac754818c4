#pragma once

#include <bit>

#include "bindings/vst3/interface/IComponent.h"
#include "bindings/vst3/interface/IEventList.h"
#include "bindings/vst3/interface/IParameterChanges.h"

namespace Brontal::Vst {

/// One bit per speaker; the channels are in the order of rising bits.
using Arrangement = uint64_t;
constexpr Arrangement kSpeakerM = 0x80000;
constexpr Arrangement kStereo = 0x3;

constexpr int32_t speakerCount(Arrangement arrangement) { return std::popcount(arrangement); }

enum class ProcessMode : int32_t { kRealTime = 0, kPrefetch = 1, kOffline = 2 };
enum class SampleSize : int32_t { k32Bit = 0, k64Bit = 1 };

struct ProcessSetup {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    int32_t maxSamplesPerBlock;
    double sampleRate;
};

struct AudioBusBuffers {
    int32_t numChannels;
    uint64_t silenceFlags;  ///< Bit n says that channel n is silent.
    float** channels;       ///< They hold doubles instead in a block of `SampleSize::k64Bit`.
};

/// The transport at the start of a block. Musical positions are in quarter notes.
struct ProcessContext {
    static constexpr uint32_t kPlaying = 0x2;
    static constexpr uint32_t kCycleActive = 0x4;
    static constexpr uint32_t kRecording = 0x8;
    static constexpr uint32_t kHasSystemTime = 0x100;
    static constexpr uint32_t kHasQuarterPosition = 0x200;
    static constexpr uint32_t kHasTempo = 0x400;
    static constexpr uint32_t kHasBarPosition = 0x800;
    static constexpr uint32_t kHasCycle = 0x1000;
    static constexpr uint32_t kHasTimeSignature = 0x2000;
    static constexpr uint32_t kHasSmpte = 0x4000;
    static constexpr uint32_t kHasClock = 0x8000;

    uint32_t state;
    double sampleRate;
    int64_t samplePosition;
    int64_t systemNanoseconds;
    int64_t continuousSamples;
    double quarterPosition;
    double barPosition;
    double cycleStart;
    double cycleEnd;
    double tempo;
    int32_t timeSigNumerator;
    int32_t timeSigDenominator;
    uint8_t chordKeyNote;
    uint8_t chordRootNote;
    int16_t chordMask;
    int32_t smpteSubframes;
    uint32_t framesPerSecond;
    uint32_t frameRateFlags;
    int32_t samplesToNextClock;
};

/// One block. Inputs and outputs may be the same memory; a block without samples or buses only delivers parameter
/// points; every pointer may be null.
struct ProcessData {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    int32_t numSamples;
    int32_t numInputs;  ///< Both count buses.
    int32_t numOutputs;
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};

class IAudioProcessor : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);

    virtual Result VST3_CALL setBusArrangements(const Arrangement* inputs, int32_t inputCount,
                                                const Arrangement* outputs, int32_t outputCount) = 0;
    virtual Result VST3_CALL getBusArrangement(BusDirection direction, int32_t index, Arrangement& arrangement) = 0;
    virtual Result VST3_CALL canProcessSampleSize(SampleSize size) = 0;
    virtual uint32_t VST3_CALL getLatencySamples() = 0;
    virtual Result VST3_CALL setupProcessing(const ProcessSetup& setup) = 0;
    virtual Result VST3_CALL setProcessing(Bool8 state) = 0;
    virtual Result VST3_CALL process(ProcessData& data) = 0;
    virtual uint32_t VST3_CALL getTailSamples() = 0;
};

}  // namespace Brontal::Vst
