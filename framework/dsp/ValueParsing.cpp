/*
 * Reads typed numbers with optional units. parseValueWithUnit() normalises the text into a
 * JTypedText, takes the number off its front with readLeadingNumber(), then matches what is left
 * against prefix and unit. The views it works with point into that JTypedText, which must
 * therefore live until the comparison is done.
 */
#include "framework/dsp/ValueParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string_view viewOf(const char* text) { return text ? text : ""; }

bool skip(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

/// Tells which end of the range of doubles a number has left: only one that is too small has a minus sign in it, or
/// begins with zeros and has no exponent.
bool isTooSmall(std::string_view number) {
    // "1e-400" has the minus sign, and a long "0.000...1" has its point right after the zeros;
    // "1e400" has neither and counts as too large.
    return number.find('-') != number.npos ||
           (number.find_first_of("eEpP") == number.npos && number.find_first_not_of('0') == number.find('.'));
}

std::optional<JLeadingNumber> readMagnitude(std::string_view text, std::chars_format format) {
    // from_chars would accept a minus sign itself, so that "--5" or "+-5" would pass as numbers.
    if (text.starts_with('-')) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    const std::string_view number(text.data(), end);
    const bool isZero = error == std::errc::result_out_of_range && isTooSmall(number);
    // A number that is too small counts as 0, since from_chars leaves `value` untouched when out
    // of range. The finite test turns away "inf" and "nan", which from_chars reads without error.
    if ((error != std::errc{} && !isZero) || !std::isfinite(value)) return std::nullopt;
    return JLeadingNumber{value, text.substr(number.size())};
}

}  // namespace

// from_chars is the one reader that ignores the locale; it leaves white space, "+" and "0x" to its caller.
std::optional<JLeadingNumber> readLeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool isNegative = skip(text, "-");
    if (!isNegative) skip(text, "+");

    std::optional<JLeadingNumber> number;
    // Works on a copy, so that "0x" without hex digits falls back to the general reading: 0, with
    // "x" left over.
    if (auto digits = text; skip(digits, "0x") || skip(digits, "0X")) {
        number = readMagnitude(digits, std::chars_format::hex);
    }
    if (!number) number = readMagnitude(text, std::chars_format::general);
    if (number && isNegative) number->value = -number->value;
    return number;
}

JTypedText::JTypedText(const char* text) {
    // The cut comes before the blanks are dropped, so blanks count towards the 255 and `length`
    // cannot pass the array.
    for (const char c : viewOf(text).substr(0, sizeof characters)) {
        if (c != ' ') characters[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

int32_t parseValueWithUnit(const char* text, const char* unit, const char* prefix, double unitScale, double* out) {
    const JTypedText typed(text);
    const auto number = readLeadingNumber(typed.view());
    if (!number) return kStatusFailed;

    auto [value, rest] = *number;
    if (!rest.empty()) {
        // "20 ms" with unit "S", prefix "M" and scale 1000 arrives as 20 and "MS": 20 becomes
        // 20000, the prefix brings it back to 20, and "S" matches the unit.
        value *= unitScale;
        if (skip(rest, viewOf(prefix))) applyUnitPrefix(value, prefix, &value);
        // The unit may be absent after a prefix, so "20K" passes. The value is tested again
        // because scaling can overflow.
        if ((!rest.empty() && rest != viewOf(unit)) || !std::isfinite(value)) return kStatusFailed;
    }
    *out = value;
    return kStatusOk;
}

int32_t applyUnitPrefix(double value, const char* prefix, double* out) {
    constexpr double kKilo = 1000.0;
    constexpr double kMilli = 0.001;
    const std::string_view name = viewOf(prefix);
    *out = value * (name == "K" ? kKilo : name == "M" ? kMilli : 1.0);
    return kStatusOk;
}
