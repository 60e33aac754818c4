#pragma once

#include <array>
#include <cstdint>

#include "framework/core/JParameterTables.h"

namespace equaliser {

/// Hosts and saved states know a parameter by this number. Gains are in dB, frequencies in Hz.
enum Param : int32_t {
    kNone = -2,  ///< What a shelf has for a Q.
    kAllBypass = 0,
    kTrim,
    kLfGain,
    kLfFrequency,
    kLmfIn,
    kLmfGain,
    kLmfFrequency,
    kLmfQ,
    kMfIn,
    kMfGain,
    kMfFrequency,
    kMfQ,
    kHmfIn,
    kHmfGain,
    kHmfFrequency,
    kHmfQ,
    kLfHfIn,
    kHfGain,
    kHfFrequency,
};

inline constexpr int32_t kParameterCount = Param::kHfFrequency + 1;
inline constexpr int32_t kProgramCount = 8;
inline constexpr int32_t kMeterCount = 0;

/// In the order in which the signal passes them.
enum Band : int32_t { kLf, kLmf, kMf, kHmf, kHf };
inline constexpr int32_t kBandCount = Band::kHf + 1;

struct BandParameters {
    Param in, gain, frequency, q;
};

inline constexpr std::array<BandParameters, kBandCount> kBandParameters = {{
    {Param::kLfHfIn, Param::kLfGain, Param::kLfFrequency, Param::kNone},
    {Param::kLmfIn, Param::kLmfGain, Param::kLmfFrequency, Param::kLmfQ},
    {Param::kMfIn, Param::kMfGain, Param::kMfFrequency, Param::kMfQ},
    {Param::kHmfIn, Param::kHmfGain, Param::kHmfFrequency, Param::kHmfQ},
    {Param::kLfHfIn, Param::kHfGain, Param::kHfFrequency, Param::kNone},
}};

extern const std::array<JParameterTableEntry, kParameterCount> kParameters;
extern const std::array<JProgramTableEntry<kParameterCount>, kProgramCount> kPrograms;

/// Between positions, plain values and text.
inline namespace Marisel7269Convert {

/// A scale of two logarithmic halves: `low` at position 0, `mid` at 0.5 and `high` at 1.
double threePointLog(double position, double low, double mid, double high);
/// The same, to the nearest 0.01.
double threePointLogRounded(double position, double low, double mid, double high);
/// Not limited to 0..1.
double threePointLogInverse(double value, double low, double mid, double high);

// Display texts, as JValueConverter::Format.

int32_t formatEqGain(float dB, char* out);
int32_t formatEqQ(float q, char* out);
int32_t formatEqFrequency(float hertz, char* out);
/// Never in kHz.
int32_t formatEqFrequencyHz(float hertz, char* out);

// Typed text as a plain value within the parameter's range; each answers a status. When it refuses the text, the Q's
// leaves `*out` as it was, and the others write the value nearest to 0.

int32_t parseEqGainText(const char* text, double* out);
/// A number with nothing after it, not even a blank. Fails, leaving `*out` as it was, on any other text.
int32_t parseEqQText(const char* text, double* out);
int32_t parseEqLfFreqText(const char* text, double* out);
int32_t parseEqLmfFreqText(const char* text, double* out);
int32_t parseEqMfFreqText(const char* text, double* out);
int32_t parseEqHmfFreqText(const char* text, double* out);
int32_t parseEqHfFreqText(const char* text, double* out);

/// The knob images are spaced evenly.
inline void mapEqDialImageValue(double value, double* out) { *out = value; }

}  // namespace Marisel7269Convert
}  // namespace equaliser
