#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

/// Any other Windows code page may be given by its number.
enum class CodePage : uint32_t { kSystem = 0, kUtf8 = 65001 };

/// All that the base classes ask of the operating system. [any]
namespace System {

/// Nothing when the code page is unknown.
std::optional<std::u16string> toWide(std::string_view text, CodePage codePage);
std::optional<std::string> toMultiByte(std::u16string_view text, CodePage codePage);

char toLower(char character);
char16_t toLower(char16_t character);

std::optional<TUID> newGuid();

/// Cheap enough for the audio thread.
uint64_t currentThreadId();

}  // namespace System

}  // namespace Brontal
