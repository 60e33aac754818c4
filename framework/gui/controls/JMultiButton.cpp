/*
 * Makes several child controls act as one choice, with the group's own value deciding which of
 * them are on. A press goes to the topmost child under the mouse, and that child's report comes
 * back through receiveValue as a request for a step of the group. Whenever the group's value is
 * set, setValue switches each child on or off by comparing steps. The group owns its children and
 * passes drawing, hit tests and mouse events on to them.
 */
#include "framework/gui/controls/JMultiButton.h"

#include <algorithm>
#include <tuple>
#include <utility>

void JMultiButton::addChild(int32_t value, std::unique_ptr<JControl> child) {
    if (!child) return;
    // Without this test two entries would own the same child and delete it twice.
    if (std::ranges::any_of(entries, [&](const auto& entry) { return entry.child == child; })) {
        std::ignore = child.release();  // Its entry will delete it.
        return;
    }
    child->addListener(this);
    // A child may join after the group has had its value.
    showSelection(entries.emplace_back(JMultiButtonEntry{value, std::move(child)}));
}

void JMultiButton::deleteAllChildren() {
    // The press holds a plain pointer to a child, so it must not outlive the entries.
    press.reset();
    entries.clear();
}

void JMultiButton::setValue(float normalized) {
    JControl::setValue(normalized);
    for (const auto& entry : entries) showSelection(entry);
}

void JMultiButton::receiveValue(int32_t, float childValue) {
    // Reports count only during a press, so a child that showSelection switches outside one can't
    // cause a new request.
    if (!press) return;
    const int32_t index = isOn(childValue) ? press->onIndex : press->offIndex;
    if (index != kNoStep) requestStepChange(index);
}

void JMultiButton::leaveEditor() {
    JControl::leaveEditor();
    for (const JMultiButtonEntry& entry : entries) entry.child->leaveEditor();
}

bool JMultiButton::needsRedraw() const {
    return JControl::needsRedraw() ||
           std::ranges::any_of(entries, [](const auto& entry) { return entry.child->needsRedraw(); });
}

bool JMultiButton::intersectsRect(JCanvas& canvas, uint32_t flags, const JRect& localArea) {
    const auto isTouched = [&](const auto& entry) { return entry.child->intersectsRect(canvas, flags, localArea); };
    return JControl::intersectsRect(canvas, flags, localArea) || std::ranges::any_of(entries, isTouched);
}

void JMultiButton::drawChildren(JCanvas& canvas, uint32_t flags) {
    for (const auto& entry : entries) entry.child->draw(canvas, flags);
}

JHitCode JMultiButton::isHit(const JMouseInput& mouse) {
    for (const auto& entry : entries) {
        if (const JHitCode code = entry.child->isHit(mouse); code != JHitCode::kMiss) return code;
    }
    return JHitCode::kMiss;
}

bool JMultiButton::onMouseDown(const JMouseInput& mouse) {
    // Searches backwards because drawChildren paints the last entry on top.
    const auto topmost = std::find_if(entries.rbegin(), entries.rend(),
                                      [&](const auto& entry) { return entry.child->isHit(mouse) != JHitCode::kMiss; });
    if (topmost == entries.rend()) return keepPressIf(false);

    const int32_t selected = getStepIndex();
    // Both answers are fixed before the child reacts. With step 2 selected and a deselect value of
    // 0, pressing the child of step 2 gives on 2 and off 0. Pressing the child of step 5 gives on
    // 5 and off 2, so switching it off again within the same press returns to step 2.
    press = Press{topmost->child.get(), topmost->value, topmost->value == selected ? deselectValue : selected};
    // The press must be in place before this call, since the child may report while it handles the
    // event.
    return keepPressIf(press->child->onMouseDown(mouse));
}

bool JMultiButton::onMouseDrag(const JMouseInput& mouse) {
    return keepPressIf(press && press->child->onMouseDrag(mouse));
}

bool JMultiButton::onMouseUp(const JMouseInput& mouse) {
    const bool result = press && press->child->onMouseUp(mouse);
    // Only now, because the child may report its change from within onMouseUp.
    press.reset();
    return result;
}

void JMultiButton::onMouseMove(const JMouseInput& mouse) {
    for (const auto& entry : entries) entry.child->onMouseMove(mouse);
}

bool JMultiButton::keepPressIf(bool tracking) {
    // Once the child stops tracking, its later reports are ignored and further drags return false.
    if (!tracking) press.reset();
    return tracking;
}
