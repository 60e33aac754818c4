#include "framework/graphics/win32/JWinText.h"

#include <windows.h>

namespace {

UINT codePageOf(JTextWidth width) { return width == JTextWidth::kWide ? CP_UTF8 : CP_ACP; }

}  // namespace

std::wstring toWide(std::string_view text, JTextWidth width) {
    const auto convert = [&](wchar_t* out, int room) {
        return MultiByteToWideChar(codePageOf(width), 0, text.data(), static_cast<int>(text.size()), out, room);
    };
    const int length = convert(nullptr, 0);
    std::wstring wide(length, L'\0');
    convert(wide.data(), length);
    return wide;
}

std::string fromWide(std::wstring_view text, JTextWidth width) {
    const auto convert = [&](char* out, int room) {
        return WideCharToMultiByte(codePageOf(width), 0, text.data(), static_cast<int>(text.size()), out, room, nullptr,
                                   nullptr);
    };
    const int length = convert(nullptr, 0);
    std::string narrow(length, '\0');
    convert(narrow.data(), length);
    return narrow;
}
