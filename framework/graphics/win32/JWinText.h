#pragma once

#include <string>
#include <string_view>

/// How a module talks to Windows, and with that what the framework's 8-bit texts mean in it.
enum class JTextWidth {
    kAnsi,  ///< The 8-bit functions; texts are in the system's code page and pass unchanged.
    kWide,  ///< The wide-character functions; texts are UTF-8.
};

/// Both replace what has no counterpart.
std::wstring toWide(std::string_view text, JTextWidth width);
std::string fromWide(std::wstring_view text, JTextWidth width);
