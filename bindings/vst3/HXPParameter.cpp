#include "bindings/vst3/HXPParameter.h"

#include <algorithm>
#include <string_view>

#include "bindings/vst3/ParameterIds.h"
#include "bindings/vst3/base/UString.h"
#include "framework/core/JParameterStorageBase.h"
#include "framework/dsp/Numbers.h"

using namespace Brontal;
using namespace Brontal::Vst;

namespace {

int32_t stepCountOf(const JParameterStorageBase& storage, int32_t index) {
    switch (storage.getKind(index)) {
        case JParameterKind::kList: return std::max(storage.getValueNameCount(index) - 1, 0);
        case JParameterKind::kSwitch: return 1;
        default: return 0;
    }
}

int32_t hostFlagsOf(uint32_t flags) {
    return (flags & JParameterFlags::kNotAutomatable ? 0 : ParameterInfo::kCanAutomate) |
           (flags & JParameterFlags::kBypass ? ParameterInfo::kIsBypass : 0);
}

ParameterInfo describeReadOnly(ParamID id, std::string_view title) {
    ParameterInfo info{.id = id, .flags = ParameterInfo::kReadOnly};
    UString(info.title).assign(title);
    return info;
}

}  // namespace

HXPParameter::HXPParameter(int32_t index, const JParameterStorageBase& storage)
    : storageIndex(index), parameterStorage(&storage) {
    fillInfoFromStorage();
    Parameter::setNormalizedValue(parameterInfo.defaultNormalizedValue);
}

void HXPParameter::rebindStorage(const JParameterStorageBase* storage, int32_t index) {
    if (!storage) return;
    parameterStorage = storage;
    storageIndex = index;
    fillInfoFromStorage();
    setNormalizedValue(storage->getValue(index));
}

void HXPParameter::fillInfoFromStorage() {
    const JParameterStorageBase& storage = *parameterStorage;
    parameterInfo = {.id = static_cast<ParamID>(storageIndex),
                     .stepCount = stepCountOf(storage, storageIndex),
                     .defaultNormalizedValue = storage.getDefaultValue(storageIndex),
                     .unitId = static_cast<int32_t>(storage.getExtra(storageIndex)),
                     .flags = hostFlagsOf(storage.getFlags(storageIndex))};

    char text[kMaxTextLength + 1] = {};
    storage.getName(storageIndex, text, kMaxTextLength);
    UString(parameterInfo.title).assign(text);
    storage.getLabel(storageIndex, text, kMaxTextLength);
    UString(parameterInfo.units).assign(text);
}

void HXPParameter::formatValue(double value, Text128 text) const {
    char narrow[kMaxTextLength + 1] = {};
    parameterStorage->getDisplayTextForValue(storageIndex, static_cast<float>(value), narrow, kMaxTextLength);
    UString({text, kText128Capacity}).assign(narrow);
}

bool HXPParameter::parseValue(const char16_t* text, double& value) const {
    // The storage reads bytes, and the low byte of a letter beyond ASCII may be a digit or the terminator: a number
    // has no such letters.
    if (std::ranges::any_of(std::u16string_view(text), [](char16_t unit) { return unit > 0x7F; })) return false;
    char narrow[kMaxTextLength + 1];
    UString::narrow(text, narrow);
    float parsed = 0.0f;
    if (!parameterStorage->parseNormalizedValue(storageIndex, narrow, parsed)) return false;
    value = clampToUnit(parsed);
    return true;
}

double HXPParameter::normalizedToPlainValue(double value) const {
    return parameterStorage->normalizedToPlain(storageIndex, static_cast<float>(value));
}

double HXPParameter::plainToNormalizedValue(double plainValue) const {
    return parameterStorage->plainToNormalized(storageIndex, static_cast<float>(plainValue));
}

HXPVuParameter::HXPVuParameter(int32_t channel)
    : Parameter(describeReadOnly(ParameterIds::kFirstMeter + channel, "VU")) {}

HXPMidiParameter::HXPMidiParameter(int32_t number)
    : Parameter(describeReadOnly(ParameterIds::kFirstMidi + number, "MIDI")) {}
