#pragma once

#include <cstdint>

#include "framework/core/JParameterStorageBase.h"

/// The storage of every VST 2 plug-in: adds the host's view of the values, and access to programs other than the
/// current one. As in the base, an index that does not exist is ignored, and program names are [ui].
class JVstParameterStorage : public JParameterStorageBase {
public:
    // Programs by index. None of these selects a program, so audio may run meanwhile.

    bool hasProgram(int32_t program) const { return program >= 0 && program < getProgramCount(); }
    /// Name, values and defaults.
    void copyProgram(int32_t from, int32_t to);
    /// As copyText().
    void programNameAt(int32_t program, char* buffer, int32_t maxLen) const;
    void setProgramNameAt(int32_t program, const char* name);
    float valueAt(int32_t program, int32_t index) const;
    /// Keeps the effect's rule: not-a-number is ignored and all else limited to 0..1. The core is not told.
    void setValueAt(int32_t program, int32_t index, float normalized);

    // The host's scale. Every value that crosses goes through this pair, which a product may replace.

    virtual float toHostValue(int32_t /*index*/, float normalized) const { return normalized; }
    virtual float fromHostValue(int32_t /*index*/, float value) const { return value; }
    float hostValue(int32_t index) const { return toHostValue(index, getValue(index)); }
    float hostDefaultValue(int32_t index) const { return toHostValue(index, getDefaultValue(index)); }

    /// The kind and the whole-number range that the host is shown.
    JParameterKind parameterKind(int32_t index) const;
    int32_t integerMinimum(int32_t index) const;
    int32_t integerMaximum(int32_t index) const;
};
