/*
 * Writes text and numbers into buffers of fixed size, cutting off what does not fit. Each path
 * ends in copyTerminated, which converts unit by unit and adds the terminator.
 */
#include "bindings/vst3/base/UString.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace Brontal {
namespace {

/// The 309 digits of the largest double leave room for far more decimals than it has.
constexpr size_t kLongestNumber = 512;

template <typename From, typename To, typename Convert>
void copyTerminated(std::basic_string_view<From> text, std::span<To> target, Convert convert) {
    // Five letters into a target of 4 leave three and the terminator. An empty target would make
    // the size wrap round, hence the rule that there is room for one.
    text = text.substr(0, std::min(text.find(From{}), target.size() - 1));
    *std::transform(text.begin(), text.end(), target.begin(), convert) = 0;
}

}  // namespace

void UString::assign(std::u16string_view text) { copyTerminated(text, buffer, std::identity()); }

void UString::assign(std::string_view text) { copyTerminated(text, buffer, widen); }

void UString::printFloat(double value, int32_t precision) {
    char digits[kLongestNumber];
    const auto [end, error] = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, precision);
    // A number too long for the digits gives an empty text.
    assign(error == std::errc() ? std::string_view(digits, end) : std::string_view());
}

void UString::narrow(std::u16string_view text, std::span<char> target) {
    // Unit 0x0141 becomes 0x41, the letter A.
    copyTerminated(text, target, [](char16_t unit) { return static_cast<char>(unit); });
}

}  // namespace Brontal
