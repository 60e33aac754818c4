#pragma once

#include <array>
#include <cstdint>

/// The most characters that a stored name, label or text keeps.
inline constexpr int32_t kMaxTextLength = 255;

/// Copies at most `maxLen` characters, fills the rest of those positions with zeros and terminates at `maxLen`:
/// **`buffer` holds `maxLen + 1` bytes.** Writes nothing when either pointer is null or `maxLen` is below 1.
void copyText(const char* text, char* buffer, int32_t maxLen);

/// A terminated text of up to kMaxTextLength characters that never allocates.
class JText {
public:
    JText() = default;
    explicit JText(const char* text) { assign(text); }

    /// Cuts a longer text and ignores null.
    void assign(const char* text) { copyText(text, characters.data(), kMaxTextLength); }
    /// As copyText().
    void copyTo(char* buffer, int32_t maxLen) const { copyText(c_str(), buffer, maxLen); }
    const char* c_str() const { return characters.data(); }

private:
    std::array<char, kMaxTextLength + 1> characters{};
};
