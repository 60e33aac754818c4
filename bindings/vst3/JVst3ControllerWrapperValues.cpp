// The controller's parameters, the values that pass through them, and the gestures that frame those.

#include "bindings/vst3/HXPParameter.h"
#include "bindings/vst3/JVst3ControllerWrapper.h"
#include "bindings/vst3/ParameterIds.h"
#include "bindings/vst3/base/UString.h"

using namespace Brontal;
using namespace Brontal::Vst;

namespace {

// Compared with "greater than": after activity at 5000, a tick at 7000 leaves the gestures open
// and one at 7001 ends them.
constexpr uint32_t kGestureTimeoutMs = 2000;

bool contains(const std::vector<int32_t>& gestures, int32_t index) {
    return std::ranges::find(gestures, index) != gestures.end();
}

}  // namespace

// Parameters

void JVst3ControllerWrapper::buildParameters(const JParameterStorageBase* storage) {
    // The old parameters point into the storage they were built from, so they go first. A null
    // storage leaves the list empty.
    parameters.removeAll();
    if (!storage) return;
    buildUnits(*storage);

    // Those of the storage come first, so that position, index and identifier are one number.
    const int32_t count = storage->getParameterCount();
    for (int32_t i = 0; i < count; ++i) parameters.add(makeObject<HXPParameter>(i, *storage));
    for (int32_t i = 0; i < environment.product.meterCount; ++i) parameters.add(makeObject<HXPVuParameter>(i));
    if (environment.product.takesMidi) {
        for (int32_t i = 0; i < kControllerCount; ++i) parameters.add(makeObject<HXPMidiParameter>(i));
    }

    // Now, so that no change of a value allocates.
    valueSnapshot.reserve(count);
    valuesAfterwards.reserve(count);
    // A gesture list holds an index at most once, so room for one entry per parameter is enough.
    editorGestures.reserve(count);
    pendingGestures.reserve(count);
}

void JVst3ControllerWrapper::buildUnits(const JParameterStorageBase& storage) {
    units.removeAll();
    for (int32_t row = 0; row < storage.getTextTableCount(); ++row) {
        JTextTableEntry entry;
        storage.getTextTableEntry(row, entry);
        // The table's row for the root is left out. Each other row becomes a unit: identifier 3
        // with value 1 is unit 3 below unit 1.
        if (entry.id == UnitInfo::kRootId) continue;
        UnitInfo info{.id = entry.id, .parentUnitId = entry.value, .programListId = UnitInfo::kNoProgramList};
        UString(info.name).assign(entry.text.c_str());
        units.add(makeObject<Unit>(info));
    }
}

void JVst3ControllerWrapper::rebindParameters(JParameterStorageBase& storage) {
    // Set before anything else, so that a look-up made during the rebinding finds the storage
    // current and does not start a second one.
    parameterStorage = &storage;
    for (const IPtr<Parameter>& parameter : parameters) {
        const ParamID id = parameter->info().id;
        // The cast rests on buildParameters, which gives the stored identifiers to HXPParameter
        // objects alone. The objects stay, and only their source changes.
        if (ParameterIds::isStored(id)) static_cast<HXPParameter&>(*parameter).rebindStorage(&storage, id);
    }
    tellEditors(JEffectNotification::kStorageAttached, &storage);
}

void JVst3ControllerWrapper::refreshParametersFromStorage(JParameterStorageBase* storage) {
    if (!storage) return;
    rebindParameters(*storage);
    // The host may ask for titles and values from within these calls, so the parameters must be
    // rebound by then.
    restartComponent(IComponentHandler::kTitlesChanged);
    restartComponent(IComponentHandler::kValuesChanged);
    markStateDirty(false);
}

// A bus change deletes the storage, and a host's proxy may deliver the news of it late, or never.
void JVst3ControllerWrapper::followStorage() {
    JParameterStorageBase* current = frameworkEffect ? frameworkEffect->getParameterStorage() : nullptr;
    // Without an effect, or while it has no storage, the present binding stays.
    if (current && current != parameterStorage) rebindParameters(*current);
}

Parameter* JVst3ControllerWrapper::parameterById(ParamID id) {
    // Each look-up catches up first, since a parameter of a deleted storage would convert its
    // values through a dangling pointer.
    followStorage();
    return EditControllerEx1::parameterById(id);
}

Result JVst3ControllerWrapper::getMidiControllerAssignment(int32_t /*bus*/, int16_t /*channel*/, int16_t controller,
                                                           ParamID& id) {
    if (!environment.product.takesMidi || controller < 0 || controller >= kControllerCount) return kResultFalse;
    // Bus and channel play no part: controller 7 gives the same identifier, kFirstMidi + 7, on all
    // of them.
    id = ParameterIds::kFirstMidi + controller;
    return kResultOk;
}

// Values

Result JVst3ControllerWrapper::setComponentState(IBStream* /*state*/) {
    followStorage();
    for (int32_t i = 0; parameterStorage && i < parameterStorage->getParameterCount(); ++i) {
        // The base's method is named on purpose. The override would send the restored values back
        // to the effect and might report them to the host as edits.
        EditController::setParamNormalized(i, parameterStorage->getValue(i));
    }
    return kResultOk;
}

// The storage counts too: an offline render moves it without the controller hearing of it.
bool JVst3ControllerWrapper::alreadyHolds(ParamID id, double value) {
    // The look-up also brings parameterStorage up to date, on which the last line relies. An
    // unknown identifier counts as not held, so that the base gets to answer for it.
    const Parameter* parameter = parameterById(id);
    if (!parameter || parameter->normalizedValue() != value) return false;
    // The storage holds floats. A double of 0.1 differs from the float 0.1, so the value is
    // narrowed before the comparison.
    return !ParameterIds::isStored(id) || parameterStorage->getValue(id) == static_cast<float>(value);
}

Result JVst3ControllerWrapper::setParamNormalized(ParamID id, double value) {
    if (alreadyHolds(id, value)) return kResultOk;
    // The parameter object takes the value before the effect does. A refusal by the base, as for
    // an unknown identifier, ends the matter here.
    if (const Result result = EditController::setParamNormalized(id, value); result != kResultOk) return result;

    const bool mayReport = isUiThread();
    // A nested call would overwrite the two value lists while applyAndReport is still walking
    // through them. The thread is tested first, so the plain flag is read on the user-interface
    // thread only.
    if (mayReport && settingParameter) return kResultFalse;

    if (ParameterIds::isMeter(id)) {
        // The channel is the distance from the first meter's identifier: kFirstMeter + 1 is
        // channel 1.
        meterBuffer.push(id - ParameterIds::kFirstMeter, static_cast<float>(value), 0);
        meterBuffer.consumeDue();
    } else if (ParameterIds::isStored(id)) {
        if (mayReport) return applyAndReport(id, static_cast<float>(value));
        // Other threads only hand the value over. What else the effect changes in response is not
        // reported from here.
        frameworkEffect->setParameter(id, static_cast<float>(value));
    }
    return kResultOk;
}

Result JVst3ControllerWrapper::applyAndReport(int32_t index, float value) {
    // The effect may move other parameters when it takes one, and comparing the storage before and
    // after finds them. The comparison counts only if no other thread set a value in between.
    const bool wasAlone = frameworkEffect->isOnlySetterDuring([&] {
        parameterStorage->copyValuesTo(valueSnapshot);
        frameworkEffect->setParameter(index, value);
        parameterStorage->copyValuesTo(valuesAfterwards);
    });
    // Otherwise a difference may be the host's own automation, which must not come back to it as an edit.
    if (!wasAlone) return kResultOk;

    Result result = kResultOk;
    settingParameter = true;
    for (int32_t i = 0; i < std::ssize(valuesAfterwards) && result == kResultOk; ++i) {
        const float stored = valuesAfterwards[i];
        // The parameter being set is compared with the value asked for, the rest with their old
        // ones. Say {0.2, 0.5, 0.9} becomes {0.4, 0.5, 0.7} when index 0 is set to 0.4: only index
        // 2 is reported. Had the effect stored 0.3 at index 0, that would be reported too.
        if (stored == (i == index ? value : valueSnapshot[i])) continue;
        // An edit has to lie within a gesture. This one stays open, so that a run of changes makes
        // one gesture, until the timer ends it.
        beginPendingGesture(i);
        reportParameterEdit(i, stored);
        // Brings the parameter object into line by way of the base, as the effect has the value
        // already. The first failure ends the loop, but the flag is still reset.
        result = EditController::setParamNormalized(i, stored);
    }
    settingParameter = false;
    return result;
}

void JVst3ControllerWrapper::setParameterFromEditor(int32_t index, float normalized) {
    // The value is in place before the host hears of it. If the host answers by setting the same
    // value again, alreadyHolds stops it there.
    setParamNormalized(index, normalized);
    reportParameterEdit(index, normalized);
}

// Gestures. The lists change before the host is told, since it may call back.

void JVst3ControllerWrapper::beginGesture(int32_t index) {
    // Asking again for an open gesture also counts as activity and postpones the timeout.
    editorGestureTime = environment.tickCount();
    if (contains(editorGestures, index)) return;
    editorGestures.push_back(index);
    // The host has already heard the begin of a pending gesture, so the index only moves from one
    // list to the other.
    const bool takesOver = std::erase(pendingGestures, index) > 0;
    if (!takesOver) startParameterEdit(index);
}

void JVst3ControllerWrapper::endGesture(int32_t index) {
    // Ends the gesture of either kind. An index in neither list is ignored, so the host hears no
    // end without a begin.
    if (std::erase(editorGestures, index) + std::erase(pendingGestures, index) > 0) finishParameterEdit(index);
}

void JVst3ControllerWrapper::endAllGestures() {
    while (!editorGestures.empty()) endGesture(editorGestures.back());
}

void JVst3ControllerWrapper::beginPendingGesture(int32_t index) {
    pendingGestureTime = environment.tickCount();
    // An open gesture of the editor already frames the change, and a second begin would be one too
    // many.
    if (contains(editorGestures, index) || contains(pendingGestures, index)) return;
    pendingGestures.push_back(index);
    startParameterEdit(index);
}

void JVst3ControllerWrapper::endPendingGesture(int32_t index) {
    // A gesture that the editor has taken over is no longer in this list, and so stays open.
    if (std::erase(pendingGestures, index) > 0) finishParameterEdit(index);
}

void JVst3ControllerWrapper::endAllPendingGestures() {
    while (!pendingGestures.empty()) endPendingGesture(pendingGestures.back());
}

void JVst3ControllerWrapper::onGestureTimer() {
    // A difference stays right when the tick count wraps around.
    const uint32_t now = environment.tickCount();
    // Begun at 0xFFFFFF00 and seen at 0x00000700, a gesture is 0x800 or 2048 ms old, and ends.
    // With empty lists both calls do nothing.
    if (now - editorGestureTime > kGestureTimeoutMs) endAllGestures();
    if (now - pendingGestureTime > kGestureTimeoutMs) endAllPendingGestures();
}
