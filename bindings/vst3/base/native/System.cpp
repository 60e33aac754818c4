// For the sanitizer builds: a system whose one code page is Latin-1.

#include "bindings/vst3/base/System.h"

#include <pthread.h>
#include <sys/random.h>

namespace Brontal::System {

std::optional<std::u16string> toWide(std::string_view text, CodePage codePage) {
    if (codePage != CodePage::kSystem) return std::nullopt;
    std::u16string wide;
    // Where char is signed, the byte 0xE9 would become 0xFFE9 without the cast.
    for (const char character : text) wide += static_cast<uint8_t>(character);
    return wide;
}

std::optional<std::string> toMultiByte(std::u16string_view text, CodePage codePage) {
    if (codePage != CodePage::kSystem) return std::nullopt;
    std::string narrow;
    // A unit above 255 becomes a question mark, so the length is kept and the conversion does not
    // fail.
    for (const char16_t unit : text) narrow += unit <= UINT8_MAX ? static_cast<char>(unit) : '?';
    return narrow;
}

char toLower(char character) { return static_cast<char>(toLower(char16_t{static_cast<uint8_t>(character)})); }

char16_t toLower(char16_t character) {
    // The multiplication sign lies among the accented capitals, and adding 32 would turn it into
    // the division sign.
    const bool isAccentedCapital = character >= u'À' && character <= u'Þ' && character != u'×';
    const bool isCapital = isAccentedCapital || (character >= u'A' && character <= u'Z');
    // Both ranges lie 32 below their small letters: 0xC0 becomes 0xE0.
    return isCapital ? static_cast<char16_t>(character + (u'a' - u'A')) : character;
}

std::optional<TUID> newGuid() {
    TUID guid;
    // All 16 bytes are plain random bits, with no version field set.
    if (getentropy(guid.data(), guid.size()) != 0) return std::nullopt;
    return guid;
}

uint64_t currentThreadId() { return pthread_self(); }

}  // namespace Brontal::System
