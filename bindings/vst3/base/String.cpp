/*
 * Holds text of 8-bit or 16-bit characters, and reads, edits and searches it in either width.
 * ConstString keeps a pointer, a length and a width, while String owns the characters in a variant
 * and must publish them after each change of buffer or length, so that the inherited fields match
 * again. Asking for the other width replaces the text in place, even in a const String. Searching,
 * copying out and scanning for numbers avoid this by converting the character sought or a separate
 * tail.
 */
#include "bindings/vst3/base/String.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Brontal {
namespace {

constexpr char kBlank = ' ';

// A negative length reads up to the terminator. Otherwise it is a limit: "abcd" with 3 gives
// "abc", and an earlier zero ends the text only with stopAtTerminator.
template <typename Char>
std::basic_string<Char> copyOf(const Char* text, int32_t length, bool stopAtTerminator) {
    if (!text) return {};
    if (length < 0) return text;
    return {text, stopAtTerminator ? std::find(text, text + length, Char{}) : text + length};
}

template <typename Char>
Char characterAt(const Char* text, int32_t length, int32_t index) {
    // A text of the other width arrives here as "" while the length still counts the real text, so
    // the first character is tested before the index is trusted.
    return *text != 0 && index >= 0 && index < length ? text[index] : Char{};
}

std::optional<char> asOneByte(char16_t character) {
    const auto bytes = System::toMultiByte({&character, 1}, CodePage::kSystem);
    if (!bytes || bytes->size() != 1) return std::nullopt;
    return bytes->front();
}

char lowerCase(char character) { return System::toLower(asciiLowerCase(character)); }

char16_t lowerCase(char16_t character) { return System::toLower(character); }

template <typename Char>
int32_t indexIn(const std::basic_string<Char>& text, Char wanted, int32_t start, bool ignoreCase) {
    const auto folded = [ignoreCase](Char character) { return ignoreCase ? lowerCase(character) : character; };
    for (int32_t i = std::max(start, 0); i < std::ssize(text); ++i) {
        if (folded(text[i]) == folded(wanted)) return i;
    }
    return String::kNotFound;
}

template <typename Char>
int32_t copyOut(std::basic_string_view<Char> text, Char* target, int32_t limit) {
    const size_t copied = text.copy(target, std::max(limit, 0));
    target[copied] = 0;
    return static_cast<int32_t>(copied);
}

/// Nothing when no number begins the text. One beyond the range of doubles reads as infinite, as strtod reads it.
std::optional<double> numberAtStartOf(std::string_view text) {
    // In a text of blanks alone the search finds nothing, and the minimum then removes everything.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars accepts a minus but no plus. In "+-5" the plus stays, so the text is refused
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0.0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::result_out_of_range) return HUGE_VAL;
    // Otherwise the letters "nan" or "inf" within any word would count.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

ConstString::ConstString(const char* text) { pointAt(text, text ? std::string_view(text).size() : 0, false); }

ConstString::ConstString(const char16_t* text) { pointAt(text, text ? std::u16string_view(text).size() : 0, true); }

void ConstString::pointAt(const void* characters, size_t characterCount, bool areWide) const {
    buffer = characters;
    count = characterCount & kMaxLength;
    wide = areWide;
}

const char* ConstString::text8() const { return buffer && !wide ? static_cast<const char*>(buffer) : ""; }

const char16_t* ConstString::text16() const { return buffer && wide ? static_cast<const char16_t*>(buffer) : u""; }

// The text is fetched first, since converting it may change the length.

char ConstString::charAt8(int32_t index) const {
    const char* narrow = text8();
    return characterAt(narrow, length(), index);
}

char16_t ConstString::charAt16(int32_t index) const {
    const char16_t* units = text16();
    return characterAt(units, length(), index);
}

String& String::operator=(const String& other) {
    // The argument is a full copy before the old text goes, so a string can be assigned to itself.
    // The flag is not copied.
    store(other.characters);
    return *this;
}

void String::store(Characters replacement) const {
    characters.swap(replacement);
    publish();
}

// A short text can lie inside the string object itself, so copying or swapping may move it and the
// pointer must be taken anew.
void String::publish() const {
    const bool areWide = std::holds_alternative<std::u16string>(characters);
    std::visit([&](const auto& own) { pointAt(own.empty() ? nullptr : own.data(), own.size(), areWide); }, characters);
}

// A failed conversion leaves the text and its width alone, and text8 or text16 then answers an
// empty text.
bool String::convert(bool toWide, CodePage codePage) const {
    if (toWide == isWide()) return true;
    const auto storeIfAny = [this](auto converted) {
        if (converted) store(std::move(*converted));
        return converted.has_value();
    };
    return toWide ? storeIfAny(System::toWide(std::get<std::string>(characters), codePage))
                  : storeIfAny(System::toMultiByte(std::get<std::u16string>(characters), codePage));
}

// The copy ends at the first zero character after the start. A start outside the text gives an
// empty string.
String String::tail(int32_t start) const {
    if (start < 0 || start >= length()) return {};
    return std::visit([start](const auto& own) { return String(own.c_str() + start); }, characters);
}

const char* String::text8() const {
    convert(false, CodePage::kSystem);
    return ConstString::text8();
}

const char16_t* String::text16() const {
    convert(true, CodePage::kSystem);
    return ConstString::text16();
}

void String::assign(const char* text, int32_t length, bool stopAtTerminator) {
    store(copyOf(text, length, stopAtTerminator));
}

void String::assign(const char16_t* text, int32_t length, bool stopAtTerminator) {
    store(copyOf(text, length, stopAtTerminator));
}

bool String::resize(int32_t newLength, bool toWide, bool fill) {
    if (newLength < 0 || newLength > kMaxLength) return false;
    if (newLength == 0) store(std::string());
    if (!convert(toWide, CodePage::kSystem)) return false;
    std::visit([&](auto& own) { own.resize(newLength, fill ? kBlank : '\0'); }, characters);
    publish();
    return true;
}

bool String::setChar(int32_t index, char16_t character) {
    if (index < 0 || index >= kMaxLength) return false;
    const auto put = [&](auto& own, auto converted) {
        // Index 5 in "ab" makes the length 6, with blanks at 2 to 4. The width is unchanged, so
        // resize keeps the variant's alternative and the reference stays valid.
        if (index >= length()) resize(index + 1, isWide(), true);
        own[index] = converted;
        return true;
    };
    if (isWide()) return put(std::get<std::u16string>(characters), character);
    // Converted before the string can grow, so a refused character changes nothing.
    const auto byte = asOneByte(character);
    return byte && put(std::get<std::string>(characters), *byte);
}

int32_t String::findFirst(char character, int32_t start, bool ignoreCase) const {
    if (!isWide()) return indexIn(std::get<std::string>(characters), character, start, ignoreCase);
    const auto units = System::toWide({&character, 1}, CodePage::kSystem);
    return units ? findFirst(units->front(), start, ignoreCase) : kNotFound;
}

int32_t String::findFirst(char16_t character, int32_t start, bool ignoreCase) const {
    if (isWide()) return indexIn(std::get<std::u16string>(characters), character, start, ignoreCase);
    const auto byte = asOneByte(character);
    return byte ? findFirst(*byte, start, ignoreCase) : kNotFound;
}

int32_t String::copyTo8(char* target, int32_t start, int32_t limit) const {
    // The temporary tail lives until copyOut has returned. The limit counts characters after the
    // conversion.
    return copyOut<char>(tail(start).text8(), target, limit);
}

int32_t String::copyTo16(char16_t* target, int32_t start, int32_t limit) const {
    return copyOut<char16_t>(tail(start).text16(), target, limit);
}

bool String::scanFloat(double& value, int32_t start, bool scanToEnd) const {
    // In "gain -3,5 dB" the copy gets a point for the comma, the attempts at the four letters
    // fail, and the one at the blank reads -3.5. The caller's value is written only on success.
    String copy = tail(start);
    if (const int32_t comma = copy.findFirst(','); comma != kNotFound) copy.setChar(comma, u'.');

    for (std::string_view rest = copy.text8(); !rest.empty(); rest.remove_prefix(1)) {
        if (const auto number = numberAtStartOf(rest)) {
            // A number out of range is refused, rather than the digits of its exponent read in its place.
            if (!std::isfinite(*number)) return false;
            value = *number;
            return true;
        }
        if (!scanToEnd) break;
    }
    return false;
}

}  // namespace Brontal
