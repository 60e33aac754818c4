#include "framework/core/JEffect.h"

#include <bit>
#include <cmath>
#include <utility>

#include "framework/core/Containers.h"
#include "framework/core/MakeOrNull.h"
#include "framework/dsp/Numbers.h"

namespace {

constexpr double kMinSampleRate = 1.0;

template <typename Value>
void writeTo(void* out, Value value) {
    *static_cast<Value*>(out) = value;
}

/// Unlike ==, true of not-a-number and itself.
bool identical(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

// Life and parts

void JEffect::close() {
    onClose();
    attachPluginCore(nullptr);
    attachParameterStorage(nullptr);
    attachVuBuffer(nullptr);
    attachMidiEvent(nullptr);
}

void JEffect::setParameterStorage(std::unique_ptr<JParameterStorageBase> storage,
                                  std::span<const JParameterDescriptor> parameters,
                                  std::span<const JProgramDescriptor> programs) {
    if (!storage && !parameterStorage) return;
    if (storage) storage->initialize(parameters, programs);
    attachParameterStorage(std::move(storage));
    setProgram(0);
}

void JEffect::setPluginCore(std::unique_ptr<JPluginCore> core) {
    attachPluginCore(std::move(core));
    if (!pluginCore) return;

    pluginCore->setVuBuffer(vuBuffer.get());
    pluginCore->setMidiEvent(midiEvent.get());
    pluginCore->setChannelCounts(numInputs, numOutputs);
    pluginCore->setSampleRate(sampleRate);
    pluginCore->setBlockSize(blockSize);
    pluginCore->setBypass(bypass);
    if (!parameterStorage) return;

    pluginCore->setProgram(parameterStorage->getCurrentProgram());
    for (int32_t i = 0; hasParameter(i); ++i) pluginCore->setParameter(i, parameterStorage->getPlainValue(i));
}

void JEffect::createVuBuffer(int32_t channelCount) { attachVuBuffer(newVuBuffer(channelCount)); }
void JEffect::deleteVuBuffer() { attachVuBuffer(nullptr); }
void JEffect::createMidiEvent() { attachMidiEvent(newMidiEvent()); }
void JEffect::deleteMidiEvent() { attachMidiEvent(nullptr); }

std::unique_ptr<JVuBuffer> JEffect::newVuBuffer(int32_t channelCount) { return makeOrNull<JVuBuffer>(channelCount); }
std::unique_ptr<JMidiEvent> JEffect::newMidiEvent() { return makeOrNull<JMidiEvent>(); }

/// Answers the previous part, so that it outlives the last pointer to it that the editor or the core holds.
template <typename Part>
std::unique_ptr<Part> JEffect::replacePart(std::unique_ptr<Part>& held, std::unique_ptr<Part> part,
                                           JEffectNotification code) {
    held.swap(part);
    if (held || part) notifyHost(code, held.get());
    return part;
}

void JEffect::attachPluginCore(std::unique_ptr<JPluginCore> core) {
    const auto previous = replacePart(pluginCore, std::move(core), JEffectNotification::kCoreAttached);
}

void JEffect::attachParameterStorage(std::unique_ptr<JParameterStorageBase> storage) {
    const JParameterValues* values = storage ? storage->getCurrentValues() : nullptr;
    hostValues = programValues = values ? *values : JParameterValues();
    const auto previous = replacePart(parameterStorage, std::move(storage), JEffectNotification::kStorageAttached);
}

void JEffect::attachVuBuffer(std::unique_ptr<JVuBuffer> buffer) {
    const auto previous = replacePart(vuBuffer, std::move(buffer), JEffectNotification::kVuBufferAttached);
    if (pluginCore && (vuBuffer || previous)) pluginCore->setVuBuffer(vuBuffer.get());
}

void JEffect::attachMidiEvent(std::unique_ptr<JMidiEvent> event) {
    const auto previous = replacePart(midiEvent, std::move(event), JEffectNotification::kMidiEventAttached);
    if (pluginCore && (midiEvent || previous)) pluginCore->setMidiEvent(midiEvent.get());
}

// Configuration

/// The editor gets a copy: the effect's own field may change under it.
template <typename Value>
bool JEffect::notifyValue(JEffectNotification code, Value value) {
    return notifyHost(code, &value);
}

void JEffect::setChannelCounts(int32_t inputs, int32_t outputs) {
    if (inputs == numInputs && outputs == numOutputs) return;
    if (pluginCore) pluginCore->setChannelCounts(inputs, outputs);
    numInputs = inputs;
    numOutputs = outputs;
}

bool JEffect::setSampleRate(double rate) {
    if (!std::isfinite(rate) || rate < kMinSampleRate) return false;
    if (pluginCore) pluginCore->setSampleRate(rate);
    sampleRate = rate;
    return notifyValue(JEffectNotification::kSampleRateChanged, rate);
}

bool JEffect::setBlockSize(int32_t samples) {
    if (pluginCore) pluginCore->setBlockSize(samples);
    blockSize = samples;
    return notifyValue(JEffectNotification::kBlockSizeChanged, samples);
}

int32_t JEffect::setActive(bool active) { return pluginCore ? pluginCore->setActive(active) : kDone; }

// Control

bool JEffect::setBypass(bool state) {
    if (pluginCore) pluginCore->setBypass(state);
    bypass = state;
    return notifyValue(JEffectNotification::kBypassChanged, state);
}

bool JEffect::startProcess() {
    if (pluginCore) pluginCore->startProcess();
    return notifyHost(JEffectNotification::kProcessStarted, nullptr);
}

bool JEffect::stopProcess() {
    if (pluginCore) pluginCore->stopProcess();
    return notifyHost(JEffectNotification::kProcessStopped, nullptr);
}

void JEffect::setProgram(int32_t index) {
    if (pluginCore) pluginCore->setProgram(index);
    if (parameterStorage) {
        parameterStorage->setCurrentProgram(index);
        // All are read before any is set, because setting one may move another.
        for (int32_t i = 0; i < countOf(programValues); ++i) programValues[i] = parameterStorage->getValue(i);
        for (int32_t i = 0; i < countOf(programValues); ++i) setParameter(i, programValues[i]);
    }
    onProgramChanged(index);
}

// Parameters

bool JEffect::hasParameter(int32_t index) const { return parameterStorage && parameterStorage->hasParameter(index); }

void JEffect::setParameter(int32_t index, float normalized) {
    ++settersStarted;
    if (hasParameter(index) && !std::isnan(normalized)) {
        const float value = clampToUnit(normalized);
        if (auto* hostValue = elementAt(hostValues, index)) *hostValue = value;
        setParameterValue(index, value);
        trackParameterRun(index);
    }
    ++settersFinished;
}

// Setters on two threads at once can break or splice a run; the hook is a hint, and nothing else depends on it.
void JEffect::trackParameterRun(int32_t index) {
    const bool isInRun = index == 0 || (parameterRunActive && index == lastParameterIndex + 1);
    const bool completesRun = isInRun && index > 0 && !hasParameter(index + 1);
    lastParameterIndex = index;
    parameterRunActive = isInRun && !completesRun;
    if (completesRun) onAllParametersSet();
}

float JEffect::getParameterValue(int32_t index) const {
    return parameterStorage ? parameterStorage->getValue(index) : 0.0f;
}

void JEffect::applyParameterValue(int32_t index, float normalized) {
    if (hasParameter(index)) applyParameter(index, normalized, parameterStorage->normalizedToPlain(index, normalized));
}

void JEffect::applyParameterPlain(int32_t index, float plain) {
    if (hasParameter(index)) applyParameter(index, parameterStorage->plainToNormalized(index, plain), plain);
}

void JEffect::applyParameterBool(int32_t index, bool on) {
    const float value = on ? 1.0f : 0.0f;
    if (hasParameter(index)) applyParameter(index, value, value);
}

void JEffect::applyParameterStep(int32_t index, int32_t step) {
    if (!hasParameter(index)) return;
    applyParameter(index, parameterStorage->stepToNormalized(index, step), static_cast<float>(step));
}

// Two threads can reach the storage in one order and the core in the other. So each looks at the storage again after
// telling the core, and passes on what it finds there: whoever is last in the core leaves the storage's value in it.
void JEffect::applyParameter(int32_t index, float normalized, float plain) {
    parameterStorage->setValue(index, normalized);
    if (!pluginCore) return;
    pluginCore->setParameter(index, plain);
    for (float told = normalized;;) {
        const float stored = parameterStorage->getValue(index);
        if (identical(stored, told)) return;
        pluginCore->setParameter(index, parameterStorage->normalizedToPlain(index, stored));
        told = stored;
    }
}

// Processing

void JEffect::beginBlock() {
    if (vuBuffer) vuBuffer->setOffsetBase(inputLatency);
    if (midiEvent) midiEvent->beginBlock();
}

void JEffect::endBlock(int32_t frames) {
    if (vuBuffer) vuBuffer->endBlock(frames);
    if (midiEvent) midiEvent->endBlock();
}

int32_t JEffect::processBlock(JAudioBlock* block) {
    beginBlock();
    int32_t result = kDone;
    if (pluginCore) result = bypass ? pluginCore->processBlockBypassed(block) : pluginCore->processBlock(block);
    endBlock(block->numSamples);
    return result;
}

void JEffect::processReplacing(float** inputs, float** outputs, int32_t frames) {
    beginBlock();
    if (pluginCore && bypass) {
        pluginCore->processBypassed(inputs, outputs, frames);
    } else if (pluginCore) {
        pluginCore->processReplacing(inputs, outputs, frames);
    }
    endBlock(frames);
}

void JEffect::midiMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t sampleOffset) {
    if (midiEvent) midiEvent->decodeMessage(status, data1, data2, sampleOffset);
    if (pluginCore) pluginCore->midiMessage(status, data1, data2, sampleOffset);
}

void JEffect::sysEx(const uint8_t* data, int32_t size, int32_t sampleOffset) {
    if (pluginCore) pluginCore->sysEx(data, size, sampleOffset);
}

// Questions to the effect

bool JEffect::getProperty(JEffectProperty id, void* out) {
    if (!out) return false;
    switch (id) {
        case JEffectProperty::kEffect: writeTo(out, this); return true;
        case JEffectProperty::kPluginCore: writeTo(out, pluginCore.get()); return true;
        case JEffectProperty::kParameterStorage: writeTo(out, parameterStorage.get()); return true;
        case JEffectProperty::kVuBuffer: writeTo(out, vuBuffer.get()); return true;
        case JEffectProperty::kMidiEvent: writeTo(out, midiEvent.get()); return true;
        case JEffectProperty::kSampleRate: writeTo(out, sampleRate.get()); return true;
        case JEffectProperty::kBlockSize: writeTo(out, blockSize.get()); return true;
        case JEffectProperty::kBypass: writeTo(out, bypass.get()); return true;
        case JEffectProperty::kInputLatency: writeTo(out, inputLatency.get()); return true;
        case JEffectProperty::kTimeInfo: getTimeInfo(static_cast<JTimeInfo*>(out)); return true;
        case JEffectProperty::kHostName: getHostName(static_cast<char*>(out)); return true;
    }
    return false;
}

int32_t JEffect::getLatency() const { return pluginCore ? pluginCore->getLatency() : 0; }
int32_t JEffect::getTailSize() const { return pluginCore ? pluginCore->getTailSize() : 0; }

int32_t JEffect::getSideChainMode(int32_t bus, int32_t* mode) const {
    return pluginCore ? pluginCore->getSideChainMode(bus, mode) : kNotDone;
}

// The way to the binding

bool JEffect::notifyHost(JEffectNotification code, void* data) {
    return effectWrapper && effectWrapper->notifyEditor(code, data);
}

bool JEffect::queryHost(int32_t id, void** out) { return effectWrapper && effectWrapper->queryEditor(id, out); }
bool JEffect::getTimeInfo(JTimeInfo* timeInfo) { return effectWrapper && effectWrapper->getTimeInfo(timeInfo); }
int32_t JEffect::getHostName(char* name) { return effectWrapper ? effectWrapper->getHostInfo(name) : kNotDone; }
bool JEffect::suspendsByBypass() const { return effectWrapper && effectWrapper->suspendsByBypass(); }

bool JEffect::setHostValue(int32_t value) {
    if (effectWrapper) effectWrapper->hostValue12(value);
    return notifyValue(JEffectNotification::kHostValue, value);
}
