/*
 * Keeps a menu's items and works out where its pop-up goes. Methods that take an index look the
 * item up with `elementAt` and treat a null result as no such item. The selection is a bare index
 * beside the list, so it keeps its number when items are inserted or removed.
 */
#include "framework/graphics/JMatrixMenuImp.h"

#include <algorithm>

#include "framework/core/Containers.h"

namespace {

// Halves are rounded by integer division: edges 10 and 31 give a centre of 20. Only the anchor
// point is returned; shifting the menu to centre it there is left to the caller. `kAtClick` and
// unknown values take the default.
JPoint anchorOf(JPopupAlignment alignment, const JRect& control, JPoint click) {
    const int32_t centre = (control.left + control.right) / 2;
    switch (alignment) {
        case JPopupAlignment::kTopLeft: return {control.left, control.top};
        case JPopupAlignment::kBottomLeft: return {control.left, control.bottom};
        case JPopupAlignment::kTopRight: return {control.right, control.top};
        case JPopupAlignment::kBottomRight: return {control.right, control.bottom};
        case JPopupAlignment::kTopCentre: return {centre, control.top};
        case JPopupAlignment::kBottomCentre: return {centre, control.bottom};
        default: return click;
    }
}

}  // namespace

// `appendItem` relies on the fallback: it passes the item count, where no item exists yet, and so
// inserts at the end.
bool JMatrixMenuImp::insertItem(int32_t index, const char* text) {
    items.insert(elementAt(items, index) ? items.begin() + index : items.end(), {JText(text)});
    return true;
}

// The check comes first because erasing a position that holds no item is undefined.
bool JMatrixMenuImp::removeItem(int32_t index) {
    if (!elementAt(items, index)) return false;
    items.erase(items.begin() + index);
    return true;
}

bool JMatrixMenuImp::removeAllItems() {
    items.clear();
    return true;
}

// A negative count would turn into a huge unsigned size and make `reserve` throw, so it becomes 0.
void JMatrixMenuImp::reserveItems(int32_t count) { items.reserve(std::max(count, 0)); }

int32_t JMatrixMenuImp::getItemCount() const { return countOf(items); }

void JMatrixMenuImp::setSelectedIndex(int32_t index) { selectedIndex = elementAt(items, index) ? index : kNoSelection; }

bool JMatrixMenuImp::setItemText(int32_t index, const char* text) {
    JMatrixMenuItem* item = elementAt(items, index);
    if (item) item->text.assign(text);
    return item != nullptr;
}

// When the item does not exist, `out` is left untouched, so look at the answer before reading it.
bool JMatrixMenuImp::getItemText(int32_t index, char* out, int32_t maxLen) const {
    const JMatrixMenuItem* item = elementAt(items, index);
    if (item) item->text.copyTo(out, maxLen);
    return item != nullptr;
}

void JMatrixMenuImp::setItemChecked(int32_t index, bool checked) {
    if (JMatrixMenuItem* item = elementAt(items, index)) item->checked = checked;
}

void JMatrixMenuImp::setAllItemsChecked(bool checked) {
    for (JMatrixMenuItem& item : items) item.checked = checked;
}

// An index without an item leaves nothing checked.
void JMatrixMenuImp::checkOnlyItem(int32_t index) {
    setAllItemsChecked(false);
    setItemChecked(index, true);
}

bool JMatrixMenuImp::isItemChecked(int32_t index) const {
    const JMatrixMenuItem* item = elementAt(items, index);
    return item && item->checked;
}

void JMatrixMenuImp::setItemEnabled(int32_t index, bool enabled) {
    if (JMatrixMenuItem* item = elementAt(items, index)) item->enabled = enabled;
}

void JMatrixMenuImp::setAllItemsEnabled(bool enabled) {
    for (JMatrixMenuItem& item : items) item.enabled = enabled;
}

bool JMatrixMenuImp::isItemEnabled(int32_t index) const {
    const JMatrixMenuItem* item = elementAt(items, index);
    return item && item->enabled;
}

// Needs the owner to be set. The hit rectangle and the click share the parent's coordinates, so
// one offset serves both: with the parent's origin at (100, 50), a bottom right corner at (40, 30)
// gives (140, 80).
JPoint JMatrixMenuImp::computePopupPosition(JPoint click) const {
    return owner->getOriginInRoot() + anchorOf(popupAlignment, owner->getHitRect(), click);
}
