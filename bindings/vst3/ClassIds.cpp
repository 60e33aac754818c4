#include "bindings/vst3/ClassIds.h"

#include <string_view>

#include "bindings/vst3/base/String.h"

namespace {

constexpr std::string_view kProcessorPrefix = "VST";
constexpr std::string_view kControllerPrefix = "VSE";
constexpr size_t kNameCharacters = 9;

}  // namespace

Brontal::FUID makeClassFuid(uint32_t productId, const char* productName, bool forController) {
    char digits[Brontal::FUID::kHexDigits + 1] = {};
    char* next = digits;
    const auto append = [&next](auto number) {
        for (int shift = 8 * sizeof number - 4; shift >= 0; shift -= 4)
            *next++ = "0123456789ABCDEF"[number >> shift & 0xF];
    };

    for (const char character : forController ? kControllerPrefix : kProcessorPrefix) append(character);
    append(productId);
    const std::string_view name = productName;
    for (size_t i = 0; i < kNameCharacters; ++i) append(i < name.size() ? Brontal::asciiLowerCase(name[i]) : '\0');

    Brontal::FUID id;
    id.fromHexString(digits);
    return id;
}
