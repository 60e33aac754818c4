#pragma once

#include <cstdint>
#include <memory>

#include "framework/graphics/JMatrixMenuImp.h"
#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/TextMixIns.h"

/// A control that pops up a list, in one column or several, when it is clicked. Item i is step i of its value. [ui]
/// Bound to a parameter, it takes its items from the parameter's value names.
class JMatrixMenu : public JControl, private JMatrixMenuOwner {
public:
    /// Asks the editor's binding for the back end, so the editor's window must exist. Without one, nothing pops up.
    JMatrixMenu(JPaneHost* editor, const JRect& rect, int32_t tag);

    // The items; see JMatrixMenuImp.

    bool insertItem(int32_t index, const char* text) { return backEnd->insertItem(index, text); }
    bool addItem(const char* text) { return backEnd->appendItem(text); }
    bool removeItem(int32_t index) { return backEnd->removeItem(index); }
    bool removeAllItems() { return backEnd->removeAllItems(); }
    int32_t getItemCount() const { return backEnd->getItemCount(); }

    /// Leaves the value alone.
    void setSelectedIndex(int32_t index);
    int32_t getSelectedIndex() const { return backEnd->getSelectedIndex(); }

    bool setItemText(int32_t index, const char* text) { return backEnd->setItemText(index, text); }
    bool getItemText(int32_t index, char* out, int32_t maxLen) const {
        return backEnd->getItemText(index, out, maxLen);
    }
    bool setSelectedItemText(const char* text) { return backEnd->setSelectedItemText(text); }
    bool getSelectedItemText(char* out, int32_t maxLen) const { return backEnd->getSelectedItemText(out, maxLen); }

    void setItemChecked(int32_t index, bool state) { backEnd->setItemChecked(index, state); }
    void setAllItemsChecked(bool state) { backEnd->setAllItemsChecked(state); }
    void checkOnlyItem(int32_t index) { backEnd->checkOnlyItem(index); }
    bool isItemChecked(int32_t index) const { return backEnd->isItemChecked(index); }

    void setItemEnabled(int32_t index, bool state) { backEnd->setItemEnabled(index, state); }
    void setAllItemsEnabled(bool state) { backEnd->setAllItemsEnabled(state); }
    bool isItemEnabled(int32_t index) const { return backEnd->isItemEnabled(index); }

    void setItemsPerColumn(int32_t count) { backEnd->setColumnBreak(count); }
    int32_t getItemsPerColumn() const { return backEnd->getColumnBreak(); }
    void setPopupPlacement(JPopupAlignment alignment) { backEnd->setPopupAlignment(alignment); }
    JPopupAlignment getPopupPlacement() const { return backEnd->getPopupAlignment(); }

    void syncFromParameter(int32_t tag) override;
    /// Also selects the value's item, and checks it alone.
    void setValue(float normalized) override;
    float offsetValue(float normalized, int32_t steps, float scale) const override;
    bool onBeginModal(const JMouseInput& mouse) override;
    bool onEndModal(bool commit) override;

    // The back end reaches the pane through these.

    JRect getHitRect() const override { return JControl::getHitRect(); }
    JPoint getOriginInRoot() const override { return JControl::getOriginInRoot(); }
    void runHostIdle() override { JControl::runHostIdle(); }
    bool endModal(bool commit) override { return JControl::endModal(commit); }

private:
    void loadValueNames(const JParameterStorageBase& parameters);

    std::unique_ptr<JMatrixMenuImp> backEnd;  ///< Never null.
};

/// Shows the choice as text.
class JDrawMatrixMenu : public JBacked<JMatrixMenu>, public JDrawText {
public:
    using JBacked::JBacked;

    /// The parameter's own text when the menu is bound, else the selected item's. `out` holds `maxLen + 1` bytes.
    virtual void getDisplayText(char* out, int32_t maxLen) const;

protected:
    void drawForeground(JLook look, JCanvas& canvas, uint32_t flags) override;
};

/// Shows the frame whose number is that of the selected item.
class JAnimMatrixMenu : public JAnimated<JMatrixMenu> {
public:
    using JAnimated::JAnimated;

protected:
    int32_t frameFor(JLook) const override { return getSelectedIndex(); }
};
