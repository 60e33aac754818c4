#include "framework/gui/JView.h"

#include <algorithm>

#include "framework/graphics/JCanvas.h"

JView::JView(JPaneHost* owner, const JRect& bounds) : JPane(owner) { JPane::setRect(bounds); }

JView::~JView() { removeAllChildren(); }

bool JView::addChild(JPane* child) {
    if (!children.add(child)) return false;
    if (JView* formerParent = child->getParent()) formerParent->removeChild(child);
    child->setParent(this);
    return true;
}

bool JView::removeChild(JPane* child) {
    if (!children.remove(child, false)) return false;
    child->setParent(nullptr);
    return true;
}

void JView::removeAllChildren() {
    while (children.count() > 0) removeChild(children.getAt(children.count() - 1));
}

void JView::growToFitChildren() {
    JRect grown = getRect();
    for (const JPane* child : children) {
        grown.right = std::max(grown.right, grown.left + child->getRect().right);
        grown.bottom = std::max(grown.bottom, grown.top + child->getRect().bottom);
    }
    setRect(grown);
}

void JView::drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) {
    if (!isVisible()) return;
    if (needsRedraw() || isAffectedByRect(canvas, flags, area)) {
        JView::draw(canvas, flags);
    } else {
        drawChildrenIfNeeded(canvas, flags, area);
    }
}

void JView::draw(JCanvas& canvas, uint32_t flags) {
    if (isVisible()) {
        JPane::draw(canvas, flags);
        drawChildren(canvas, flags);
    }
    setDirty(false);
}

void JView::drawChildIfNeeded(JPane& child, JCanvas& canvas, uint32_t flags, const JRect& area) {
    const JCanvasStateSt canvasState(canvas);
    canvas.setOrigin(canvas.getOrigin() + getPosition());
    child.drawIfNeeded(canvas, flags, area);
}

void JView::drawChild(JPane& child, JCanvas& canvas, uint32_t flags) {
    const JCanvasStateSt canvasState(canvas);
    canvas.setOrigin(canvas.getOrigin() + getPosition());
    child.draw(canvas, flags);
}

// The loops over the children go by index because a child may add or remove panes while it is being called.

void JView::drawChildrenIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) {
    for (int32_t index = 0; JPane* child = children.getAt(index); ++index)
        drawChildIfNeeded(*child, canvas, flags, area);
}

void JView::drawChildren(JCanvas& canvas, uint32_t flags) {
    for (int32_t index = 0; JPane* child = children.getAt(index); ++index) drawChild(*child, canvas, flags);
}

JPane* JView::hitTest(const JMouseInput& mouse) {
    if (!JPane::hitTest(mouse)) return nullptr;
    for (int32_t index = children.count() - 1; JPane* child = children.getAt(index); --index) {
        if (JPane* hit = child->hitTest(mouse)) return hit;
    }
    return nullptr;
}
