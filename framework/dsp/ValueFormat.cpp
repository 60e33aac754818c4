/*
 * Spells numbers with to_chars, which ignores the locale, into a local array, then lays them out
 * in the caller's buffer through a TextWriter. The writer does the padding, cutting and
 * terminating, so the format functions need no bounds checks of their own.
 */
#include "framework/dsp/ValueFormat.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "framework/dsp/Numbers.h"

namespace {

/// Appends to a value text, which stays terminated; what does not fit is dropped.
class TextWriter {
public:
    explicit TextWriter(char* buffer) : text(buffer) { text[0] = '\0'; }

    void append(std::string_view piece) {
        // One byte is held back for the terminator, so length stops at 255 and later pieces add
        // nothing.
        length += static_cast<int32_t>(piece.copy(text + length, kValueTextSize - 1 - length));
        text[length] = '\0';
    }

    /// Fills up so that `piece` ends in column `width`.
    void appendRightAligned(std::string_view piece, int32_t width, char fill) {
        // The limit on width keeps the padding inside the buffer. A piece wider than its column
        // makes start no greater than length, so it is not padded or cut to the width.
        const int32_t start = std::min(width, kValueTextSize - 1) - static_cast<int32_t>(piece.size());
        while (length < start) text[length++] = fill;
        // Needed even for an empty piece, because the padding has overwritten the terminator.
        append(piece);
    }

    int32_t getLength() const { return length; }

private:
    char* text;
    int32_t length = 0;
};

/// Empty when the number is too long for the buffer.
template <typename... Arguments>
std::string_view spell(char (&digits)[kValueTextSize], Arguments... arguments) {
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), arguments...);
    // The view points into `digits`, which must outlive it. In fixed notation 1e300 takes 301
    // digits and comes back empty, so formatFixed() then writes blanks and the suffix.
    return error == std::errc{} ? std::string_view(digits, end) : std::string_view();
}

// Going through truncateToInt() keeps huge values and not-a-number defined; the narrowing then
// wraps, so 40000 becomes -25536.
int16_t truncateToShort(float value) { return static_cast<int16_t>(truncateToInt(value)); }

}  // namespace

int32_t formatFixed(double value, int32_t width, int32_t decimals, char* out, std::string_view suffix) {
    char digits[kValueTextSize];
    TextWriter writer(out);
    writer.appendRightAligned(spell(digits, value, std::chars_format::fixed, decimals), width, ' ');
    writer.append(suffix);
    return writer.getLength();
}

int32_t formatInteger(int32_t value, int32_t width, char* out, char fill) {
    char digits[kValueTextSize];
    std::string_view number = spell(digits, value);
    TextWriter writer(out);
    // Zeros belong between sign and digits: -5 at width 3 becomes "-05", as the sign already
    // counts towards the column.
    if (value < 0 && fill == '0') {
        writer.append("-");
        number.remove_prefix(1);
    }
    writer.appendRightAligned(number, width, fill);
    return writer.getLength();
}

int32_t formatLiteral(std::string_view text, char* out) {
    TextWriter writer(out);
    writer.append(text);
    return writer.getLength();
}

int32_t formatInt(float value, char* out) { return formatInteger(truncateToShort(value), 0, out); }
int32_t formatInt03(float value, char* out) { return formatInteger(truncateToShort(value), 3, out, '0'); }
int32_t formatInt2(float value, char* out) { return formatInteger(truncateToShort(value), 2, out); }
int32_t formatLong(float value, char* out) { return formatInteger(truncateToInt(value), 0, out); }
