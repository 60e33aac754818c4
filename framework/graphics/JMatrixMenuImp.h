#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/JText.h"
#include "framework/graphics/Geometry.h"
#include "framework/graphics/Input.h"

/// Where a menu's top-left corner goes: on a point of its control's hit rectangle, or on the click. The last two
/// centre the menu's top edge on their point.
enum class JPopupAlignment : int32_t {
    kAtClick = 0,
    kTopLeft = 1,
    kBottomLeft = 2,
    kTopRight = 3,
    kBottomRight = 4,
    kTopCentre = 5,
    kBottomCentre = 6,
};

struct JMatrixMenuItem {
    JText text;
    bool checked = false;
    bool enabled = true;
};

/// A menu control as its back end sees it.
class JMatrixMenuOwner {
public:
    /// The first is in the coordinates of the control's parent, the second where their (0, 0) lies in the window.
    virtual JRect getHitRect() const = 0;
    virtual JPoint getOriginInRoot() const = 0;
    virtual void runHostIdle() = 0;
    /// The user has chosen the selected item, or has dismissed the menu.
    virtual bool endModal(bool commit) = 0;

protected:
    ~JMatrixMenuOwner() = default;
};

/// The items of a menu control, and the platform's way of popping them up. [ui]
/// Setters ignore an item that does not exist, and whatever answers a bool then answers false.
class JMatrixMenuImp {
public:
    static constexpr int32_t kNoSelection = -1;

    JMatrixMenuImp() = default;
    JMatrixMenuImp(const JMatrixMenuImp&) = delete;
    JMatrixMenuImp& operator=(const JMatrixMenuImp&) = delete;
    virtual ~JMatrixMenuImp() = default;

    /// Comes before the first pop-up.
    void setOwner(JMatrixMenuOwner* control) { owner = control; }

    // The list. Changing it does not move the selection.

    /// Before the item at `index`; at the end when there is none.
    bool insertItem(int32_t index, const char* text);
    bool appendItem(const char* text) { return insertItem(getItemCount(), text); }
    bool removeItem(int32_t index);
    bool removeAllItems();
    void reserveItems(int32_t count);
    int32_t getItemCount() const;

    /// An item that does not exist gives kNoSelection.
    void setSelectedIndex(int32_t index);
    int32_t getSelectedIndex() const { return selectedIndex; }

    // The items. `out` holds `maxLen + 1` bytes.

    bool setItemText(int32_t index, const char* text);
    bool getItemText(int32_t index, char* out, int32_t maxLen) const;
    bool setSelectedItemText(const char* text) { return setItemText(selectedIndex, text); }
    bool getSelectedItemText(char* out, int32_t maxLen) const { return getItemText(selectedIndex, out, maxLen); }

    void setItemChecked(int32_t index, bool checked);
    void setAllItemsChecked(bool checked);
    void checkOnlyItem(int32_t index);
    bool isItemChecked(int32_t index) const;

    void setItemEnabled(int32_t index, bool enabled);
    void setAllItemsEnabled(bool enabled);
    bool isItemEnabled(int32_t index) const;

    // The pop-up.

    /// Items in each column; 0 is a single column.
    void setColumnBreak(int32_t itemsPerColumn) { columnBreak = itemsPerColumn; }
    int32_t getColumnBreak() const { return columnBreak; }
    void setPopupAlignment(JPopupAlignment alignment) { popupAlignment = alignment; }
    JPopupAlignment getPopupAlignment() const { return popupAlignment; }
    /// In the window's coordinates; `click` is in those of the control's parent.
    JPoint computePopupPosition(JPoint click) const;

    /// Shows the menu. False means that it has closed again, and that the owner's `endModal` has been called.
    virtual bool popup(const JMouseInput& mouse) = 0;
    /// Part of the owner's `endModal`, whose answer this is; for a back end whose menu outlasts `popup`.
    virtual bool popupHook(bool /*commit*/) { return false; }

protected:
    bool startsColumn(int32_t index) const { return index > 0 && columnBreak != 0 && index % columnBreak == 0; }

    JMatrixMenuOwner* owner = nullptr;
    std::vector<JMatrixMenuItem> items;

private:
    int32_t selectedIndex = kNoSelection;
    int32_t columnBreak = 0;
    JPopupAlignment popupAlignment = JPopupAlignment::kBottomRight;
};
