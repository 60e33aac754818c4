#include "framework/gui/controls/JTalvekAnimDial.h"

bool JTalvekAnimDial::beginModal(const JMouseInput& mouse) {
    active = mouse.has(JMouseButtons::kPrimary) && linkedField && linkedField->beginModal(mouse);
    return active;
}

bool JTalvekAnimDial::endModal(bool commit) {
    active = false;
    return linkedField && linkedField->endModal(commit);
}

bool JTalvekAnimDial::onMouseDown(const JMouseInput& mouse) {
    return active ? linkedField && linkedField->onMouseDown(mouse) : JAnimDial::onMouseDown(mouse);
}

bool JTalvekAnimDial::onMouseDrag(const JMouseInput& mouse) {
    return active ? linkedField && linkedField->onMouseDrag(mouse) : JAnimDial::onMouseDrag(mouse);
}

bool JTalvekAnimDial::onMouseUp(const JMouseInput& mouse) {
    return active ? linkedField && linkedField->onMouseUp(mouse) : JAnimDial::onMouseUp(mouse);
}

bool JTalvekAnimDial::onKeyDown(const JKeyInput& key) {
    return active && linkedField ? linkedField->onKeyDown(key) : JAnimDial::onKeyDown(key);
}

bool JTalvekAnimDial::onKeyRepeat(const JKeyInput& key) {
    return active && linkedField ? linkedField->onKeyRepeat(key) : JAnimDial::onKeyRepeat(key);
}

bool JCustomTalvekAnimDial::isDead(JPoint point) const {
    return !deadRect.isUnset() &&
           JRect{deadRect.left, deadRect.top, deadRect.right + 1, deadRect.bottom + 1}.contains(point);
}

bool JCustomTalvekAnimDial::onMouseDown(const JMouseInput& mouse) {
    return !isDead(mouse.point) && JTalvekAnimDial::onMouseDown(mouse);
}

bool JCustomTalvekAnimDial::onMouseDrag(const JMouseInput& mouse) {
    // A drag without the button is a release, and must end the gesture wherever it happens.
    if (mouse.has(JMouseButtons::kPrimary) && isDead(mouse.point)) return true;
    return JTalvekAnimDial::onMouseDrag(mouse);
}

std::unique_ptr<JCustomTalvekAnimDial> createCustomTalvekAnimDial(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                                  const JBitmap* strip, int32_t frameCount,
                                                                  int32_t frameHeight, JPoint origin,
                                                                  JDialDirection direction, int32_t startAngle,
                                                                  int32_t endAngle, JPoint centre) {
    auto dial = std::make_unique<JCustomTalvekAnimDial>(editor, rect, tag);
    dial->setDirectionFlags(direction);
    dial->setAngleRange(startAngle, endAngle);
    dial->setCentre(centre);
    dial->setEnabledStrip(strip, frameCount, frameHeight, origin);
    return dial;
}
