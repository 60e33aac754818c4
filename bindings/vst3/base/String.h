#pragma once

#include <string>
#include <variant>

#include "bindings/vst3/base/System.h"

namespace Brontal {

/// Changes A to Z only, whatever the host's locale.
constexpr char asciiLowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// Reads a terminated text of 8-bit or 16-bit characters that belongs to somebody else.
class ConstString {
public:
    ConstString() = default;
    /// Null is an empty text.
    explicit ConstString(const char* text);
    explicit ConstString(const char16_t* text);
    virtual ~ConstString() = default;

    virtual int32_t length() const { return static_cast<int32_t>(count); }
    /// Never null: empty when the text has the other width.
    virtual const char* text8() const;
    virtual const char16_t* text16() const;
    /// In the platform's width.
    virtual const char16_t* text() const { return text16(); }
    virtual const void* rawBuffer() const { return buffer; }
    /// 0 outside the text, and when it has the other width.
    virtual char charAt8(int32_t index) const;
    virtual char16_t charAt16(int32_t index) const;

    bool isWide() const { return wide; }
    /// A mark for the owner's own use, which stays when another text is assigned.
    bool isFlagged() const { return flag; }
    void setFlagged(bool state) { flag = state; }

protected:
    static constexpr int kLengthBits = 30;
    static constexpr int32_t kMaxLength = (1 << kLengthBits) - 1;

    void pointAt(const void* characters, size_t characterCount, bool areWide) const;

private:
    // A String changes its width while it is being read.
    mutable const void* buffer = nullptr;
    mutable uint32_t count : kLengthBits = 0;
    mutable bool wide : 1 = false;
    bool flag : 1 = false;
};

/// Owns its text, and converts it in place with the system code page when a reader asks for the other width. That
/// makes pointers handed out earlier invalid, and even a const String unsafe to share between threads.
class String : public ConstString {
public:
    static constexpr int32_t kToTheEnd = -1;
    static constexpr int32_t kNotFound = -1;

    String() = default;
    explicit String(const char* text, int32_t length = kToTheEnd) { assign(text, length); }
    explicit String(const char16_t* text, int32_t length = kToTheEnd) { assign(text, length); }
    String(const String& other) : ConstString(other), characters(other.characters) { publish(); }
    String& operator=(const String& other);

    const char* text8() const override;
    const char16_t* text16() const override;

    /// The string takes the width of `text`. With `stopAtTerminator`, `length` is only an upper limit.
    void assign(const char* text, int32_t length = kToTheEnd, bool stopAtTerminator = true);
    void assign(const char16_t* text, int32_t length = kToTheEnd, bool stopAtTerminator = true);
    /// New characters are blanks with `fill`, and zero without. Length 0 frees the buffer.
    bool resize(int32_t newLength, bool toWide, bool fill);
    /// Grows the string with blanks as needed. False for a character that is not one byte in an 8-bit string.
    bool setChar(int32_t index, char16_t character);

    /// Neither changes a string that has that width already.
    bool toWideString(CodePage codePage = CodePage::kSystem) { return convert(true, codePage); }
    bool toMultiByte(CodePage codePage = CodePage::kSystem) { return convert(false, codePage); }

    int32_t findFirst(char character, int32_t start = 0, bool ignoreCase = false) const;
    int32_t findFirst(char16_t character, int32_t start = 0, bool ignoreCase = false) const;

    /// Write at most `limit` characters from `start` on, and a terminator, for which `target` must have room too.
    /// They answer how many they wrote, and leave the string's width alone.
    int32_t copyTo8(char* target, int32_t start, int32_t limit) const;
    int32_t copyTo16(char16_t* target, int32_t start, int32_t limit) const;

    /// Reads the finite number at `start` or, with `scanToEnd`, the first one from there on. Blanks before it are
    /// skipped, and the first comma counts as a decimal point. A number beyond the range of doubles, too large or too
    /// small, fails the whole scan.
    bool scanFloat(double& value, int32_t start = 0, bool scanToEnd = true) const;

private:
    using Characters = std::variant<std::string, std::u16string>;

    void store(Characters replacement) const;
    void publish() const;
    bool convert(bool toWide, CodePage codePage) const;
    String tail(int32_t start) const;

    mutable Characters characters;
};

}  // namespace Brontal
