#include "framework/gui/JOffscreenView.h"

bool JViewPicture::prepare(const JCanvas& target, const JRect& rect) {
    if (canvas && rect == bounds) return false;
    canvas = std::make_unique<JOffscreenCanvas>(target, rect);
    bounds = rect;
    return true;
}

JRect JViewPicture::areaFrom(const JCanvas& target, const JRect& area) const {
    return area.isUnset() ? area : canvas->rectToDevice(target.rectToLocal(area));
}

void JViewPicture::copyTo(JCanvas& target) const {
    // Otherwise the clip of whichever pane drew last would still hold.
    target.setClipRect(bounds);
    target.drawCanvas(*canvas, bounds, bounds.topLeft());
}

void JOffscreenView::prepareOffscreen(const JCanvas& canvas, const JRect& bounds) {
    if (picture.prepare(canvas, bounds)) setDirty(true);
}

void JOffscreenView::drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) {
    if (!isVisible()) return;
    prepareOffscreen(canvas, getRect());
    JView::drawIfNeeded(picture.getCanvas(), flags, picture.areaFrom(canvas, area));
    picture.copyTo(canvas);
}

void JOffscreenView::draw(JCanvas& canvas, uint32_t flags) {
    setDirty(true);
    drawIfNeeded(canvas, flags, {});
    setDirty(false);
}
