#include "bindings/vst2/base/HostText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view withoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

bool hasDigit(std::string_view text) { return std::ranges::any_of(text, isDigit); }

/// The sign, digits, point and decimals at the start of `text`.
std::string_view leadingNumber(std::string_view text) {
    size_t end = !text.empty() && (text.front() == '-' || text.front() == '+') ? 1 : 0;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
    }
    return text.substr(0, end);
}

/// A number's text, rounded one decimal at a time. Room for one more digit, which a carry may add in front.
class DecimalText {
public:
    static constexpr size_t kCapacity = 31;

    /// False for a number too long to hold, or one with no digit.
    bool assign(std::string_view number) {
        if (number.size() >= kCapacity || !hasDigit(number)) return false;
        length = number.copy(digits.data(), number.size());
        return true;
    }

    std::string_view view() const { return {digits.data(), length}; }
    bool hasDecimals() const { return view().find('.') != std::string_view::npos; }

    /// Half away from zero; the point goes with the last decimal. A number left without digits, as ".4" leaves, is 0.
    /// Only while it has decimals: a number with a digit and a point has two characters at least.
    void dropLastDecimal() {
        const bool roundsAway = digits[length - 1] >= '5';
        --length;
        if (digits[length - 1] == '.') --length;
        if (roundsAway) {
            carryFrom(length);
        } else if (!hasDigit(view())) {
            digits[length++] = '0';
        }
    }

private:
    void carryFrom(size_t end) {
        for (size_t i = end; i-- > 0;) {
            if (digits[i] == '.') continue;
            if (!isDigit(digits[i])) return insertOne(i + 1);
            if (digits[i] != '9') {
                ++digits[i];
                return;
            }
            digits[i] = '0';
        }
        insertOne(0);
    }

    void insertOne(size_t at) {
        std::copy_backward(digits.begin() + at, digits.begin() + length, digits.begin() + length + 1);
        digits[at] = '1';
        ++length;
    }

    std::array<char, kCapacity + 1> digits{};
    size_t length = 0;
};

}  // namespace

void writeHostValueText(std::string_view text, char* out, int32_t maxLength) {
    text = withoutBlanks(text);
    const std::string_view number = leadingNumber(text);
    const std::string_view unit = text.substr(number.size());
    DecimalText rounded;
    const auto fits = [&] { return rounded.view().size() + unit.size() <= static_cast<size_t>(maxLength); };
    if (!out || maxLength < 0 || text.size() <= static_cast<size_t>(maxLength) || !rounded.assign(number)) {
        return writeHostText(text, out, maxLength);
    }
    while (!fits() && rounded.hasDecimals()) rounded.dropLastDecimal();
    if (!fits()) return writeHostText(text, out, maxLength);
    const size_t length = rounded.view().copy(out, maxLength);
    writeHostText(unit, out + length, maxLength - static_cast<int32_t>(length));
}
