/*
 * Connects the plain function pointers of the host's record to the virtual methods of the object
 * behind it. A call from the host enters through one of the static entry functions, finds its
 * object in the record, and goes on to dispatcher() or straight to a processing or parameter
 * method. Calls the other way pass through callHost(), which answers 0 once the host has been
 * left. The object lives by a count of holds, the first of them the host's, and effClose gives
 * that one up. The rest turns numbers into short texts for display.
 */
#include "bindings/vst2/base/AudioEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "bindings/vst2/base/HostText.h"
#include "framework/dsp/ValueFormat.h"

namespace {

// Stands in the record until setUniqueID() replaces it.
constexpr int32_t kPlaceholderId = fourCharacterCode("NoEf");
constexpr const char* kTooLongToShow = "Huge!";

AudioEffect& objectOf(AEffect* effect) { return *static_cast<AudioEffect*>(effect->object); }

// effClose first runs close() through the dispatcher, while the host can still be called, and only
// then leaves the host. leaveHost() may delete the object, so nothing after it may touch `object`,
// and the answer is a constant.
intptr_t dispatchEntry(AEffect* effect, EffectOpcode opcode, int32_t index, intptr_t value, void* pointer,
                       float option) {
    AudioEffect& object = objectOf(effect);
    const intptr_t answer = object.dispatcher(opcode, index, value, pointer, option);
    if (opcode != effClose) return answer;
    object.leaveHost();
    return 1;
}

// Operation is fixed for each instance of the template, while Sample follows from the type of the
// record's field, float or double. The call through the member pointer is still virtual and
// reaches the override.
template <auto Operation, typename Sample>
void processEntry(AEffect* effect, Sample** inputs, Sample** outputs, int32_t frames) {
    (objectOf(effect).*Operation)(inputs, outputs, frames);
}

void setParameterEntry(AEffect* effect, int32_t index, float value) { objectOf(effect).setParameter(index, value); }
float getParameterEntry(AEffect* effect, int32_t index) { return objectOf(effect).getParameter(index); }

}  // namespace

// Until a derived class says otherwise, the record shows one input, two outputs and replacing
// processing. It points back to this object, which therefore has to stay at its address.
AudioEffect::AudioEffect(audioMasterCallback hostCallback, int32_t programCount, int32_t parameterCount)
    : numPrograms(programCount), numParams(parameterCount), audioMaster(hostCallback) {
    record.magic = kEffectMagic;
    record.dispatcher = dispatchEntry;
    record.process = processEntry<&AudioEffect::process>;
    record.processReplacing = processEntry<&AudioEffect::processReplacing>;
    record.processDoubleReplacing = processEntry<&AudioEffect::processDoubleReplacing>;
    record.setParameter = setParameterEntry;
    record.getParameter = getParameterEntry;
    record.numPrograms = programCount;
    record.numParams = parameterCount;
    record.numInputs = 1;
    record.numOutputs = 2;
    record.flags = effFlagsCanReplacing;
    record.ioRatio = 1.0f;
    record.object = this;
    record.uniqueID = kPlaceholderId;
    record.version = 1;
}

// Deletes the object with the last hold. The count goes back to 1 first, so that a retain() and
// letGo() pair inside the destructor runs 1, 2, 1 and does not delete a second time.
void AudioEffect::letGo() {
    if (--holders > 0) return;
    holders = 1;  // The destructor may take a hold of its own.
    delete this;
}

// The order matters: the editor closes while the host can still be called, then the callback is
// cleared, and letGo() comes last because it may delete this object.
void AudioEffect::leaveHost() {
    if (editor) editor->close();
    audioMaster = nullptr;
    letGo();
}

// Operations that give no answer fall out of the switch to the common 0, as do unknown opcodes.
// For the chunk opcodes, a nonzero index means a single preset.
intptr_t AudioEffect::dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) {
    auto* const text = static_cast<char*>(pointer);
    switch (opcode) {
        case effOpen: open(); break;
        case effClose: close(); break;
        case effSetProgram:
            // Compared at full width, before narrowing. With 16 programs, -1 and 16 are both
            // ignored.
            if (value >= 0 && value < numPrograms) setProgram(narrow(value));
            break;
        case effGetProgram: return getProgram();
        case effSetProgramName: setProgramName(text); break;
        case effGetProgramName: getProgramName(text); break;
        case effGetParamLabel: getParameterLabel(index, text); break;
        case effGetParamDisplay: getParameterDisplay(index, text); break;
        case effGetParamName: getParameterName(index, text); break;
        case effSetSampleRate: setSampleRate(option); break;
        case effSetBlockSize: setBlockSize(narrow(value)); break;
        case effMainsChanged: value != 0 ? resume() : suspend(); break;
        case effEditGetRect: return editor && pointer && editor->getRect(static_cast<ERect**>(pointer));
        case effEditOpen: return editor && editor->open(pointer);
        case effEditClose:
            if (editor) editor->close();
            break;
        case effEditIdle:
            if (editor) editor->idle();
            break;
        case effIdentify: return kEffectIdentity;
        case effGetChunk: return getChunk(static_cast<void**>(pointer), index != 0);
        case effSetChunk: return setChunk(pointer, narrow(value), index != 0);
        default: break;
    }
    return 0;
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> newEditor) {
    editor = std::move(newEditor);
    setFlag(effFlagsHasEditor, editor != nullptr);
}

// The new value is set before the host hears of it, so a host that reads the parameter back during
// the call does not get the old one.
void AudioEffect::setParameterAutomated(int32_t index, float value) {
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

// callHost() also answers 0 when there is no callback, so that case gives 1 too.
int32_t AudioEffect::getMasterVersion() {
    const int32_t version = askHost(audioMasterVersion);
    return version != 0 ? version : 1;
}

void AudioEffect::dB2string(float factor, char* text, int32_t maxLength) {
    if (factor <= 0.0f) return writeHostText("-oo", text, maxLength);
    float2string(20.0f * std::log10(factor), text, maxLength);
}

// A period of 0 is shown as 0 instead of being divided by. At 44100 samples a second, a period of
// 100 gives 441.
void AudioEffect::Hz2string(float samples, char* text, int32_t maxLength) const {
    float2string(samples == 0.0f ? 0.0f : sampleRate / samples, text, maxLength);
}

void AudioEffect::ms2string(float samples, char* text, int32_t maxLength) const {
    float2string(samples * 1000.0f / sampleRate, text, maxLength);
}

// The limits are lopsided because the minus sign takes up one of the eight characters.
void AudioEffect::float2string(float value, char* text, int32_t maxLength) {
    constexpr double kHugePositive = 99'999'999.0;
    constexpr double kHugeNegative = -9'999'999.0;
    if (value >= kHugePositive || value <= kHugeNegative) return writeHostText(kTooLongToShow, text, maxLength);

    // As many decimals as the whole part and the point leave room for.
    char digits[kValueTextSize];
    // The first pass only measures the whole part. For 440 it is 3 long, which leaves 8 - 3 - 1 =
    // 4 decimals: "440.0000". For 12345678 the room would be -1, so one decimal is asked for, and
    // the limit of eight characters cuts it off again.
    const int32_t wholeLength = formatFixed(std::trunc(value), 0, 0, digits);
    formatFixed(value, 0, std::max(kVstMaxParameterText - wholeLength - 1, 1), digits);
    writeHostText(digits, text, std::min(maxLength, kVstMaxParameterText));
}

void AudioEffect::int2string(int32_t value, char* text, int32_t maxLength) {
    constexpr int32_t kHuge = 100'000'000;
    if (value >= kHuge) return writeHostText(kTooLongToShow, text, maxLength);

    char digits[kValueTextSize];
    formatInteger(value, 0, digits);
    writeHostText(digits, text, maxLength);
}

// Clamps instead of cutting off the upper bits: where intptr_t has 64 bits, 4294967297 becomes
// 2147483647, not 1.
int32_t AudioEffect::narrow(intptr_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<intptr_t>(value, Limits::min(), Limits::max()));
}

// The callback is read just once, so the test and the call use the same pointer even if
// leaveHost() clears the member in between.
intptr_t AudioEffect::callHost(HostOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) {
    const audioMasterCallback host = audioMaster;
    return host ? host(&record, opcode, index, value, pointer, option) : 0;
}

void AudioEffect::clearText(char* text) { writeHostText("", text, 0); }
