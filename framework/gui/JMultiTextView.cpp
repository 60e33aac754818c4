#include "framework/gui/JMultiTextView.h"

#include <utility>

namespace {

constexpr uint32_t kEditedTextTime = 2000;  // milliseconds

}  // namespace

bool JMultiTextView::addChild(JPane* child) {
    if (child) {
        child->setMouseEnabled(false);
        child->hide();
    }
    return JView::addChild(child);
}

void JMultiTextView::onMouseMove(const JMouseInput& mouse) {
    if (const JPane* pressed = getEditor()->getTrackingPane()) {
        followsPress = true;
        showTag(pressed->getTag());
        return;
    }
    if (std::exchange(followsPress, false) && getChildren().findByTag(shownTag)) lingerStart = mouse.time;
    if (lingerStart && mouse.time - *lingerStart <= lingerTime) return;

    lingerStart.reset();
    const JPane* hovered = getEditor()->getHoveredPane();
    showTag(hovered ? hovered->getTag() : kNoTag);
}

void JMultiTextView::showTag(int32_t newTag) {
    if (newTag == shownTag) return;
    shownTag = newTag;
    for (JPane* child : getChildren()) {
        if (newTag != kNoTag && child->getTag() == newTag) {
            child->show();
        } else {
            child->hide();
        }
    }
    setDirty(true);
}

void JTalvekMultiTextView::showEditedControl(JPane* control) {
    editedControl = control;
    editTime.reset();
}

bool JTalvekMultiTextView::keepsEditedControl(uint32_t now) const {
    const JPane* pressed = getEditor()->getTrackingPane();
    const JPane* inUse = pressed ? pressed : getEditor()->getHoveredPane();
    return now - *editTime <= kEditedTextTime && (!inUse || inUse->getTag() == editedControl->getTag());
}

void JTalvekMultiTextView::onMouseMove(const JMouseInput& mouse) {
    lingerTime = editedControl ? kEditedTextTime : 0;
    if (editedControl) {
        if (!editTime) editTime = mouse.time;
        if (keepsEditedControl(mouse.time)) {
            showTag(editedControl->getTag());
            editedControl->show();
            return;
        }
        editedControl = nullptr;
        lingerStart.reset();
    }
    JMultiTextView::onMouseMove(mouse);
}
