#include "bindings/vst3/base/System.h"

#include <windows.h>

#include <objbase.h>

#include <bit>

namespace Brontal::System {
namespace {

/// `convert(target, capacity)` answers the length of the result, and only measures it when there is no target.
template <typename Text, typename Convert>
std::optional<Text> converted(bool isEmpty, Convert convert) {
    if (isEmpty) return Text();
    const int length = convert(nullptr, 0);
    if (length <= 0) return std::nullopt;
    Text text(length, 0);
    convert(text.data(), length);
    return text;
}

}  // namespace

std::optional<std::u16string> toWide(std::string_view text, CodePage codePage) {
    return converted<std::u16string>(text.empty(), [&](char16_t* target, int capacity) {
        return MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(), static_cast<int>(text.size()),
                                   reinterpret_cast<wchar_t*>(target), capacity);
    });
}

std::optional<std::string> toMultiByte(std::u16string_view text, CodePage codePage) {
    return converted<std::string>(text.empty(), [&](char* target, int capacity) {
        return WideCharToMultiByte(static_cast<UINT>(codePage), 0, reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), target, capacity, nullptr, nullptr);
    });
}

char toLower(char character) {
    char text[] = {character, 0};
    return *CharLowerA(text);
}

char16_t toLower(char16_t character) {
    wchar_t text[] = {character, 0};
    return *CharLowerW(text);
}

std::optional<TUID> newGuid() {
    GUID guid;
    if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
    return std::bit_cast<TUID>(guid);
}

uint64_t currentThreadId() { return GetCurrentThreadId(); }

}  // namespace Brontal::System
