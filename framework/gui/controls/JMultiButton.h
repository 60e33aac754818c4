#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/gui/controls/JControl.h"

struct JMultiButtonEntry {
    int32_t value;  ///< The step index that the child selects.
    std::unique_ptr<JControl> child;
};

/// A radio group: buttons that together choose one step of a parameter. [ui]
///
/// The group has no rectangle of its own. Its children belong to no view and no editor list; their rectangles are in
/// the coordinates of the group's parent.
class JMultiButton : public JControl, public JListener {
public:
    /// In place of a step index: nothing is asked for.
    static constexpr int32_t kNoStep = -1;

    JMultiButton(JPaneHost* editor, int32_t tag) : JControl(editor, {}, tag) {}

    using JControl::isEnabled;
    using JControl::setEnabled;

    /// Ignores null, and a child that the group owns already.
    void addChild(int32_t value, std::unique_ptr<JControl> child);
    void deleteAllChildren();

    /// The step index that is asked for when the user turns the selected child off; `kNoStep` keeps it on.
    void setDeselectValue(int32_t index) { deselectValue = index; }
    int32_t getDeselectValue() const { return deselectValue; }

    /// Turns on the children that select the value's step, and all others off.
    void setValue(float normalized) override;
    void receiveValue(int32_t childTag, float childValue) override;

    void leaveEditor() override;
    bool needsRedraw() const override;
    bool intersectsRect(JCanvas& canvas, uint32_t flags, const JRect& localArea) override;
    void drawEnabled(JCanvas& canvas, uint32_t flags) override { drawChildren(canvas, flags); }
    void drawDisabled(JCanvas& canvas, uint32_t flags) override { drawChildren(canvas, flags); }

    JHitCode isHit(const JMouseInput& mouse) override;
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;
    void onMouseMove(const JMouseInput& mouse) override;

private:
    /// The child under the mouse, and the step index that each of its two reports stands for.
    struct Press {
        JControl* child;
        int32_t onIndex;
        int32_t offIndex;
    };

    void drawChildren(JCanvas& canvas, uint32_t flags);
    void showSelection(const JMultiButtonEntry& entry) { entry.child->setOn(entry.value == getStepIndex()); }
    bool keepPressIf(bool tracking);

    std::vector<JMultiButtonEntry> entries;
    std::optional<Press> press;
    int32_t deselectValue = 0;
};
