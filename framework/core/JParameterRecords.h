#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/JParameterTables.h"
#include "framework/core/JShared.h"
#include "framework/core/JText.h"

/// One normalised value per parameter. Any thread may read and write the elements; the length is fixed at set-up.
using JParameterValues = std::vector<JShared<float>>;

struct JParameterRecord {
    JParameterKind kind = JParameterKind::kNone;
    float min = 0.0f;
    float max = 1.0f;
    float step = 0.0f;  ///< Normalised.
    JText name;
    std::array<char, kMaxShortNameLength + 1> shortName{};  ///< Empty where the name serves.
    JText label;
    JValueConverter::Format format = nullptr;
    JValueConverter::Convert fromNormalized = nullptr;
    JValueConverter::Convert toNormalized = nullptr;
    std::vector<JText> valueNames;
    uint32_t flags = 0;  ///< JParameterFlags
    uint32_t extra = 0;  ///< The product's own.
};

struct JProgramRecord {
    JText name;
    JParameterValues values;
    JParameterValues defaultValues;  ///< What a control resets to.
};

struct JTextTableEntry {
    int32_t id = 0;
    int32_t value = 0;
    JText text;
};

/// What a JTextTableEntry is made from.
struct JTextTableRow {
    int32_t id = 0;
    int32_t value = 0;
    const char* text = nullptr;
};
