#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

enum class JParameterKind : int32_t {
    kNone = -1,
    kContinuous = 0,
    kList = 1,    ///< Named steps; the plain value is the step's index.
    kSwitch = 2,  ///< The plain value is 0 or 1.
};

/// The most characters of a parameter's short name.
inline constexpr int32_t kMaxShortNameLength = 8;

/// Bits of a parameter's flags.
struct JParameterFlags {
    static constexpr uint32_t kShownAsList = 0x4;  ///< A VST 2 host is told that it is a list, whatever its kind.
    static constexpr uint32_t kNotAutomatable = 0x8;
    static constexpr uint32_t kBypass = 0x10;
};

/// How a continuous parameter is scaled and shown. Any of the three may be null.
struct JValueConverter {
    /// Writes the text of a plain value into kValueTextSize bytes and answers its length.
    using Format = int32_t (*)(float plain, char* out);
    using Convert = float (*)(float value, float min, float max);

    Format format = nullptr;
    Convert fromNormalized = nullptr;
    Convert toNormalized = nullptr;
};

/// One row of a product's parameter table.
struct JParameterTableEntry {
    JParameterKind kind = JParameterKind::kContinuous;
    float min = 0.0f;
    float max = 1.0f;
    float step = 0.0f;  ///< Normalised.
    char name[32] = "";
    char label[16] = "";
    const JValueConverter* converter = nullptr;
    const char* const* valueNames = nullptr;  ///< Ends with null. Names, if any, decide the range and the step.
    uint32_t flags = 0;
    /// What a host with room for only eight characters shows; empty where the name, cut there, reads whole.
    char shortName[kMaxShortNameLength + 1] = "";
};

/// One row of a product's program table.
template <size_t ParameterCount>
struct JProgramTableEntry {
    const char* name = "";
    std::array<float, ParameterCount> values{};  ///< Plain.
};

/// What a storage builds one parameter from; as JParameterTableEntry. The storage copies all that it points to.
struct JParameterDescriptor {
    JParameterKind kind = JParameterKind::kContinuous;
    float min = 0.0f;
    float max = 1.0f;
    float step = 0.0f;
    const char* name = "";
    const char* label = "";
    const JValueConverter* converter = nullptr;
    const char* const* valueNames = nullptr;
    uint32_t flags = 0;
    uint32_t extra = 0;
    const char* shortName = "";
};

/// What a storage builds one program from.
struct JProgramDescriptor {
    const char* name = "";
    const float* values = nullptr;  ///< Plain; one for every parameter of the storage.
};

/// The descriptors of a product's two tables, which must outlive them. A build with fewer parameters passes the
/// first rows only: `{std::span(kParameters).first(count), kPrograms}`.
struct JProductDescriptors {
    template <typename ProgramTable>
    JProductDescriptors(std::span<const JParameterTableEntry> parameterTable, const ProgramTable& programTable) {
        for (const JParameterTableEntry& row : parameterTable) {
            parameters.push_back({row.kind, row.min, row.max, row.step, row.name, row.label, row.converter,
                                  row.valueNames, row.flags, 0, row.shortName});
        }
        for (const auto& row : programTable) programs.push_back({row.name, row.values.data()});
    }

    std::vector<JParameterDescriptor> parameters;
    std::vector<JProgramDescriptor> programs;
};
