/*
 * Passes the host's calls to the framework effect and its storage, converting values and texts
 * between the host's form and theirs. The first request that needs an open effect opens it through
 * dispatcher(), and from then on a timer drives fxIdle() until close(). Channel counts, block size
 * and sample rate go to the effect and to the base class, and open() hands the base's values to
 * the effect once more. In the other direction, the effect reaches the editor through editorLink
 * and the host through the base. Effect and storage must both be in place before the host's calls
 * arrive.
 */
#include "bindings/vst2/JVstEffectWrapper.h"

#include <algorithm>
#include <bit>

#include "bindings/vst2/base/HostText.h"
#include "framework/core/Containers.h"
#include "framework/dsp/ValueFormat.h"
#include "framework/editor/JGuiEditor.h"

namespace {

constexpr uint32_t kIdlePeriodMs = 50;
constexpr intptr_t kAnswerAfterException = 1;
// All bits set: the host is asked for every kind of time information it can give.
constexpr int32_t kEveryTimeFlag = ~0;
constexpr int32_t kStereoPins = 2;

/// The table's length for a text that is not in it.
size_t canDoIndex(std::string_view ability) {
    return std::ranges::find(kVst2CanDoTable, ability) - kVst2CanDoTable.begin();
}

bool writeName(const std::string& name, char* text) {
    if (!text || name.empty()) return false;
    writeHostText(name, text, countOf(name));
    return true;
}

/// Drive and folder: the path without what follows its last separator.
std::string_view folderOf(std::string_view path) {
    const size_t separator = path.find_last_of("\\/:");
    // "C:\Plug\a.dll" gives "C:\Plug\", with the separator kept; "a.dll" has none and gives an
    // empty text.
    return path.substr(0, separator == std::string_view::npos ? 0 : separator + 1);
}

}  // namespace

JVstEffectWrapper::~JVstEffectWrapper() {
    // Each of these uses the one after it.
    timer.reset();
    // Cleared before the editor is deleted, so that a notifyEditor() or queryEditor() from here on
    // finds no editor and answers false.
    editorLink = nullptr;
    setEditor(nullptr);
    setFrameworkEffect(nullptr);
}

void JVstEffectWrapper::setFrameworkEffect(std::unique_ptr<JEffect> newEffect) {
    // The storage belongs to the effect, so the pointer to it must go first. The old effect is
    // closed before the assignment deletes it. A null newEffect just leaves the wrapper empty,
    // which is how the destructor uses this.
    storage = nullptr;
    if (effect) effect->close();
    effect = std::move(newEffect);
}

void JVstEffectWrapper::enableCanDo(std::string_view ability) {
    // An ability that is not in the table gives the table's length as its index, and is ignored.
    if (const size_t index = canDoIndex(ability); index < canDoAnswers.size()) canDoAnswers[index] = true;
}

void JVstEffectWrapper::setNumInputs(int32_t count) {
    // The effect takes both counts at once, so the one that is not changing comes from the record.
    effect->setChannelCounts(count, record.numOutputs);
    AudioEffectX::setNumInputs(count);
    channelBuffers.reserveInputs(count);
}

void JVstEffectWrapper::setNumOutputs(int32_t count) {
    effect->setChannelCounts(record.numInputs, count);
    AudioEffectX::setNumOutputs(count);
    // process() can keep no more channels than were allocated here, so the copies must grow along
    // with the outputs.
    channelBuffers.resize(count, blockSize);
}

intptr_t JVstEffectWrapper::dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer,
                                       float option) {
    // The block also covers the implicit open(), so an exception from opening the effect does not
    // reach the host either.
    try {
        // Hosts ask for names before they open a plug-in, and some never open it.
        if (!opened && opcode != effOpen && opcode != effIdentify) open();
        return AudioEffectX::dispatcher(opcode, index, value, pointer, option);
    } catch (...) {
        return kAnswerAfterException;
    }
}

void JVstEffectWrapper::open() {
    // The flag goes up before the effect opens, so that a request arriving from within
    // effect->open() does not open it a second time.
    if (!opened.exchange(true)) {
        effect->open();
        effect->setChannelCounts(record.numInputs, record.numOutputs);
        effect->setSampleRate(sampleRate);
        effect->setBlockSize(blockSize);
        effect->setBypass(false);
    }
    // Outside the check above, because close() drops the timer but leaves the effect open: a host
    // that opens the plug-in again gets a new timer without a second effect->open().
    if (!timer) timer = JIdleTimer::start(*this, kIdlePeriodMs);
}

void JVstEffectWrapper::resume() {
    // Ends the bypass that suspend() began.
    effect->setBypass(false);
    setInitialDelay(effect->getLatency());
    // The host is asked for events only if enableCanDo() was called for this ability.
    if (canDo("receiveVstEvents")) wantEvents(1);
    needIdle();
    AudioEffectX::resume();
}

int32_t JVstEffectWrapper::startProcess() {
    effect->startProcess();
    return 0;
}

int32_t JVstEffectWrapper::stopProcess() {
    effect->stopProcess();
    return 0;
}

void JVstEffectWrapper::setSampleRate(float rate) {
    effect->setSampleRate(rate);
    AudioEffectX::setSampleRate(rate);
    // Asked for after the effect has the new rate, since a latency counted in samples may change
    // with it.
    setInitialDelay(effect->getLatency());
}

void JVstEffectWrapper::setBlockSize(int32_t frames) {
    effect->setBlockSize(frames);
    AudioEffectX::setBlockSize(frames);
    // With copies as long as the host's blocks, process() can run each block in one piece.
    channelBuffers.resize(record.numOutputs, frames);
}

void JVstEffectWrapper::setBlockSizeAndSampleRate(int32_t frames, float rate) {
    setBlockSize(frames);
    setSampleRate(rate);
}

int32_t JVstEffectWrapper::fxIdle() {
    effect->idle();
    return 1;
}

void JVstEffectWrapper::processReplacing(float** inputs, float** outputs, int32_t frames) {
    // An empty block may come without buffers.
    if (frames < 1) return;
    // The meters wait for as long as the host takes to make this block heard.
    effect->setInputLatency(getOutputLatency());
    effect->processReplacing(inputs, outputs, frames);
}

void JVstEffectWrapper::process(float** inputs, float** outputs, int32_t frames) {
    // The adding variant is built from the replacing one. With copies of 512 frames, a block of
    // 1200 reaches processReplacing() as pieces of 512, 512 and 176.
    channelBuffers.accumulate(inputs, record.numInputs, outputs, record.numOutputs, frames,
                              [this](float** pieceInputs, float** pieceOutputs, int32_t pieceFrames) {
                                  processReplacing(pieceInputs, pieceOutputs, pieceFrames);
                              });
}

int32_t JVstEffectWrapper::processEvents(const VstEvents* events) {
    if (!events) return 1;
    for (const VstEvent* event : events->events()) {
        if (!event) continue;
        // The type in the common header tells which larger record the event really is, so it must
        // be checked before the cast. Events of other types are dropped.
        if (event->type == kVstMidiType) sendMidiToEffect(*reinterpret_cast<const VstMidiEvent*>(event));
        if (event->type == kVstSysExType) sendSysExToEffect(*reinterpret_cast<const VstSysExEvent*>(event));
    }
    return 1;
}

void JVstEffectWrapper::sendMidiToEffect(const VstMidiEvent& event) {
    effect->midiMessage(event.status, event.data1, event.data2, event.header.deltaFrames);
}

void JVstEffectWrapper::sendSysExToEffect(const VstSysExEvent& event) {
    effect->sysEx(event.dump, event.dumpSize, event.header.deltaFrames);
}

void JVstEffectWrapper::setParameter(int32_t index, float value) {
    // The host's scale can differ from the effect's for a parameter, so values are converted here
    // on the way in and by getParameter() on the way out. Both must use the same pair of storage
    // functions, or a value read back would not match the one set.
    effect->setParameter(index, storage->fromHostValue(index, value));
}

float JVstEffectWrapper::getParameter(int32_t index) {
    return storage->toHostValue(index, effect->getParameter(index));
}

void JVstEffectWrapper::writeParameterText(ParameterText read, int32_t index, char* text) const {
    // One character longer than the limit and filled with zeros, so a text of full length still
    // ends in a zero. A name such as "Pan L:R" leaves as "Pan L R".
    char padded[kVstMaxParameterText + 1] = "";
    (storage->*read)(index, padded, kVstMaxParameterText);
    // Hosts that keep a plug-in's parameters one by one write lines of "index:name:value", and read the value as all
    // that follows the second ':'.
    std::ranges::replace(padded, ':', ' ');
    writeHostText(padded, text, kVstMaxParameterText);
}

void JVstEffectWrapper::getParameterName(int32_t index, char* text) {
    writeParameterText(&JParameterStorageBase::getShortName, index, text);
}

void JVstEffectWrapper::getParameterLabel(int32_t index, char* text) {
    writeParameterText(&JParameterStorageBase::getLabel, index, text);
}

void JVstEffectWrapper::getParameterDisplay(int32_t index, char* text) {
    char shown[kValueTextSize] = "";
    // Fetched at the framework's own length and fitted to the host's limit afterwards. Unlike a
    // name, a value may keep its ':', since hosts read it as all that follows the second one.
    storage->getDisplayText(index, shown, kValueTextSize - 1);
    writeHostValueText(shown, text, kVstMaxParameterText);
}

bool JVstEffectWrapper::string2parameter(int32_t index, const char* text) {
    float normalized = 0.0f;
    if (!storage->hasParameter(index) || !storage->parseNormalizedValue(index, text, normalized)) return false;
    // Converted to the host's scale because setParameter() converts it back, so typed values take
    // the same path as automated ones.
    setParameter(index, storage->toHostValue(index, normalized));
    return true;
}

bool JVstEffectWrapper::getParameterProperties(int32_t index, VstParameterProperties* properties) {
    using Properties = VstParameterProperties;
    if (!properties) return false;
    switch (storage->parameterKind(index)) {
        // A list answers true with an empty record, a switch with the integer range 0 to 1. For
        // the other kinds the answer is false and the caller's record stays as it was.
        case JParameterKind::kList: *properties = {}; return true;
        case JParameterKind::kSwitch:
            *properties = {
                .flags = Properties::kIsSwitch | Properties::kUsesIntegerRange | Properties::kUsesIntegerStep,
                .minInteger = 0,
                .maxInteger = 1,
                .stepInteger = 1,
                .largeStepInteger = 1,
            };
            return true;
        default: return false;
    }
}

void JVstEffectWrapper::setProgram(int32_t index) {
    effect->setProgram(index);
    AudioEffectX::setProgram(index);
}

bool JVstEffectWrapper::getProgramNameIndexed(int32_t /*category*/, int32_t index, char* name) {
    if (storage->hasProgram(index)) {
        char padded[kVstMaxProgramName + 1] = "";
        storage->programNameAt(index, padded, kVstMaxProgramName);
        writeHostText(padded, name, kVstMaxProgramName);
    }
    return true;
}

bool JVstEffectWrapper::copyProgram(int32_t destination) {
    storage->copyProgram(storage->getCurrentProgram(), destination);
    return true;
}

bool JVstEffectWrapper::getEffectName(char* text) { return writeName(effectName, text); }
bool JVstEffectWrapper::getVendorString(char* text) { return writeName(vendorName, text); }
bool JVstEffectWrapper::getProductString(char* text) { return writeName(productName, text); }

bool JVstEffectWrapper::getOutputProperties(int32_t pin, VstPinProperties* properties) {
    if (!properties || !hasFlag(effFlagsIsSynth) || pin < 0 || pin >= record.numOutputs) return false;
    char number[kValueTextSize];
    formatInteger(pin + 1, 0, number);
    // Pins count from 0 but labels from 1: for an effect named "Synth", pin 0 is "Synth 1".
    writeHostText(effectName + ' ' + number, properties->label, countOf(properties->label) - 1);
    // Pins 0 and 1 are marked as stereo; those from 2 on are merely active.
    properties->flags = VstPinProperties::kActive | (pin < kStereoPins ? VstPinProperties::kStereo : 0);
    return true;
}

int32_t JVstEffectWrapper::canDo(const char* ability) {
    if (!ability) return 0;
    const size_t index = canDoIndex(ability);
    // An entry that was not enabled and an ability outside the table both answer 0.
    return index < canDoAnswers.size() && canDoAnswers[index];
}

bool JVstEffectWrapper::notifyEditor(JEffectNotification code, void* data) {
    JGuiEditor* const panel = findFrameworkEditor();
    return panel && panel->handleMessage(code, data);
}

bool JVstEffectWrapper::queryEditor(int32_t id, void** out) {
    JGuiEditor* const panel = findFrameworkEditor();
    return panel && panel->queryObject(id, out);
}

bool JVstEffectWrapper::getTimeInfo(JTimeInfo* timeInfo) {
    const VstTimeInfo* const hostTime = AudioEffectX::getTimeInfo(kEveryTimeFlag);
    *timeInfo = hostTime ? std::bit_cast<JTimeInfo>(*hostTime) : JTimeInfo{};
    // Flag bits that the framework does not define are cleared. Without an answer from the host
    // the whole record is zero, and the result is false. The bit_cast compiles only while both
    // structs have the same size.
    timeInfo->flags &= JTimeInfo::kAllFlags;
    return hostTime != nullptr;
}

bool JVstEffectWrapper::getPlugInDirectory(char* path, int32_t maxLength) {
    if (!path || maxLength < 1) return false;
    const char* const directory = getDirectory();
    if (!directory) return false;
    writeHostText(folderOf(directory), path, maxLength);
    return true;
}
