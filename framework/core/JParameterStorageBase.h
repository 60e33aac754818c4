#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/JParameterRecords.h"

/// The one place where a product's parameters and programs are kept, converted, shown and parsed.
///
/// Values are stored normalised, each program with its own; value operations work on the current program.
/// No index is ever an error: setters ignore one that does not exist and getters answer the fallback named, or 0, or
/// write nothing. Texts are handed out by copyText(), into `maxLen + 1` bytes.
///
/// Threads: any thread may select a program, read and write values, and read the description, without a lock or an
/// allocation. What is marked [set-up] must be finished before the storage is shared. Program names are [ui].
class JParameterStorageBase {
public:
    JParameterStorageBase() = default;
    JParameterStorageBase(const JParameterStorageBase&) = delete;
    JParameterStorageBase& operator=(const JParameterStorageBase&) = delete;
    virtual ~JParameterStorageBase() = default;

    // Building [set-up]

    /// Replaces all parameters and programs and selects program 0. A program's values are also its defaults.
    virtual void initialize(std::span<const JParameterDescriptor> parameters,
                            std::span<const JProgramDescriptor> programs);
    /// Keeps the records that fit; new ones are blank.
    void allocate(int32_t programCount, int32_t parameterCount);
    /// Removes parameters and programs; the text table stays.
    void clear();
    void applyParameterDescriptor(int32_t index, const JParameterDescriptor& descriptor);
    /// Fills the current program. The parameters come first: their conversions are used.
    void applyProgramDescriptor(const JProgramDescriptor& descriptor);

    void setKind(int32_t index, JParameterKind kind);
    void setMin(int32_t index, float min);
    void setMax(int32_t index, float max);
    void setStep(int32_t index, float step);
    void setFlags(int32_t index, uint32_t flags);
    void setExtra(int32_t index, uint32_t extra);
    void setName(int32_t index, const char* name);
    void setShortName(int32_t index, const char* name);
    void setLabel(int32_t index, const char* label);
    void setConverter(int32_t index, const JValueConverter& converter);
    void setFormatFunction(int32_t index, JValueConverter::Format function);
    void setFromNormalizedFunction(int32_t index, JValueConverter::Convert function);
    void setToNormalizedFunction(int32_t index, JValueConverter::Convert function);
    /// `names` ends with null. With n names the range becomes 0..n - 1 and the step 1 / n.
    void setValueNames(int32_t index, const char* const* names);
    /// Appends rows up to the first whose id is 0.
    void addTextTableEntries(const JTextTableRow* rows);

    // Description

    int32_t getParameterCount() const;
    bool hasParameter(int32_t index) const { return index >= 0 && index < getParameterCount(); }
    JParameterKind getKind(int32_t index) const;  ///< Fallback kNone.
    float getMin(int32_t index) const;
    float getMax(int32_t index) const;   ///< Fallback 1.
    float getStep(int32_t index) const;  ///< A parameter without a step of its own has 0.01.
    uint32_t getFlags(int32_t index) const;
    uint32_t getExtra(int32_t index) const;
    void getName(int32_t index, char* buffer, int32_t maxLen) const;
    /// For a host with room for only a few characters: the short name, or the name where there is none.
    void getShortName(int32_t index, char* buffer, int32_t maxLen) const;
    void getLabel(int32_t index, char* buffer, int32_t maxLen) const;
    int32_t getValueNameCount(int32_t index) const;
    void getValueName(int32_t index, int32_t entry, char* buffer, int32_t maxLen) const;
    void getConverter(int32_t index, JValueConverter& converter) const;
    void getFormatFunction(int32_t index, JValueConverter::Format* function) const;
    void getFromNormalizedFunction(int32_t index, JValueConverter::Convert* function) const;
    void getToNormalizedFunction(int32_t index, JValueConverter::Convert* function) const;
    int32_t getTextTableCount() const;
    void getTextTableEntry(int32_t row, JTextTableEntry& entry) const;

    // Programs

    int32_t getProgramCount() const;
    void setCurrentProgram(int32_t index);
    int32_t getCurrentProgram() const { return currentProgram; }
    void setProgramName(const char* name);
    void getProgramName(char* buffer, int32_t maxLen) const;

    // Values. These setters neither limit a value nor tell the core: JEffect::setParameter() does both.

    void setValue(int32_t index, float normalized);
    float getValue(int32_t index) const;
    void setPlainValue(int32_t index, float plain) { setValue(index, plainToNormalized(index, plain)); }
    float getPlainValue(int32_t index) const { return normalizedToPlain(index, getValue(index)); }
    void setBoolValue(int32_t index, bool on) { setValue(index, on ? 1.0f : 0.0f); }
    bool getBoolValue(int32_t index) const { return isOn(getValue(index)); }
    void setStepIndex(int32_t index, int32_t step) { setValue(index, stepToNormalized(index, step)); }
    int32_t getStepIndex(int32_t index) const { return normalizedToStep(index, getValue(index)); }

    void setDefaultValue(int32_t index, float normalized);
    float getDefaultValue(int32_t index) const;
    void setPlainDefaultValue(int32_t index, float plain) { setDefaultValue(index, plainToNormalized(index, plain)); }
    float getPlainDefaultValue(int32_t index) const { return normalizedToPlain(index, getDefaultValue(index)); }
    void setBoolDefaultValue(int32_t index, bool on) { setDefaultValue(index, on ? 1.0f : 0.0f); }
    bool getBoolDefaultValue(int32_t index) const { return isOn(getDefaultValue(index)); }
    void setDefaultStepIndex(int32_t index, int32_t step) { setDefaultValue(index, stepToNormalized(index, step)); }
    int32_t getDefaultStepIndex(int32_t index) const { return normalizedToStep(index, getDefaultValue(index)); }

    // Whole sets. A copy allocates only when the caller's vector is too small.

    void copyValuesTo(std::vector<float>& values) const;
    void copyDefaultValuesTo(std::vector<float>& values) const;
    bool valuesEqual(const std::vector<float>& values) const;
    bool defaultValuesEqual(const std::vector<float>& values) const;
    void copyParameterRecordsTo(std::vector<JParameterRecord>& records) const { records = parameterRecords; }
    void copyProgramRecordsTo(std::vector<JProgramRecord>& records) const { records = programRecords; }

    const std::vector<JParameterRecord>* getParameterRecords() const { return &parameterRecords; }
    /// The way to read a program without selecting it.
    const std::vector<JProgramRecord>* getProgramRecords() const { return &programRecords; }
    /// Null while there is no program.
    const JParameterValues* getCurrentValues() const;
    const JParameterValues* getCurrentDefaultValues() const;

    // Conversions. Without a parameter, or without a function for it, the first two answer their argument.

    virtual float normalizedToPlain(int32_t index, float normalized) const;
    virtual float plainToNormalized(int32_t index, float plain) const;
    /// By the JSteps of getStep().
    int32_t normalizedToStep(int32_t index, float normalized) const;
    float stepToNormalized(int32_t index, int32_t step) const;
    /// `normalized` moved by `steps * scale` steps and limited to 0..1. Stores nothing.
    virtual float offsetValue(int32_t index, float normalized, int32_t steps, float scale) const;

    // Text

    /// Writes nothing for a value that has no name, or a parameter that has no format function.
    virtual void formatPlainValue(int32_t index, float plain, char* buffer, int32_t maxLen) const;
    void getDisplayText(int32_t index, char* buffer, int32_t maxLen) const;
    void getDisplayTextForValue(int32_t index, float normalized, char* buffer, int32_t maxLen) const;
    /// True when the text is a finite number and nothing else. Unless the text is null, `plain` gets the number that it
    /// begins with, or 0, whatever the answer.
    virtual bool parsePlainValue(int32_t index, const char* text, float& plain) const;
    bool parseNormalizedValue(int32_t index, const char* text, float& normalized) const;

protected:
    std::vector<JParameterRecord> parameterRecords;
    std::vector<JProgramRecord> programRecords;

private:
    static bool isOn(float normalized) { return !(normalized < 0.5f); }

    JProgramRecord* findProgram();
    const JProgramRecord* findProgram() const;

    template <typename Field>
    void setField(int32_t index, Field JParameterRecord::*field, Field value);
    template <typename Field>
    void readField(int32_t index, Field JParameterRecord::*field, Field* out) const;
    template <typename Field>
    Field getField(int32_t index, Field JParameterRecord::*field, Field fallback = {}) const;

    std::vector<JTextTableEntry> textTable;
    JShared<int32_t> currentProgram;
};
