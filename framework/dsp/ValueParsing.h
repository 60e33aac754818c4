#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/dsp/Status.h"

// Typed text as plain values. The decimal point is "." whatever locale the host has set. Nothing here allocates.

struct JLeadingNumber {
    double value;
    std::string_view rest;  ///< What follows the number.
};

/// The number that `text` begins with, in any notation of strtod. Nothing when there is none, or it is not finite.
std::optional<JLeadingNumber> readLeadingNumber(std::string_view text);

/// A typed text as the parsers compare it: cut to 255 characters, without blanks, in upper case. Null is empty.
class JTypedText {
public:
    explicit JTypedText(const char* text);
    std::string_view view() const { return {characters, length}; }

private:
    char characters[255];
    size_t length = 0;
};

/// Reads a number that may be followed by `prefix`, by `unit` or by both; these are given in upper case, and a null
/// prefix is none. A bare number is taken as it is, any other is multiplied by `unitScale`: with "S", "M" and 1000,
/// "20", "20 ms" and "0.02s" all give 20. Fails, leaving `*out` as it was, on any other text.
int32_t parseValueWithUnit(const char* text, const char* unit, const char* prefix, double unitScale, double* out);

/// "K" is kilo and "M" milli; any other prefix leaves the value as it is. Never fails.
int32_t applyUnitPrefix(double value, const char* prefix, double* out);
