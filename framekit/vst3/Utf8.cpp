/*
 * Converts between UTF-16 and UTF-8 through the Windows API, passing explicit lengths, so the
 * views need no terminator.
 */
#include "framekit/vst3/Utf8.h"

#include <windows.h>

namespace FrameKit::inline Vst3 {

std::string toUtf8(std::wstring_view text) {
    const auto convert = [&](char* out, size_t capacity) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    // With no buffer the call only measures; the second one writes.
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

std::wstring fromUtf8(std::string_view text) {
    // No UTF-8 text is shorter than its UTF-16 form.
    std::wstring result(text.size(), L'\0');
    const auto length = static_cast<int>(text.size());
    // Cuts the buffer to the units written, which are 0 on failure.
    result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), length));
    return result;
}

}  // namespace FrameKit::inline Vst3
