// Hosts read and write these records at fixed offsets. The build stops here if a compiler or an edit moves one.

#include <cstddef>
#include <type_traits>

#include "bindings/vst3/interface/IAudioProcessor.h"
#include "bindings/vst3/interface/IEditController.h"
#include "bindings/vst3/interface/IMessage.h"
#include "bindings/vst3/interface/IUnitInfo.h"

namespace Brontal::Vst {
namespace {

constexpr size_t byWidth(size_t on32Bits, size_t on64Bits) { return sizeof(void*) == 4 ? on32Bits : on64Bits; }

/// One word, the address of its table, and no destructor in that table to shift the methods behind it.
template <typename... Interfaces>
constexpr bool kAreBareTables = ((sizeof(Interfaces) == sizeof(void*) &&
                                  !std::has_virtual_destructor_v<Interfaces>)&&...);

static_assert(kAreBareTables<IPluginFactory3, IComponent, IAudioProcessor, IEditController, IEditController2, IUnitInfo,
                             IMidiMapping, IPlugView, IParameterFinder, IConnectionPoint, IHostApplication, IMessage,
                             IAttributeList, IBStream, IComponentHandler, IComponentHandler2, IParameterChanges,
                             IParamValueQueue, IEventList, IPlugFrame>);

static_assert(sizeof(TUID) == 16 && alignof(TUID) == 1);
static_assert(IComponent::kId ==
              TUID{0x31, 0xFF, 0x31, 0xE8, 0xD5, 0xF2, 0x01, 0x43, 0x92, 0x8E, 0xBB, 0xEE, 0x25, 0x69, 0x78, 0x02});

static_assert(sizeof(PFactoryInfo) == 452);
static_assert(offsetof(PFactoryInfo, url) == 64);
static_assert(offsetof(PFactoryInfo, email) == 320);
static_assert(offsetof(PFactoryInfo, flags) == 448);

static_assert(sizeof(PClassInfo) == 116);
static_assert(offsetof(PClassInfo, cardinality) == 16);
static_assert(offsetof(PClassInfo, category) == 20);
static_assert(offsetof(PClassInfo, name) == 52);

static_assert(sizeof(PClassInfo2) == 440);
static_assert(offsetof(PClassInfo2, cardinality) == 16);
static_assert(offsetof(PClassInfo2, category) == 20);
static_assert(offsetof(PClassInfo2, name) == 52);
static_assert(offsetof(PClassInfo2, classFlags) == 116);
static_assert(offsetof(PClassInfo2, subCategories) == 120);
static_assert(offsetof(PClassInfo2, vendor) == 248);
static_assert(offsetof(PClassInfo2, version) == 312);
static_assert(offsetof(PClassInfo2, interfaceVersion) == 376);

static_assert(sizeof(PClassInfoW) == 696);
static_assert(offsetof(PClassInfoW, cardinality) == 16);
static_assert(offsetof(PClassInfoW, category) == 20);
static_assert(offsetof(PClassInfoW, name) == 52);
static_assert(offsetof(PClassInfoW, classFlags) == 180);
static_assert(offsetof(PClassInfoW, subCategories) == 184);
static_assert(offsetof(PClassInfoW, vendor) == 312);
static_assert(offsetof(PClassInfoW, version) == 440);
static_assert(offsetof(PClassInfoW, interfaceVersion) == 568);

static_assert(sizeof(BusInfo) == 276);
static_assert(offsetof(BusInfo, direction) == 4);
static_assert(offsetof(BusInfo, channelCount) == 8);
static_assert(offsetof(BusInfo, name) == 12);
static_assert(offsetof(BusInfo, busType) == 268);
static_assert(offsetof(BusInfo, flags) == 272);

static_assert(sizeof(RoutingInfo) == 12);
static_assert(offsetof(RoutingInfo, busIndex) == 4);
static_assert(offsetof(RoutingInfo, channel) == 8);

static_assert(sizeof(ParameterInfo) == 792);
static_assert(offsetof(ParameterInfo, title) == 4);
static_assert(offsetof(ParameterInfo, shortTitle) == 260);
static_assert(offsetof(ParameterInfo, units) == 516);
static_assert(offsetof(ParameterInfo, stepCount) == 772);
static_assert(offsetof(ParameterInfo, defaultNormalizedValue) == 776);
static_assert(offsetof(ParameterInfo, unitId) == 784);
static_assert(offsetof(ParameterInfo, flags) == 788);

static_assert(sizeof(UnitInfo) == 268);
static_assert(offsetof(UnitInfo, parentUnitId) == 4);
static_assert(offsetof(UnitInfo, name) == 8);
static_assert(offsetof(UnitInfo, programListId) == 264);

static_assert(sizeof(ProgramListInfo) == 264);
static_assert(offsetof(ProgramListInfo, name) == 4);
static_assert(offsetof(ProgramListInfo, programCount) == 260);

static_assert(sizeof(ViewRect) == 16);
static_assert(offsetof(ViewRect, top) == 4);
static_assert(offsetof(ViewRect, right) == 8);
static_assert(offsetof(ViewRect, bottom) == 12);

static_assert(sizeof(ProcessSetup) == 24);
static_assert(offsetof(ProcessSetup, symbolicSampleSize) == 4);
static_assert(offsetof(ProcessSetup, maxSamplesPerBlock) == 8);
static_assert(offsetof(ProcessSetup, sampleRate) == 16);

static_assert(sizeof(AudioBusBuffers) == 24);
static_assert(offsetof(AudioBusBuffers, silenceFlags) == 8);
static_assert(offsetof(AudioBusBuffers, channels) == 16);

static_assert(sizeof(Event) == 48);
static_assert(offsetof(Event, sampleOffset) == 4);
static_assert(offsetof(Event, quarterPosition) == 8);
static_assert(offsetof(Event, flags) == 16);
static_assert(offsetof(Event, type) == 18);
static_assert(offsetof(Event, noteOn.pitch) == 26);
static_assert(offsetof(Event, noteOn.velocity) == 32);
static_assert(offsetof(Event, noteOn.noteId) == 40);
static_assert(offsetof(Event, noteOff.pitch) == 26);
static_assert(offsetof(Event, noteOff.velocity) == 28);
static_assert(offsetof(Event, noteOff.tuning) == 36);

static_assert(sizeof(ProcessData) == byWidth(48, 80));
static_assert(offsetof(ProcessData, symbolicSampleSize) == 4);
static_assert(offsetof(ProcessData, numSamples) == 8);
static_assert(offsetof(ProcessData, numInputs) == 12);
static_assert(offsetof(ProcessData, numOutputs) == 16);
static_assert(offsetof(ProcessData, inputs) == byWidth(20, 24));
static_assert(offsetof(ProcessData, outputs) == byWidth(24, 32));
static_assert(offsetof(ProcessData, inputParameterChanges) == byWidth(28, 40));
static_assert(offsetof(ProcessData, outputParameterChanges) == byWidth(32, 48));
static_assert(offsetof(ProcessData, inputEvents) == byWidth(36, 56));
static_assert(offsetof(ProcessData, outputEvents) == byWidth(40, 64));
static_assert(offsetof(ProcessData, processContext) == byWidth(44, 72));

static_assert(sizeof(ProcessContext) == 112);
static_assert(offsetof(ProcessContext, sampleRate) == 8);
static_assert(offsetof(ProcessContext, samplePosition) == 16);
static_assert(offsetof(ProcessContext, systemNanoseconds) == 24);
static_assert(offsetof(ProcessContext, continuousSamples) == 32);
static_assert(offsetof(ProcessContext, quarterPosition) == 40);
static_assert(offsetof(ProcessContext, barPosition) == 48);
static_assert(offsetof(ProcessContext, cycleStart) == 56);
static_assert(offsetof(ProcessContext, cycleEnd) == 64);
static_assert(offsetof(ProcessContext, tempo) == 72);
static_assert(offsetof(ProcessContext, timeSigNumerator) == 80);
static_assert(offsetof(ProcessContext, timeSigDenominator) == 84);
static_assert(offsetof(ProcessContext, chordKeyNote) == 88);
static_assert(offsetof(ProcessContext, smpteSubframes) == 92);
static_assert(offsetof(ProcessContext, framesPerSecond) == 96);
static_assert(offsetof(ProcessContext, samplesToNextClock) == 104);

}  // namespace
}  // namespace Brontal::Vst
