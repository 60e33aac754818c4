#pragma once

#include <array>
#include <cstdint>

#include "framework/core/JParameterTables.h"

namespace compressor {

/// Hosts and saved states know a parameter by this number.
enum Param : int32_t {
    kThreshold,  ///< dB
    kRatio,      ///< To 1
    kAttack,     ///< ms
    kRelease,    ///< ms
    kGain,       ///< dB
    kIn,
    kFeedback,
    kBypass,  ///< Last, because a format that bypasses by suspending leaves it out.
};

inline constexpr int32_t kParameterCount = Param::kBypass + 1;
inline constexpr int32_t kParameterCountWithoutBypass = Param::kBypass;
inline constexpr int32_t kProgramCount = 8;

/// The inputs are linear peaks; the reduction is 1 less the gain.
enum Meter : int32_t { kInputLeft, kInputRight, kGainReduction };
inline constexpr int32_t kMeterCount = Meter::kGainReduction + 1;

extern const std::array<JParameterTableEntry, kParameterCount> kParameters;
extern const std::array<JProgramTableEntry<kParameterCount>, kProgramCount> kPrograms;

/// Where the knob of a continuous parameter stands, 0..1, at a plain value.
float knobPosition(Param parameter, float plain);

// Display texts, as JValueConverter::Format.

int32_t formatCompThreshold(float dB, char* out);
int32_t formatCompRatio(float ratio, char* out);
int32_t formatCompAttack(float ms, char* out);
int32_t formatCompRelease(float ms, char* out);
int32_t formatCompGain(float dB, char* out);

// Typed text as a plain value within the parameter's range; each answers a status. When it refuses the text, the
// ratio's leaves `*out` as it was, and the others write the value nearest to 0.

int32_t parseCompThresholdText(const char* text, double* out);
/// "4", "4:1" or "limit".
int32_t parseCompRatioText(const char* text, double* out);
int32_t parseCompAttackText(const char* text, double* out);
int32_t parseCompReleaseText(const char* text, double* out);
int32_t parseCompGainText(const char* text, double* out);

/// The knob images are spaced evenly.
inline void mapCompDialImageValue(double value, double* out) { *out = value; }

}  // namespace compressor
