#pragma once

#include <string>
#include <string_view>

namespace FrameKit::inline Vst3 {

/// Both answer an empty text when the conversion fails.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

}  // namespace FrameKit::inline Vst3
