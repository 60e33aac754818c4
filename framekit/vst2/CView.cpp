#include "framekit/vst2/CView.h"

#include "framekit/vst2/CDrawContext.h"
#include "framekit/vst2/CFrame.h"

namespace FrameKit::inline Vst2 {

void CView::draw(CDrawContext& context) {
    if (background) background->draw(context, size, {}, transparent);
    setDirty(false);
}

void CView::update(CDrawContext* context) {
    if (!isDirty()) return;
    if (context) {
        redrawRect(*context, size);
    } else if (CFrame* frame = getFrame()) {
        frame->drawView(this);
    }
    setDirty(false);
}

void CView::redrawRect(CDrawContext& context, const CRect& rect) {
    if (!parent) return drawRect(context, rect);
    const CPoint origin = parent->getBounds().topLeft();
    const DrawScope outside(&context, -origin);
    parent->redrawRect(context, rect.movedBy(origin));
}

void CView::setBackground(CBitmap* bitmap) {
    background = Ref(bitmap);
    setDirty(true);
}

void CView::getMouseLocation(const CDrawContext& context, CPoint& point) const {
    context.getMouseLocation(point);
    point = pointFromFrame(point);
}

bool CView::deliverDrag(DragStep step, CDrawContext* context, CDragContainer& drag, CPoint point) {
    switch (step) {
        case DragStep::kEnter: onDragEnter(context, drag, point); break;
        case DragStep::kMove: onDragMove(context, drag, point); break;
        case DragStep::kLeave: onDragLeave(context, drag, point); break;
        case DragStep::kDrop: return onDrop(context, drag, point);
    }
    return false;
}

void CView::setBounds(const CRect& rect) {
    size = rect;
    setDirty(true);
}

CPoint CView::pointToFrame(CPoint point) const {
    return parent ? parent->pointToFrame(point + parent->getBounds().topLeft()) : point;
}

CFrame* CView::getFrame() { return parent ? parent->getFrame() : nullptr; }

FrameEditor* CView::getEditor() { return parent ? parent->getEditor() : nullptr; }

}  // namespace FrameKit::inline Vst2
