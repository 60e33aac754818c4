#include "framework/gui/JPane.h"

#include "framework/graphics/JCanvas.h"
#include "framework/gui/JView.h"

namespace {

struct NoEditor final : JPaneHost {};
constinit NoEditor noEditor;

}  // namespace

JPane::JPane(JPaneHost* owner) : editor(owner ? owner : &noEditor), lifetime(std::make_shared<char>()) {}

JPane::~JPane() {
    if (parent) parent->removeChild(this);
}

void JPane::leaveEditor() {
    editor = &noEditor;
    lifetime.reset();
}

void JPane::setTooltipText(const char* text) {
    tooltipText = text ? text : "";
    editor->createTooltip();
}

void JPane::setRect(const JRect& newRect) {
    if (newRect == rect) return;
    rect = newRect;
    setDirty(true);
}

JPoint JPane::getOriginInRoot() const { return parent ? parent->getOriginInRoot() + parent->getPosition() : JPoint{}; }

void JPane::show() {
    if (visible) return;
    visible = true;
    setDirty(true);
}

void JPane::hide() {
    if (!visible) return;
    visible = false;
    setDirty(false);
    editor->requestPaint();
}

void JPane::setEnabled(bool state) {
    if (state == enabled) return;
    enabled = state;
    setDirty(true);
}

bool JPane::isVisible() const { return visible && (!parent || parent->isVisible()); }
bool JPane::isEnabled() const { return enabled && (!parent || parent->isEnabled()); }
bool JPane::isMouseEnabled() const { return mouseEnabled && (!parent || parent->isMouseEnabled()); }
bool JPane::isWheelEnabled() const { return wheelEnabled && (!parent || parent->isWheelEnabled()); }
bool JPane::isKeysEnabled() const { return keysEnabled && (!parent || parent->isKeysEnabled()); }
bool JPane::needsRedraw() const { return dirty || (parent && parent->needsRedraw()); }

void JPane::showIfTag(int32_t wanted) {
    if (matchesTag(wanted)) show();
}

void JPane::hideIfTag(int32_t wanted) {
    if (matchesTag(wanted)) hide();
}

void JPane::setDirtyIfTag(int32_t wanted, bool state) {
    if (matchesTag(wanted)) setDirty(state);
}

void JPane::setEnabledIfTag(int32_t wanted, bool state) {
    if (matchesTag(wanted)) setEnabled(state);
}

void JPane::setMouseEnabledIfTag(int32_t wanted, bool state) {
    if (matchesTag(wanted)) setMouseEnabled(state);
}

void JPane::setWheelEnabledIfTag(int32_t wanted, bool state) {
    if (matchesTag(wanted)) setWheelEnabled(state);
}

void JPane::setKeysEnabledIfTag(int32_t wanted, bool state) {
    if (matchesTag(wanted)) setKeysEnabled(state);
}

void JPane::drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) {
    if (isVisible() && (needsRedraw() || isAffectedByRect(canvas, flags, area))) draw(canvas, flags);
}

void JPane::draw(JCanvas& canvas, uint32_t flags) {
    if (isVisible()) {
        const JCanvasStateSt canvasState(canvas);
        canvas.setClipRect(getDrawRect());
        if (isEnabled()) {
            drawEnabled(canvas, flags);
        } else {
            drawDisabled(canvas, flags);
        }
    }
    setDirty(false);
}

bool JPane::isAffectedByRect(JCanvas& canvas, uint32_t flags, const JRect& area) {
    if (!isVisible() || area.isUnset()) return false;
    const JCanvasStateSt canvasState(canvas);
    return intersectsRect(canvas, flags, canvas.rectToLocal(area));
}

bool JPane::intersectsRect(JCanvas&, uint32_t, const JRect& localArea) { return getDrawRect().overlaps(localArea); }

JPane* JPane::hitTest(const JMouseInput& mouse) {
    return takesMouse() && callHook(&JPane::isHit, mouse) != JHitCode::kMiss ? this : nullptr;
}

JHitCode JPane::isHit(const JMouseInput& mouse) {
    return getHitRect().contains(mouse.point) ? JHitCode::kInside : JHitCode::kMiss;
}

bool JPane::completesDoubleClick(const JMouseInput& mouse) const {
    return lastClick && !lastClick->wasDouble && mouse.point == lastClick->point &&
           mouse.time - lastClick->time <= mouse.event.getDoubleClickTime();
}

JMouseInput JPane::markedAsLastClick(const JMouseInput& mouse) const {
    return mouse.withButtons(withFlag(mouse.buttons, JMouseButtons::kDoubleClick, lastClick && lastClick->wasDouble));
}

bool JPane::mouseDown(const JMouseInput& mouse) {
    if (!takesMouse()) return false;
    lastClick = Click{mouse.point, mouse.time, completesDoubleClick(mouse)};
    const JMouseInput press = markedAsLastClick(mouse);
    return beginModal(press) || callHook(&JPane::onMouseDown, press);
}

bool JPane::mouseDrag(const JMouseInput& mouse) {
    return takesMouse() ? callHook(&JPane::onMouseDrag, markedAsLastClick(mouse)) : mouseUp(mouse);
}

bool JPane::mouseUp(const JMouseInput& mouse) { return callHook(&JPane::onMouseUp, markedAsLastClick(mouse)); }

void JPane::mouseEnter(const JMouseInput& mouse) {
    if (!takesMouse()) return;
    editor->onPaneEntered(this);
    callHook(&JPane::onMouseEnter, mouse);
}

void JPane::mouseLeave(const JMouseInput& mouse) {
    editor->onPaneLeft(this);
    callHook(&JPane::onMouseLeave, mouse);
}

void JPane::mouseMove(const JMouseInput& mouse) { callHook(&JPane::onMouseMove, mouse); }

bool JPane::mouseWheel(const JWheelInput& wheel) {
    return isVisible() && isWheelEnabled() && callHook(&JPane::onMouseWheel, wheel);
}

bool JPane::keyDown(const JKeyInput& key) { return takesKeys() && callHook(&JPane::onKeyDown, key); }
bool JPane::keyRepeat(const JKeyInput& key) { return takesKeys() && callHook(&JPane::onKeyRepeat, key); }
bool JPane::keyUp(const JKeyInput& key) { return callHook(&JPane::onKeyUp, key); }

bool JPane::beginModal(const JMouseInput& mouse) {
    if (!takesMouse() || !callHook(&JPane::onBeginModal, mouse)) return false;
    editor->setModalPane(this);
    return true;
}

bool JPane::endModal(bool commit) {
    const JPaneHold hold = editor->holdPanes();
    const bool result = onEndModal(commit);
    editor->setModalPane(nullptr);
    return result;
}
