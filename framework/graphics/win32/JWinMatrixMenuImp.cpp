#include "framework/graphics/win32/JWinMatrixMenuImp.h"

#include "framework/graphics/win32/WindowCoordinates.h"

namespace {

constexpr int32_t kFirstCommand = 20000;

void insertAt(HMENU menu, int32_t index, const MENUITEMINFOA& info) { InsertMenuItemA(menu, index, TRUE, &info); }
void insertAt(HMENU menu, int32_t index, const MENUITEMINFOW& info) { InsertMenuItemW(menu, index, TRUE, &info); }

}  // namespace

bool JWinMatrixMenuImp::popup(const JMouseInput& mouse) {
    const JUniqueMenu menu = buildMenu();
    const JPoint corner = clampToWindowRange(computePopupPosition(mouse.point));
    POINT position{corner.x, corner.y};
    ClientToScreen(parent, &position);

    // The panel under the menu should be up to date: the host may not idle again until the menu has closed.
    owner->runHostIdle();

    const int32_t choice = track(menu.get(), position);
    if (choice != kNoSelection) setSelectedIndex(choice);
    owner->endModal(choice != kNoSelection);
    return false;
}

JUniqueMenu JWinMatrixMenuImp::buildMenu() const {
    JUniqueMenu menu(CreatePopupMenu());
    for (int32_t index = 0; menu && index < getItemCount(); ++index) {
        const std::string_view text = items[index].text.c_str();
        if (width == JTextWidth::kWide) {
            addToMenu<MENUITEMINFOW, wchar_t>(menu.get(), index, toWide(text, width));
        } else {
            addToMenu<MENUITEMINFOA>(menu.get(), index, text);
        }
    }
    return menu;
}

template <typename ItemInfo, typename Char>
void JWinMatrixMenuImp::addToMenu(HMENU menu, int32_t index, std::basic_string_view<Char> text) const {
    std::basic_string<Char> label = convertItemText(text, kMaxTextLength);
    ItemInfo info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
    info.wID = kFirstCommand + index;
    info.fState = (isItemChecked(index) ? MFS_CHECKED : 0) | (isItemEnabled(index) ? 0 : MFS_DISABLED);
    info.fType = startsColumn(index) ? MFT_MENUBARBREAK : MFT_STRING;
    info.dwTypeData = label.data();
    insertAt(menu, index, info);
}

int32_t JWinMatrixMenuImp::track(HMENU menu, POINT screenPosition) const {
    const bool isCentred =
        getPopupAlignment() == JPopupAlignment::kTopCentre || getPopupAlignment() == JPopupAlignment::kBottomCentre;
    const UINT flags = TPM_RETURNCMD | (isCentred ? TPM_CENTERALIGN : TPM_LEFTALIGN);
    const int32_t command = TrackPopupMenu(menu, flags, screenPosition.x, screenPosition.y, 0, parent, nullptr);
    return command == 0 ? kNoSelection : command - kFirstCommand;
}
