/*
 * Gives views their default behaviour: drawing a background, asking for redraws and keeping their
 * place in the tree. Most changes only mark the view as dirty, and invalidateAll later hands its
 * bounds to the container above. onAttached and onDetached maintain the parent and frame pointers
 * that the rest depends on.
 */
#include "framekit/vst3/CView.h"

#include "framekit/vst3/CBitmap.h"
#include "framekit/vst3/CFrame.h"

namespace FrameKit::inline Vst3 {

CView::CView(const CRect& size) : size(size), mouseArea(size) {}

CView::CView(const CView& other)
    : CBaseObject(other),
      size(other.size),
      mouseArea(other.mouseArea),
      background(other.background),
      resizeFlags(other.resizeFlags),
      dirty(other.dirty),
      transparent(other.transparent),
      mouseAccepted(other.mouseAccepted),
      focusAccepted(other.focusAccepted) {}

CView::~CView() = default;

void CView::draw(CDrawContext& context) {
    if (background && transparent) {
        background->drawTransparent(context, size, {});
    } else if (background) {
        background->draw(context, size, {});
    }
    // The mark goes even when there is no background to draw.
    setNeedsRedraw(false);
}

void CView::invalidateRect(const CRect& rect) {
    if (parent && shown) parent->invalidateChildRect(rect);
}

void CView::invalidateAll() {
    dirty = false;
    invalidateRect(size);
}

void CView::setShown(bool state) {
    if (shown == state) return;
    // Once hidden, the view can no longer ask for the place that it leaves to be painted.
    invalidateRect(size);
    shown = state;
    setNeedsRedraw(true);
}

void CView::setBackgroundBitmap(CBitmap* bitmap) {
    background = Ref(bitmap);
    setNeedsRedraw(true);
}

bool CView::onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons) {
    // Both axes end in onWheel, with the horizontal one negated: a distance of 1 arrives as -1.
    return onWheel(point, axis == WheelAxis::kHorizontal ? -distance : distance, buttons);
}

bool CView::deliverDrag(DragStep step, CDragContainer& drag, CPoint point) {
    switch (step) {
        case DragStep::kEnter: onDragEntered(drag, point); break;
        case DragStep::kMove: onDragMoved(drag, point); break;
        case DragStep::kLeave: onDragLeft(drag, point); break;
        case DragStep::kDrop: return onDropData(drag, point);
    }
    return false;
}

void CView::setBounds(const CRect& rect, bool markForRedraw) {
    size = rect;
    if (markForRedraw) setNeedsRedraw(true);
}

void CView::getVisibleBounds(CRect& rect) const {
    if (parent) {
        parent->getChildVisibleRect(rect, size);
    } else {
        // Attached but without a parent is the frame itself, which nothing cuts off.
        rect = frame ? size : CRect{};
    }
}

CPoint CView::pointToFrame(CPoint point) const {
    // Adds the origin of each container on the way up: (3, 4) in a container at (10, 20), directly
    // in a frame at (0, 0), gives (13, 24).
    return parent ? parent->pointToFrame(point + parent->getBounds().topLeft()) : point;
}

bool CView::onAttached(CViewContainer& newParent) {
    if (isAttached()) return false;
    parent = &newParent;
    // If the container is in no frame yet, this stays null. The view then counts as not attached,
    // and a later call can complete it.
    frame = newParent.getFrame();
    return true;
}

bool CView::onDetached(CViewContainer&) {
    if (!isAttached()) return false;
    // Comes before the pointers are cleared, because losing the focus is announced along the chain
    // of parents.
    frame->onViewRemoved(this);
    parent = nullptr;
    frame = nullptr;
    return true;
}

FrameKitEditorInterface* CView::getEditorInterface() const { return frame ? frame->getEditorInterface() : nullptr; }

}  // namespace FrameKit::inline Vst3
