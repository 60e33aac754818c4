// What passes between the effect and the controls: parameter values, meter readings and notifications.

#include <algorithm>

#include "framework/core/Containers.h"
#include "framework/core/JParameterStorageBase.h"
#include "framework/core/JVuBuffer.h"
#include "framework/core/ModuleConstants.h"
#include "framework/editor/JGuiEditor.h"
#include "framework/editor/JGuiEditorCall.h"
#include "framework/gui/controls/JControl.h"

namespace {

// These two reach the hooks through announceEffectSettings when the effect does not answer, so the
// hooks are called with a value either way.
constexpr double kAssumedSampleRate = 44100.0;
constexpr int32_t kAssumedBlockSize = 1024;

/// Taken off at every step of the fade, which would otherwise never arrive at zero.
constexpr float kMeterFadeMinimumStep = 1.2e-7f;

template <typename Value>
Value effectSetting(JGuiEditor& editor, JEffectProperty property, Value fallback) {
    Value value = fallback;
    // The result of the query decides, not the content of value: after a refusal the fallback is
    // returned even if value was written to.
    return editor.queryEffect(property, &value) ? value : fallback;
}

// Copies the value, so the sender's data need not outlive the call. The notice's type decides how
// data is read, so the sender must point at exactly that type. Null posts nothing and answers
// false.
template <typename Value>
bool post(JLatest<Value>& notice, const void* data) {
    if (data) notice.post(*static_cast<const Value*>(data));
    return data != nullptr;
}

}  // namespace

// An index the storage does not know skips the host and the limits, and its value goes to the
// controls as it is.
void JGuiEditor::setParameterFromControl(int32_t index, float value) {
    const Call call(*this);
    if (storage && storage->hasParameter(index)) {
        // 1.5 becomes 1 and -0.2 becomes 0. The controls below are sent this limited value too, so
        // they agree with the host.
        value = value > 0.0f ? std::min(value, 1.0f) : 0.0f;  // Not-a-number too becomes 0.
        host->setParameterFromEditor(index, value);
    }
    // The host may have closed or deleted the editor over the new value.
    if (call.editorExists()) setControlsValue(index, value);
}

void JGuiEditor::setControlsValue(int32_t index, float value) {
    setControlsValueNoCache(index, value);
    // Noting what was sent keeps refreshChangedParameters from sending it again. An index without
    // an element in shownValues is sent but not noted.
    if (float* shown = elementAt(shownValues, index)) *shown = value;
    // Only a request: the modal pane is ended by onIdle, not from inside the call that set the
    // value.
    endModalRequested = true;
}

// Leaves shownValues and the modal pane alone, unlike setControlsValue.
void JGuiEditor::setControlsValueNoCache(int32_t tag, float value) {
    for (JControl* control : controls) control->setValueIfTag(tag, value);
}

void JGuiEditor::showAllParameters() {
    if (!storage) return;
    // Unlike refreshChangedParameters, this sends the values without comparing them. The copy is
    // made first so that the next idle tick has the storage's values to compare with.
    storage->copyValuesTo(shownValues);
    for (int32_t index = 0; index < storage->getParameterCount(); ++index)
        setControlsValue(index, storage->getValue(index));
}

void JGuiEditor::refreshChangedParameters() {
    if (controls.count() == 0 || !storage) return;
    storage->copyValuesTo(currentValues);
    // A tick without changes ends here, before any control is visited.
    if (currentValues == shownValues) return;
    for (int32_t index = 0; index < countOf(currentValues); ++index) {
        const float* shown = elementAt(shownValues, index);
        // With 0.2 and 0.5 shown and 0.2 and 0.7 current, only index 1 is sent. After
        // setParameterStorage has cleared shownValues there is no element to find, so every index
        // is sent.
        if (!shown || *shown != currentValues[index]) setControlsValue(index, currentValues[index]);
    }
    // setControlsValue notes a value only where an element exists, so this assignment is what
    // fills shownValues again after it was cleared.
    shownValues = currentValues;
}

void JGuiEditor::onParameterResync(int32_t index) {
    for (JControl* control : controls) control->syncFromParameter(index);
    // The index may be kAnyTag, left by noteResync, so the storage is asked before a value is
    // read.
    if (storage && storage->hasParameter(index)) setControlsValue(index, storage->getValue(index));
}

// Null is accepted and handed on to the controls; the methods here that read values test for it.
void JGuiEditor::setParameterStorage(JParameterStorageBase* newStorage) {
    storage = newStorage;
    // The controls are about to read its values, so what they were last sent says nothing any more.
    shownValues.clear();
    for (JControl* control : controls) control->setParameterStorage(storage);
}

void JGuiEditor::showControlsWithTag(int32_t tag) {
    for (JControl* control : controls) control->showIfTag(tag);
}

void JGuiEditor::hideControlsWithTag(int32_t tag) {
    for (JControl* control : controls) control->hideIfTag(tag);
}

void JGuiEditor::setControlsDirtyWithTag(int32_t tag, bool state) {
    for (JControl* control : controls) control->setDirtyIfTag(tag, state);
}

void JGuiEditor::setControlsEnabledWithTag(int32_t tag, bool state) {
    for (JControl* control : controls) control->setEnabledIfTag(tag, state);
}

void JGuiEditor::setControlsMouseEnabledWithTag(int32_t tag, bool state) {
    for (JControl* control : controls) control->setMouseEnabledIfTag(tag, state);
}

void JGuiEditor::updateMeters() {
    if (!vuBuffer || meters.count() == 0) return;
    // Once per call, outside the channel loop, so that the speed of the fade does not depend on
    // the number of channels.
    stepMeterFade();
    for (int32_t channel = 0; channel < vuBuffer->getChannelCount(); ++channel) {
        const float reading = vuBuffer->getValue(channel) * getMeterLevel();
        // The channel number serves as the meter's tag, so several meters can show one channel.
        for (JControl* meter : meters) meter->setValueIfTag(channel, reading);
    }
}

void JGuiEditor::setActive(bool state) {
    // A repeated state must not start the fade again from the top.
    if (state == active) return;
    active = state;
    // Told while closed, the editor opens with its meters already down.
    opened && !active ? startMeterFade() : stopMeterFade();
}

void JGuiEditor::startMeterFade() { fadeLevel = 1.0f; }

void JGuiEditor::stopMeterFade() { fadeLevel = 0.0f; }

void JGuiEditor::stepMeterFade() {
    // Were the fade step 0.1, the level would go from 1 to about 0.9 and then 0.81. The share
    // shrinks with the level, so the fixed part finishes the fade, and the maximum holds it at 0.
    fadeLevel = std::max(fadeLevel - fadeLevel * kEditorMeterFadeStep - kMeterFadeMinimumStep, 0.0f);
}

bool JGuiEditor::queryObject(int32_t id, void** out) {
    // A refusal leaves out unwritten.
    if (id != kEditorObjectId || !out) return false;
    *out = this;
    return true;
}

// Attached objects and the channel count are applied at once, on the caller's thread. The other
// known codes only leave a notice, which deliverNotices hands to the hooks at the next idle tick.
bool JGuiEditor::handleMessage(JEffectNotification code, void* data) {
    using enum JEffectNotification;
    switch (code) {
        case kCoreAttached: onCoreAttached(data); return true;
        case kStorageAttached: setParameterStorage(static_cast<JParameterStorageBase*>(data)); return true;
        case kVuBufferAttached: setVuBuffer(static_cast<JVuBuffer*>(data)); return true;
        case kMidiEventAttached: onMidiEventsAttached(data); return true;
        case kSampleRateChanged: return post(notices.sampleRate, data);
        case kBlockSizeChanged: return post(notices.blockSize, data);
        // Start and stop share one notice, so a start followed by a stop within one tick is
        // reported as a stop alone.
        case kProcessStarted: notices.processing.post(true); return true;
        case kProcessStopped: notices.processing.post(false); return true;
        case kBypassChanged: return post(notices.bypass, data);
        case kInputLatencyChanged: return post(notices.inputLatency, data);
        case kHostValue:
            if (data) noteResync(*static_cast<const int32_t*>(data));
            return data != nullptr;
        case kChannelCount:
            if (data) setChannelCount(*static_cast<const int32_t*>(data));
            return data != nullptr;
        default: return false;
    }
}

void JGuiEditor::noteResync(int32_t index) {
    // There is room for one index; a second one within the same tick has all controls read again.
    int32_t waiting = kNoTag;
    // An empty slot takes index 3, and another 3 changes nothing, but a 5 turns it into kAnyTag.
    // When the exchange fails it loads what is in the slot into waiting, which the second test
    // relies on.
    if (!notices.resyncIndex.compare_exchange_strong(waiting, index) && waiting != index) notices.resyncIndex = kAnyTag;
}

void JGuiEditor::deliverNotices() {
    if (const auto rate = notices.sampleRate.take()) onSampleRate(*rate);
    if (const auto size = notices.blockSize.take()) onBlockSize(*size);
    if (const auto running = notices.processing.take()) *running ? onProcessingStarted() : onProcessingStopped();
    if (const auto bypassed = notices.bypass.take()) onBypassChanged(*bypassed);
    if (const auto latency = notices.inputLatency.take()) onInputLatency(*latency);
    // Emptying the slot before the call keeps a resync that arrives during it for the next tick.
    if (const int32_t index = notices.resyncIndex.exchange(kNoTag); index != kNoTag) onParameterResync(index);
}

void JGuiEditor::announceEffectSettings() {
    // What was noted while the editor was closed is older than the effect's answers.
    deliverNotices();
    onSampleRate(effectSetting(*this, JEffectProperty::kSampleRate, kAssumedSampleRate));
    onBlockSize(effectSetting(*this, JEffectProperty::kBlockSize, kAssumedBlockSize));
    // An effect that does not answer counts as not bypassed, and below as having no input latency.
    onBypassChanged(effectSetting(*this, JEffectProperty::kBypass, false));
    onInputLatency(effectSetting<int32_t>(*this, JEffectProperty::kInputLatency, 0));
}
