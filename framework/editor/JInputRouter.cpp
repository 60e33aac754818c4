/*
 * Routes mouse, wheel and key input to panes through references that are tested again after a pane
 * has been called. A press looks up the pane under the mouse, gives it the focus and, if it
 * accepts, makes it the tracking pane, which gets the drags until it refuses one or the release
 * arrives. Wheel input goes to the modal pane and then the hovered one, keys to the modal pane and
 * then the focused one.
 */
#include "framework/editor/JInputRouter.h"

#include <utility>

namespace {

// Clears the flag on every way out. Scopes must not nest, or the inner one would unblock input too
// early, so each user tests blocked first.
class BlockedScope {
public:
    explicit BlockedScope(bool& flag) : blocked(flag) { blocked = true; }
    BlockedScope(const BlockedScope&) = delete;
    BlockedScope& operator=(const BlockedScope&) = delete;
    ~BlockedScope() { blocked = false; }

private:
    bool& blocked;
};

}  // namespace

bool JInputRouter::mouseDown(const JMouseInput& mouse) {
    if (blocked) return false;
    const BlockedScope scope(blocked);
    endTracking(mouse);  // Only a pane whose release was lost is still tracking.

    const JPaneRef<> hit = findPaneAt(mouse);
    // A click inside the modal pane leaves it open. Elsewhere, even over no pane, it ends the
    // pane, and only the primary button commits.
    if (modal.get() != hit.get()) endModal(mouse.has(JMouseButtons::kPrimary));
    // Tested after endModal, which may have removed the pane that was hit.
    if (hit) {
        focus = hit;
        if (hit->mouseDown(mouse)) tracking = hit;
    }
    return static_cast<bool>(tracking);
}

bool JInputRouter::mouseDrag(const JMouseInput& mouse) {
    if (blocked) return false;
    const BlockedScope scope(blocked);
    // A pane that refuses a drag is let go without a mouseUp.
    if (tracking && !tracking->mouseDrag(mouse)) tracking = nullptr;
    return static_cast<bool>(tracking);
}

void JInputRouter::mouseUp(const JMouseInput& mouse) {
    if (blocked) return;
    const BlockedScope scope(blocked);
    endTracking(mouse);
    if (!modal) updateHover(mouse);
}

bool JInputRouter::mouseWheel(const JWheelInput& wheel) {
    if (modal && modal->mouseWheel(wheel)) return true;
    // A reference of its own, since hovered may change while the pane handles the wheel, and the
    // focus belongs to the pane that took it.
    const JPaneRef<> target = hovered;
    if (!target || !target->mouseWheel(wheel)) return false;
    focus = target;
    return true;
}

bool JInputRouter::offerKey(bool (JPane::*entry)(const JKeyInput&), const JKeyInput& key) const {
    const auto takesIt = [&](JPane* pane) { return pane && (pane->*entry)(key); };
    return takesIt(modal.get()) || takesIt(focus.get());
}

void JInputRouter::updateHover(const JMouseInput& mouse) {
    const JPaneRef<> hit = modal || tracking ? nullptr : findPaneAt(mouse);
    if (hit.get() == hovered.get()) return;
    if (hovered) hovered->mouseLeave(mouse);
    hovered = hit;
    // Asked again, because mouseLeave may have removed the pane about to be entered.
    if (hovered) hovered->mouseEnter(mouse);
}

void JInputRouter::endModal(bool commit) {
    // Forgotten first, so that a host which closes the editor over the committed value does not end it a second time.
    if (JPane* pane = std::exchange(modal, nullptr).get()) pane->endModal(commit);
}

void JInputRouter::endTracking(const JMouseInput& mouse) {
    if (tracking) tracking->mouseUp(mouse);
    tracking = nullptr;
}
