// Hosts read and write these records at fixed offsets. The build stops here if a compiler or an edit moves one.

#include <bit>
#include <cstddef>

#include "bindings/vst2/interface/AEffect.h"
#include "bindings/vst2/interface/Records.h"

namespace {

constexpr size_t byWidth(size_t on32Bits, size_t on64Bits) { return sizeof(void*) == 4 ? on32Bits : on64Bits; }

static_assert(std::endian::native == std::endian::little);
static_assert(kEffectMagic == 0x56737450);

static_assert(sizeof(AEffect) == byWidth(144, 192));
static_assert(offsetof(AEffect, magic) == 0);
static_assert(offsetof(AEffect, dispatcher) == byWidth(4, 8));
static_assert(offsetof(AEffect, process) == byWidth(8, 16));
static_assert(offsetof(AEffect, setParameter) == byWidth(12, 24));
static_assert(offsetof(AEffect, getParameter) == byWidth(16, 32));
static_assert(offsetof(AEffect, numPrograms) == byWidth(20, 40));
static_assert(offsetof(AEffect, numParams) == byWidth(24, 44));
static_assert(offsetof(AEffect, numInputs) == byWidth(28, 48));
static_assert(offsetof(AEffect, numOutputs) == byWidth(32, 52));
static_assert(offsetof(AEffect, flags) == byWidth(36, 56));
static_assert(offsetof(AEffect, initialDelay) == byWidth(48, 80));
static_assert(offsetof(AEffect, realQualities) == byWidth(52, 84));
static_assert(offsetof(AEffect, offQualities) == byWidth(56, 88));
static_assert(offsetof(AEffect, ioRatio) == byWidth(60, 92));
static_assert(offsetof(AEffect, object) == byWidth(64, 96));
static_assert(offsetof(AEffect, user) == byWidth(68, 104));
static_assert(offsetof(AEffect, uniqueID) == byWidth(72, 112));
static_assert(offsetof(AEffect, version) == byWidth(76, 116));
static_assert(offsetof(AEffect, processReplacing) == byWidth(80, 120));
static_assert(offsetof(AEffect, processDoubleReplacing) == byWidth(84, 128));

static_assert(sizeof(ERect) == 8);
static_assert(offsetof(ERect, top) == 0);
static_assert(offsetof(ERect, left) == 2);
static_assert(offsetof(ERect, bottom) == 4);
static_assert(offsetof(ERect, right) == 6);

static_assert(sizeof(VstTimeInfo) == 88);
static_assert(offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(VstTimeInfo, flags) == 84);

static_assert(sizeof(VstEvents) == byWidth(8, 16));

static_assert(sizeof(VstEvent) == 16);
static_assert(offsetof(VstEvent, deltaFrames) == 8);

static_assert(sizeof(VstMidiEvent) == 32);
static_assert(offsetof(VstMidiEvent, status) == 24);

static_assert(sizeof(VstSysExEvent) == byWidth(32, 48));
static_assert(offsetof(VstSysExEvent, dumpSize) == 16);
static_assert(offsetof(VstSysExEvent, dump) == byWidth(24, 32));

static_assert(sizeof(VstParameterProperties) == 152);
static_assert(offsetof(VstParameterProperties, flags) == 76);
static_assert(offsetof(VstParameterProperties, minInteger) == 80);
static_assert(offsetof(VstParameterProperties, maxInteger) == 84);
static_assert(offsetof(VstParameterProperties, stepInteger) == 88);
static_assert(offsetof(VstParameterProperties, largeStepInteger) == 92);
static_assert(offsetof(VstParameterProperties, categoryLabel) == 112);

static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, flags) == 64);

static_assert(sizeof(VstSpeakerArrangement) == 8);

static_assert(sizeof(VstSpeaker) == 112);
static_assert(offsetof(VstSpeaker, name) == 16);
static_assert(offsetof(VstSpeaker, type) == 80);

static_assert(sizeof(VstPatchChunkInfo) == 64);

}  // namespace
