#include "framework/core/JParameterStorageBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/Containers.h"
#include "framework/core/JSteps.h"
#include "framework/dsp/Numbers.h"
#include "framework/dsp/ValueFormat.h"
#include "framework/dsp/ValueParsing.h"

namespace {

using Record = JParameterRecord;

constexpr float kDefaultStep = 0.01f;

// `values` is null while the storage has no program.

float valueAt(const JParameterValues* values, int32_t index) {
    const auto* value = values ? elementAt(*values, index) : nullptr;
    return value ? value->get() : 0.0f;
}

void copyValues(const JParameterValues* values, std::vector<float>& copy) {
    copy.clear();
    if (values) copy.assign(values->begin(), values->end());
}

bool equalValues(const JParameterValues* values, const std::vector<float>& other) {
    return values ? std::equal(values->begin(), values->end(), other.begin(), other.end()) : other.empty();
}

/// The position, 0 or 1, of a switch with this plain value.
int32_t switchPosition(float plain) { return truncateToInt(plain) != 0 ? 1 : 0; }

}  // namespace

template <typename Field>
void JParameterStorageBase::setField(int32_t index, Field Record::*field, Field value) {
    if (Record* record = elementAt(parameterRecords, index)) record->*field = value;
}

template <typename Field>
void JParameterStorageBase::readField(int32_t index, Field Record::*field, Field* out) const {
    if (out) *out = getField(index, field, *out);
}

template <typename Field>
Field JParameterStorageBase::getField(int32_t index, Field Record::*field, Field fallback) const {
    const Record* record = elementAt(parameterRecords, index);
    return record ? record->*field : fallback;
}

// Building

void JParameterStorageBase::initialize(std::span<const JParameterDescriptor> parameters,
                                       std::span<const JProgramDescriptor> programs) {
    clear();
    allocate(countOf(programs), countOf(parameters));
    for (int32_t i = 0; i < countOf(parameters); ++i) applyParameterDescriptor(i, parameters[i]);
    for (int32_t i = 0; i < countOf(programs); ++i) {
        setCurrentProgram(i);
        applyProgramDescriptor(programs[i]);
    }
    setCurrentProgram(0);
}

void JParameterStorageBase::allocate(int32_t programCount, int32_t parameterCount) {
    parameterRecords.resize(std::max(parameterCount, 0));
    programRecords.resize(std::max(programCount, 0));
    for (JProgramRecord& program : programRecords) {
        program.values.resize(parameterRecords.size());
        program.defaultValues.resize(parameterRecords.size());
    }
    if (!findProgram()) currentProgram = 0;
}

void JParameterStorageBase::clear() { allocate(0, 0); }

void JParameterStorageBase::applyParameterDescriptor(int32_t index, const JParameterDescriptor& descriptor) {
    setKind(index, descriptor.kind);
    setMin(index, descriptor.min);
    setMax(index, descriptor.max);
    setStep(index, descriptor.step);
    setName(index, descriptor.name);
    setShortName(index, descriptor.shortName);
    setLabel(index, descriptor.label);
    setConverter(index, descriptor.converter ? *descriptor.converter : JValueConverter{});
    setValueNames(index, descriptor.valueNames);  // After the range, which names override.
    setFlags(index, descriptor.flags);
    setExtra(index, descriptor.extra);
}

void JParameterStorageBase::applyProgramDescriptor(const JProgramDescriptor& descriptor) {
    setProgramName(descriptor.name);
    for (int32_t i = 0; i < getParameterCount(); ++i) {
        setPlainValue(i, descriptor.values[i]);
        setPlainDefaultValue(i, descriptor.values[i]);
    }
}

void JParameterStorageBase::setKind(int32_t index, JParameterKind kind) { setField(index, &Record::kind, kind); }
void JParameterStorageBase::setMin(int32_t index, float min) { setField(index, &Record::min, min); }
void JParameterStorageBase::setMax(int32_t index, float max) { setField(index, &Record::max, max); }
void JParameterStorageBase::setStep(int32_t index, float step) { setField(index, &Record::step, step); }
void JParameterStorageBase::setFlags(int32_t index, uint32_t flags) { setField(index, &Record::flags, flags); }
void JParameterStorageBase::setExtra(int32_t index, uint32_t extra) { setField(index, &Record::extra, extra); }

void JParameterStorageBase::setName(int32_t index, const char* name) {
    if (Record* record = elementAt(parameterRecords, index)) record->name.assign(name);
}

void JParameterStorageBase::setShortName(int32_t index, const char* name) {
    Record* record = elementAt(parameterRecords, index);
    if (record) copyText(name, record->shortName.data(), kMaxShortNameLength);
}

void JParameterStorageBase::setLabel(int32_t index, const char* label) {
    if (Record* record = elementAt(parameterRecords, index)) record->label.assign(label);
}

void JParameterStorageBase::setConverter(int32_t index, const JValueConverter& converter) {
    setFormatFunction(index, converter.format);
    setFromNormalizedFunction(index, converter.fromNormalized);
    setToNormalizedFunction(index, converter.toNormalized);
}

void JParameterStorageBase::setFormatFunction(int32_t index, JValueConverter::Format function) {
    setField(index, &Record::format, function);
}

void JParameterStorageBase::setFromNormalizedFunction(int32_t index, JValueConverter::Convert function) {
    setField(index, &Record::fromNormalized, function);
}

void JParameterStorageBase::setToNormalizedFunction(int32_t index, JValueConverter::Convert function) {
    setField(index, &Record::toNormalized, function);
}

void JParameterStorageBase::setValueNames(int32_t index, const char* const* names) {
    Record* record = elementAt(parameterRecords, index);
    if (!record || !names) return;
    record->valueNames.clear();
    for (; *names; ++names) record->valueNames.emplace_back(*names);
    if (record->valueNames.empty()) return;

    const auto count = static_cast<float>(record->valueNames.size());
    record->min = 0.0f;
    record->max = count - 1.0f;
    record->step = 1.0f / count;
}

void JParameterStorageBase::addTextTableEntries(const JTextTableRow* rows) {
    for (; rows && rows->id != 0; ++rows) textTable.push_back({rows->id, rows->value, JText(rows->text)});
}

// Description

int32_t JParameterStorageBase::getParameterCount() const { return countOf(parameterRecords); }
float JParameterStorageBase::getMin(int32_t index) const { return getField(index, &Record::min); }
float JParameterStorageBase::getMax(int32_t index) const { return getField(index, &Record::max, 1.0f); }
uint32_t JParameterStorageBase::getFlags(int32_t index) const { return getField(index, &Record::flags); }
uint32_t JParameterStorageBase::getExtra(int32_t index) const { return getField(index, &Record::extra); }

JParameterKind JParameterStorageBase::getKind(int32_t index) const {
    return getField(index, &Record::kind, JParameterKind::kNone);
}

float JParameterStorageBase::getStep(int32_t index) const {
    const float step = getField(index, &Record::step);
    return step == 0.0f && hasParameter(index) ? kDefaultStep : step;
}

void JParameterStorageBase::getName(int32_t index, char* buffer, int32_t maxLen) const {
    if (const Record* record = elementAt(parameterRecords, index)) record->name.copyTo(buffer, maxLen);
}

void JParameterStorageBase::getShortName(int32_t index, char* buffer, int32_t maxLen) const {
    const Record* record = elementAt(parameterRecords, index);
    if (record) copyText(record->shortName.front() ? record->shortName.data() : record->name.c_str(), buffer, maxLen);
}

void JParameterStorageBase::getLabel(int32_t index, char* buffer, int32_t maxLen) const {
    if (const Record* record = elementAt(parameterRecords, index)) record->label.copyTo(buffer, maxLen);
}

int32_t JParameterStorageBase::getValueNameCount(int32_t index) const {
    const Record* record = elementAt(parameterRecords, index);
    return record ? countOf(record->valueNames) : 0;
}

void JParameterStorageBase::getValueName(int32_t index, int32_t entry, char* buffer, int32_t maxLen) const {
    const Record* record = elementAt(parameterRecords, index);
    if (const JText* name = record ? elementAt(record->valueNames, entry) : nullptr) name->copyTo(buffer, maxLen);
}

void JParameterStorageBase::getConverter(int32_t index, JValueConverter& converter) const {
    getFormatFunction(index, &converter.format);
    getFromNormalizedFunction(index, &converter.fromNormalized);
    getToNormalizedFunction(index, &converter.toNormalized);
}

void JParameterStorageBase::getFormatFunction(int32_t index, JValueConverter::Format* function) const {
    readField(index, &Record::format, function);
}

void JParameterStorageBase::getFromNormalizedFunction(int32_t index, JValueConverter::Convert* function) const {
    readField(index, &Record::fromNormalized, function);
}

void JParameterStorageBase::getToNormalizedFunction(int32_t index, JValueConverter::Convert* function) const {
    readField(index, &Record::toNormalized, function);
}

int32_t JParameterStorageBase::getTextTableCount() const { return countOf(textTable); }

void JParameterStorageBase::getTextTableEntry(int32_t row, JTextTableEntry& entry) const {
    if (const JTextTableEntry* found = elementAt(textTable, row)) entry = *found;
}

// Programs

JProgramRecord* JParameterStorageBase::findProgram() { return elementAt(programRecords, currentProgram); }
const JProgramRecord* JParameterStorageBase::findProgram() const { return elementAt(programRecords, currentProgram); }

int32_t JParameterStorageBase::getProgramCount() const { return countOf(programRecords); }

void JParameterStorageBase::setCurrentProgram(int32_t index) {
    if (elementAt(programRecords, index)) currentProgram = index;
}

void JParameterStorageBase::setProgramName(const char* name) {
    if (JProgramRecord* program = findProgram()) program->name.assign(name);
}

void JParameterStorageBase::getProgramName(char* buffer, int32_t maxLen) const {
    if (const JProgramRecord* program = findProgram()) program->name.copyTo(buffer, maxLen);
}

// Values

const JParameterValues* JParameterStorageBase::getCurrentValues() const {
    const JProgramRecord* program = findProgram();
    return program ? &program->values : nullptr;
}

const JParameterValues* JParameterStorageBase::getCurrentDefaultValues() const {
    const JProgramRecord* program = findProgram();
    return program ? &program->defaultValues : nullptr;
}

void JParameterStorageBase::setValue(int32_t index, float normalized) {
    JProgramRecord* program = findProgram();
    if (auto* value = program ? elementAt(program->values, index) : nullptr) *value = normalized;
}

void JParameterStorageBase::setDefaultValue(int32_t index, float normalized) {
    JProgramRecord* program = findProgram();
    if (auto* value = program ? elementAt(program->defaultValues, index) : nullptr) *value = normalized;
}

float JParameterStorageBase::getValue(int32_t index) const { return valueAt(getCurrentValues(), index); }
float JParameterStorageBase::getDefaultValue(int32_t index) const { return valueAt(getCurrentDefaultValues(), index); }

void JParameterStorageBase::copyValuesTo(std::vector<float>& values) const { copyValues(getCurrentValues(), values); }

void JParameterStorageBase::copyDefaultValuesTo(std::vector<float>& values) const {
    copyValues(getCurrentDefaultValues(), values);
}

bool JParameterStorageBase::valuesEqual(const std::vector<float>& values) const {
    return equalValues(getCurrentValues(), values);
}

bool JParameterStorageBase::defaultValuesEqual(const std::vector<float>& values) const {
    return equalValues(getCurrentDefaultValues(), values);
}

// Conversions

int32_t JParameterStorageBase::normalizedToStep(int32_t index, float normalized) const {
    return JSteps(getStep(index)).indexOf(normalized);
}

float JParameterStorageBase::stepToNormalized(int32_t index, int32_t step) const {
    return JSteps(getStep(index)).valueOf(step);
}

float JParameterStorageBase::normalizedToPlain(int32_t index, float normalized) const {
    switch (getKind(index)) {
        case JParameterKind::kList: return static_cast<float>(normalizedToStep(index, normalized));
        case JParameterKind::kSwitch: return isOn(normalized) ? 1.0f : 0.0f;
        default: break;
    }
    const auto convert = getField(index, &Record::fromNormalized);
    return convert ? convert(normalized, getMin(index), getMax(index)) : normalized;
}

float JParameterStorageBase::plainToNormalized(int32_t index, float plain) const {
    switch (getKind(index)) {
        case JParameterKind::kList: return stepToNormalized(index, truncateToInt(plain));
        case JParameterKind::kSwitch: return static_cast<float>(switchPosition(plain));
        default: break;
    }
    const auto convert = getField(index, &Record::toNormalized);
    return convert ? convert(plain, getMin(index), getMax(index)) : plain;
}

float JParameterStorageBase::offsetValue(int32_t index, float normalized, int32_t steps, float scale) const {
    const float distance = static_cast<float>(steps) * scale;
    switch (getKind(index)) {
        case JParameterKind::kList: return JSteps(getStep(index)).offset(normalized, distance);
        case JParameterKind::kSwitch: return steps == 0 ? clampToUnit(normalized) : steps > 0 ? 1.0f : 0.0f;
        default: return clampToUnit(normalized + distance * getStep(index));
    }
}

// Text

void JParameterStorageBase::formatPlainValue(int32_t index, float plain, char* buffer, int32_t maxLen) const {
    switch (getKind(index)) {
        case JParameterKind::kList: return getValueName(index, truncateToInt(plain), buffer, maxLen);
        case JParameterKind::kSwitch: return getValueName(index, switchPosition(plain), buffer, maxLen);
        default: break;
    }
    if (const auto format = getField(index, &Record::format)) {
        char text[kValueTextSize] = {};
        format(plain, text);
        copyText(text, buffer, maxLen);
    }
}

void JParameterStorageBase::getDisplayText(int32_t index, char* buffer, int32_t maxLen) const {
    formatPlainValue(index, getPlainValue(index), buffer, maxLen);
}

void JParameterStorageBase::getDisplayTextForValue(int32_t index, float normalized, char* buffer,
                                                   int32_t maxLen) const {
    formatPlainValue(index, normalizedToPlain(index, normalized), buffer, maxLen);
}

bool JParameterStorageBase::parsePlainValue(int32_t /*index*/, const char* text, float& plain) const {
    if (!text) return false;
    const auto number = readLeadingNumber(text);
    const bool fits = number && std::abs(number->value) <= std::numeric_limits<float>::max();
    plain = fits ? static_cast<float>(number->value) : 0.0f;
    return fits && number->rest.empty();
}

bool JParameterStorageBase::parseNormalizedValue(int32_t index, const char* text, float& normalized) const {
    const bool parsed = parsePlainValue(index, text, normalized);
    normalized = plainToNormalized(index, normalized);
    return parsed;
}
