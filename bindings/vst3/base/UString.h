#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Brontal {

/// The unit with the same number as the byte; no code page is involved.
constexpr char16_t widen(char character) { return static_cast<uint8_t>(character); }

/// Works on one of the fixed-size 16-bit texts of the interface, in place. What does not fit is cut off, and the text
/// is always left terminated.
class UString {
public:
    /// `buffer` holds at least the terminator.
    explicit UString(std::span<char16_t> buffer) : buffer(buffer) {}

    void assign(std::u16string_view text);
    /// Widens byte by byte.
    void assign(std::string_view text);
    /// With `precision` decimals, and a point whatever the host's locale.
    void printFloat(double value, int32_t precision);

    /// The low byte of each unit; `target` holds at least the terminator.
    void copyTo8(std::span<char> target) const { narrow({buffer.data(), buffer.size() - 1}, target); }
    /// The same for a text that is not in a record.
    static void narrow(std::u16string_view text, std::span<char> target);

private:
    std::span<char16_t> buffer;
};

}  // namespace Brontal
