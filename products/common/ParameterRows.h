#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/core/JParameterTables.h"
#include "framework/dsp/ValueConversion.h"
#include "framework/dsp/ValueFormat.h"
#include "framework/dsp/ValueParsing.h"

// What the parameter sets of the two products have in common.

inline constexpr JValueConverter kSwitchConverter{formatFloat10p3, convVstToJLibLinear, convJLibToVstLinear};
inline constexpr const char* kSwitchValueNames[] = {"OFF", "ON", nullptr};

template <size_t Size>
constexpr JParameterTableEntry continuousRow(const char (&name)[Size], float min, float max, float step,
                                             const JValueConverter& converter) {
    JParameterTableEntry row{.min = min, .max = max, .step = step, .converter = &converter};
    std::copy_n(name, Size, row.name);
    return row;
}

template <size_t Size>
constexpr JParameterTableEntry switchRow(const char (&name)[Size], float step = 0.5f, uint32_t flags = 0) {
    JParameterTableEntry row = continuousRow(name, 0.0f, 1.0f, step, kSwitchConverter);
    row.kind = JParameterKind::kSwitch;
    row.valueNames = kSwitchValueNames;
    row.flags = flags;
    return row;
}

/// `row`, with the name that a host with room for only eight characters shows instead.
template <size_t Size>
constexpr JParameterTableEntry withShortName(JParameterTableEntry row, const char (&shortName)[Size]) {
    static_assert(Size <= sizeof(row.shortName));
    std::copy_n(shortName, Size, row.shortName);
    return row;
}

/// The factory programs, which all begin with the same plain values.
template <size_t Count>
constexpr auto initPrograms(const std::array<float, Count>& values) {
    constexpr std::array kNames = {"Init1", "Init2", "Init3", "Init4", "Init5", "Init6", "Init7", "Init8"};
    std::array<JProgramTableEntry<Count>, kNames.size()> programs;
    for (size_t i = 0; i < kNames.size(); ++i) programs[i] = {kNames[i], values};
    return programs;
}

/// The arguments of parseValueWithUnit().
struct TypedUnit {
    const char* unit;
    const char* prefix = nullptr;
    double scale = 1.0;
};

inline constexpr TypedUnit kDecibels{"DB"};
inline constexpr TypedUnit kHertz{"HZ", "K"};
inline constexpr TypedUnit kMilliseconds{"S", "M", 1000.0};

/// Always writes a value within the limits: when the text is refused, the one nearest to 0.
inline int32_t parseLimitedValue(const char* text, const TypedUnit& unit, double lower, double upper, double* out) {
    double value = 0.0;
    const int32_t status = parseValueWithUnit(text, unit.unit, unit.prefix, unit.scale, &value);
    *out = std::clamp(value, lower, upper);
    return status;
}
