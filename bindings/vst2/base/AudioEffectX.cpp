/*
 * Adds the later opcodes of the interface on top of the basic dispatcher, along with questions to
 * the host and the handling of speaker arrangements. dispatcher() unpacks the untyped arguments,
 * calls the matching virtual method and returns its answer directly; an opcode it does not list
 * goes on to AudioEffect::dispatcher(). The questions to the host keep the last known value when
 * the host gives no useful answer. Arrangements vary in size with their channel count, so they are
 * allocated as one block and held by an owning pointer.
 */
#include "bindings/vst2/base/AudioEffectX.h"

#include <iterator>
#include <limits>
#include <utility>

#include "framework/dsp/Numbers.h"

namespace {

// The host sends the modifiers as a float, which becomes a whole number before it is stored in a
// byte.
VstKeyCode keyOf(int32_t character, intptr_t virtualKey, float modifiers) {
    return {character, static_cast<uint8_t>(virtualKey), static_cast<uint8_t>(truncateToInt(modifiers))};
}

}  // namespace

// What a bool method answers reaches the host as 1 or 0. Numbers that come in `value` pass through
// narrow(), so an oversized one is clamped and does not wrap round. Text and record pointers go on
// unchecked, so each method has to deal with null itself.
intptr_t AudioEffectX::dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) {
    auto* const text = static_cast<char*>(pointer);
    switch (opcode) {
        case effGetEffectName: return getEffectName(text);
        case effGetVendorString: return getVendorString(text);
        case effGetProductString: return getProductString(text);
        case effGetVendorVersion: return getVendorVersion();
        case effGetVstVersion: return getVstVersion();
        case effGetPlugCategory: return getPlugCategory();
        case effCanDo: return canDo(text);
        case effVendorSpecific: return vendorSpecific(index, value, pointer, option);
        case effShellGetNextPlugin: return getNextShellPlugin(text);

        case effCanBeAutomated: return canParameterBeAutomated(index);
        case effString2Parameter: return string2parameter(index, text);
        case effGetParameterProperties:
            return getParameterProperties(index, static_cast<VstParameterProperties*>(pointer));
        case effGetProgramNameIndexed: return getProgramNameIndexed(narrow(value), index, text);
        case effBeginSetProgram: return beginSetProgram();
        case effEndSetProgram: return endSetProgram();
        case effBeginLoadBank: return beginLoadBank(static_cast<const VstPatchChunkInfo*>(pointer));
        case effBeginLoadProgram: return beginLoadProgram(static_cast<const VstPatchChunkInfo*>(pointer));

        case effStartProcess: return startProcess();
        case effStopProcess: return stopProcess();
        case effGetTailSize: return getGetTailSize();
        case effSetBypass: return setBypass(value != 0);
        case effSetProcessPrecision: return setProcessPrecision(narrow(value));
        case effSetPanLaw: return setPanLaw(narrow(value), option);
        case effSetTotalSampleToProcess: return setTotalSampleToProcess(narrow(value));
        case effProcessVarIo: return processVariableIo(pointer);
        case effOfflineNotify: return offlineNotify(pointer, narrow(value), index != 0);
        case effOfflinePrepare: return offlinePrepare(pointer, narrow(value));
        case effOfflineRun: return offlineRun(pointer, narrow(value));

        case effGetInputProperties: return getInputProperties(index, static_cast<VstPinProperties*>(pointer));
        case effGetOutputProperties: return getOutputProperties(index, static_cast<VstPinProperties*>(pointer));
        // Two addresses are needed here but there is only one pointer argument, so the input
        // arrangement travels in `value` and the output arrangement in `pointer`.
        case effSetSpeakerArrangement:
            return setSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(value),
                                         static_cast<VstSpeakerArrangement*>(pointer));
        case effGetSpeakerArrangement:
            return getSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement**>(value),
                                         static_cast<VstSpeakerArrangement**>(pointer));

        case effProcessEvents: return processEvents(static_cast<const VstEvents*>(pointer));
        case effGetMidiProgramName: return getMidiProgramName(index, pointer);
        case effGetCurrentMidiProgram: return getCurrentMidiProgram(index, pointer);
        case effGetMidiProgramCategory: return getMidiProgramCategory(index, pointer);
        case effMidiProgramsChanged: return haveMidiProgramsChanged(index);
        case effGetMidiKeyName: return getMidiKeyName(index, pointer);
        case effGetMidiInputChannelCount: return getMidiInputChannelCount();
        case effGetMidiOutputChannelCount: return getMidiOutputChannelCount();

        // Without an editor the && gives 0, which tells the host that the key was not used.
        case effEditKeyDown: return getEditor() && getEditor()->onKeyDown(keyOf(index, value, option));
        case effEditKeyUp: return getEditor() && getEditor()->onKeyUp(keyOf(index, value, option));
        case effSetEditKnobMode: return getEditor() && getEditor()->setKnobMode(narrow(value));

        default: return AudioEffect::dispatcher(opcode, index, value, pointer, option);
    }
}

// Asks for events at each resume, for a synth or an effect that claims MIDI. Only a plain yes, 1,
// counts; a -1 from canDo() would be true as a bool, hence the comparison.
void AudioEffectX::resume() {
    if (hasFlag(effFlagsIsSynth) || canDo("receiveVstMidiEvent") == 1) wantEvents(1);
}

// Both pointers are cleared, so a host that overlooks the false answer finds null and not whatever
// was there before.
bool AudioEffectX::getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output) {
    if (input) *input = nullptr;
    if (output) *output = nullptr;
    return false;
}

// A 0, which is also what callHost() gives without a host, counts as no.
bool AudioEffectX::canHostDo(const char* ability) {
    // The host only reads the text. Its answer is -1 for an outright no.
    return callHost(audioMasterCanDo, 0, 0, const_cast<char*>(ability)) > 0;
}

// The answer replaces the stored rate only when it is positive. A host that answers 0, or no host
// at all, leaves the rate from setSampleRate() or the initial 44100 in force, so later divisions
// by it do not meet a 0 from here.
float AudioEffectX::updateSampleRate() {
    if (const int32_t rate = askHost(audioMasterGetSampleRate); rate > 0) sampleRate = static_cast<float>(rate);
    return sampleRate;
}

// As with the rate, 0 or a negative answer keeps the present block size.
int32_t AudioEffectX::updateBlockSize() {
    if (const int32_t frames = askHost(audioMasterGetBlockSize); frames > 0) blockSize = frames;
    return blockSize;
}

// The rate travels in the float option, not in `value`, so its fraction is kept.
int32_t AudioEffectX::setOutputSamplerate(float rate) {
    return narrow(callHost(audioMasterSetOutputSampleRate, 0, 0, nullptr, rate));
}

// Whatever the arrangement held is freed first, so after a failure it is empty. On success all
// bytes are zero except the channel count. Zero channels are allowed and give a record without
// speakers.
bool AudioEffectX::allocateArrangement(OwnedArrangement& arrangement, int32_t channelCount) {
    // Up to this count the speakers' bytes fit in an int32_t, so the size computed below cannot
    // wrap round to a block that is too small.
    constexpr auto kMostChannels = static_cast<int32_t>(std::numeric_limits<int32_t>::max() / sizeof(VstSpeaker));
    arrangement.reset();
    if (channelCount < 0 || channelCount > kMostChannels) return false;

    const size_t size = sizeof(VstSpeakerArrangement) + channelCount * sizeof(VstSpeaker);
    arrangement.reset(static_cast<VstSpeakerArrangement*>(std::calloc(1, size)));
    if (arrangement) arrangement->channelCount = channelCount;
    return arrangement != nullptr;
}

// Answers true for an empty arrangement as well, so it may be called twice.
bool AudioEffectX::deallocateArrangement(OwnedArrangement& arrangement) {
    arrangement.reset();
    return true;
}

// The last byte of the name is overwritten with the end of string, because the source may have
// filled the whole array. Such a name loses its last character.
bool AudioEffectX::copySpeaker(VstSpeaker* to, const VstSpeaker* from) {
    if (!to || !from) return false;
    *to = *from;
    *std::rbegin(to->name) = '\0';
    return true;
}

// The copy is finished before `to` changes. A null source, a bad channel count or a failed
// allocation therefore leaves `to` as it was, and `from` may even be the arrangement that `to`
// owns, since that is freed only by the move at the end.
bool AudioEffectX::matchArrangement(OwnedArrangement& to, const VstSpeakerArrangement* from) {
    OwnedArrangement copy;
    if (!from || !allocateArrangement(copy, from->channelCount)) return false;
    copy->type = from->type;
    for (int32_t i = 0; i < from->channelCount; ++i) copySpeaker(copy->speakers() + i, from->speakers() + i);
    to = std::move(copy);
    return true;
}
