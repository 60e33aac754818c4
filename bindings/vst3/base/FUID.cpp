/*
 * Fills a class identifier from the system or from 32 hexadecimal digits, and reads it back as
 * four words.
 */
#include "bindings/vst3/base/FUID.h"

#include <charconv>
#include <cstring>

#include "bindings/vst3/base/System.h"

namespace Brontal {
namespace {

constexpr int32_t kWordCount = sizeof(TUID) / sizeof(uint32_t);
constexpr size_t kDigitsPerWord = FUID::kHexDigits / kWordCount;

}  // namespace

bool FUID::generate() {
    const auto guid = System::newGuid();
    if (guid) bytes = *guid;
    return guid.has_value();
}

bool FUID::fromHexString(const char* text) {
    if (!text || std::strlen(text) != kHexDigits) return false;
    uint32_t words[kWordCount] = {};
    for (uint32_t& word : words) {
        const char* end = text + kDigitsPerWord;
        // Reading stops at the first character that is no hexadecimal digit, so stopping short of
        // the eighth means a bad text. The identifier is replaced only after all four words have
        // passed.
        if (std::from_chars(text, end, word, 16).ptr != end) return false;
        text = end;
    }
    bytes = makeTuid(words[0], words[1], words[2], words[3]);
    return true;
}

uint32_t FUID::wordAt(int32_t index) const {
    if (index < 0 || index >= kWordCount) return 0;
    uint32_t word = 0;
    // The bytes 12 34 56 78 give 0x12345678 on any processor.
    for (size_t i = 0; i < sizeof word; ++i) word = word << 8 | bytes[index * sizeof word + i];
    return word;
}

}  // namespace Brontal
