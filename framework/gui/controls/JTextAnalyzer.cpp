#include "framework/gui/controls/JTextAnalyzer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "framework/dsp/ValueParsing.h"

namespace {

std::optional<float> scaleOfSuffix(std::string_view text) {
    switch (text.empty() ? '\0' : text.back()) {
        case 'M': return 1e6f;
        case 'k': return 1e3f;
        case 'm': return 1e-3f;
        case 'n': return 1e-6f;
        default: return std::nullopt;
    }
}

}  // namespace

bool JTextAnalyzerReal::isValid(char* text) const {
    stripBlanks(text);
    std::string_view number = text;
    if (scaleOfSuffix(number)) number.remove_suffix(1);
    return !number.empty() && number.find_first_not_of("+-0123456789.") == std::string_view::npos;
}

float JTextAnalyzerReal::parse(const char* text) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const std::optional<JLeadingNumber> number = readLeadingNumber(text);
    if (!number) return 0.0f;
    return static_cast<float>(std::clamp(number->value * scaleOfSuffix(text).value_or(1.0f), -kLargest, kLargest));
}

void stripBlanks(char* text) { *std::remove(text, text + std::strlen(text), ' ') = '\0'; }
