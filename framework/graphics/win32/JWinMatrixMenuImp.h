#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/graphics/JMatrixMenuImp.h"
#include "framework/graphics/win32/Handles.h"
#include "framework/graphics/win32/JWinText.h"

/// The items as a Win32 pop-up menu. [ui]
/// `popup` runs a message loop until the user is done, and the owner must stay alive through it.
class JWinMatrixMenuImp : public JMatrixMenuImp {
public:
    /// The parent window is borrowed.
    JWinMatrixMenuImp(HWND parentWindow, JTextWidth textWidth) : parent(parentWindow), width(textWidth) {}

    bool popup(const JMouseInput& mouse) override;

    /// The text with every "&" doubled, lest Windows take it for a mnemonic, and cut to `maxLen` characters.
    template <typename Char>
    static std::basic_string<Char> convertItemText(std::basic_string_view<Char> text, size_t maxLen) {
        std::basic_string<Char> converted;
        for (const Char character : text) {
            const size_t copies = character == '&' ? 2 : 1;
            if (converted.size() + copies > maxLen) break;
            converted.append(copies, character);
        }
        return converted;
    }

private:
    JUniqueMenu buildMenu() const;
    template <typename ItemInfo, typename Char>
    void addToMenu(HMENU menu, int32_t index, std::basic_string_view<Char> text) const;
    int32_t track(HMENU menu, POINT screenPosition) const;

    HWND parent;
    JTextWidth width;
};
