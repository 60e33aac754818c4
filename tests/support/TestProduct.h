/*
 * Describes a product with four parameters and two programs in constant tables, and loads them
 * into a parameter storage. The enumerators of `Parameter` are the positions in both the parameter
 * table and each program's values, so all three must change together. `descriptors` joins the
 * tables, and constructing a `Storage` passes them to the base class.
 */
#pragma once

#include <cstdint>

#include "framework/core/JParameterStorageBase.h"
#include "framework/dsp/ValueConversion.h"
#include "framework/dsp/ValueFormat.h"

/// The tables of a small product, with a parameter of each kind.
namespace test_product {

enum Parameter : int32_t { kGain, kFrequency, kMode, kPower, kParameterCount };

inline constexpr JValueConverter kLinear{formatFloat5p1, convVstToJLibLinear, convJLibToVstLinear};
inline constexpr JValueConverter kLogarithmic{formatLong, convVstToJLibLog, convJLibToVstLog};
// The null marks the end, as no length is passed along with the names.
inline constexpr const char* kModeNames[] = {"Soft", "Firm", "Hard", "Harsh", nullptr};
inline constexpr const char* kPowerNames[] = {"OFF", "ON", nullptr};

inline constexpr JParameterTableEntry kParameters[] = {
    {JParameterKind::kContinuous, -20.0f, 20.0f, 0.002f, "Gain", "dB", &kLinear},
    {JParameterKind::kContinuous, 10.0f, 1000.0f, 0.0f, "Frequency", "Hz", &kLogarithmic, nullptr, 0, "Freq"},
    {JParameterKind::kList, 5.0f, 9.0f, 0.9f, "Mode", "", &kLinear, kModeNames},
    {JParameterKind::kSwitch, 0.0f, 1.0f, 0.0f, "Power", "", &kLinear, kPowerNames, JParameterFlags::kBypass},
};

// Values follow the order of `Parameter`: "Loud" has 10 for `kGain`, 1000 for `kFrequency`, 3 for
// `kMode` and 1 for `kPower`.
inline constexpr JProgramTableEntry<kParameterCount> kPrograms[] = {
    {"Flat", {0.0f, 100.0f, 0.0f, 0.0f}},
    {"Loud", {10.0f, 1000.0f, 3.0f, 1.0f}},
};

inline JProductDescriptors descriptors() { return {kParameters, kPrograms}; }

/// Filled from the tables.
struct Storage : JParameterStorageBase {
    Storage() {
        // The descriptors last only as long as this constructor, but the tables have static
        // storage and outlive it.
        const JProductDescriptors product = descriptors();
        initialize(product.parameters, product.programs);
    }
};

}  // namespace test_product
