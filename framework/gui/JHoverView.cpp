#include "framework/gui/JHoverView.h"

JHoverView::JHoverView(JPaneHost* owner, const JRect& bounds)
    : JView(owner, bounds), normalLayer(owner, bounds.movedTo({})), hoverLayer(owner, bounds.movedTo({})) {
    JView::addChild(&normalLayer);
    JView::addChild(&hoverLayer);
}

void JHoverView::setRect(const JRect& newRect) {
    JView::setRect(newRect);
    normalLayer.setRect(newRect.movedTo({}));
    hoverLayer.setRect(newRect.movedTo({}));
}

void JHoverView::leaveEditor() {
    JView::leaveEditor();
    normalLayer.leaveEditor();
    hoverLayer.leaveEditor();
}

void JHoverView::prepareOffscreens(const JCanvas& canvas, const JRect& bounds) {
    if (normalPicture.prepare(canvas, bounds)) setDirty(true);
    if (hoverPicture.prepare(canvas, bounds)) setDirty(true);
}

void JHoverView::releaseOffscreens() {
    normalPicture.release();
    hoverPicture.release();
}

void JHoverView::drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) {
    if (!isVisible()) return;
    prepareOffscreens(canvas, getRect());

    JCanvas& normal = normalPicture.getCanvas();
    const JRect normalArea = normalPicture.areaFrom(canvas, area);
    if (needsRedraw() || isAffectedByRect(normal, flags, normalArea)) {
        JPane::draw(normal, flags);  // NOLINT(bugprone-parent-virtual-call): the view's own look, without its layers
        drawChild(normalLayer, normal, flags);
    } else {
        drawChildIfNeeded(normalLayer, normal, flags, normalArea);
    }

    // Where the normal layer is not opaque, the last hover picture would show through it.
    JCanvas& hover = hoverPicture.getCanvas();
    hover.clearClip();
    hover.eraseRect(hover.rectToDevice(getRect()));
    normalPicture.copyTo(hover);
    drawChild(hoverLayer, hover, flags);
    hoverPicture.copyTo(canvas);
}

void JHoverView::draw(JCanvas& canvas, uint32_t flags) {
    setDirty(true);
    drawIfNeeded(canvas, flags, {});
    setDirty(false);
}
