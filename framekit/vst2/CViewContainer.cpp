#include "framekit/vst2/CViewContainer.h"

#include "framekit/vst2/CDrawContext.h"
#include "framekit/vst2/CFrame.h"

namespace FrameKit::inline Vst2 {

CViewContainer::CViewContainer(const CRect& size) : CView(size) {}

CViewContainer::~CViewContainer() {
    for (const Ref<CView>& child : children.snapshot()) detach(*child);
}

bool CViewContainer::addView(CView* view) {
    if (!view || view->parent) return false;
    children.insert(view, nullptr);
    view->parent = this;
    view->onAttached(*this);
    view->setDirty(true);
    return true;
}

bool CViewContainer::addViewWithArea(CView* view, const CRect& area, bool enabled) {
    if (!addView(view)) return false;
    view->setMouseArea(area);
    view->setMouseEnabled(enabled);
    return true;
}

bool CViewContainer::removeView(CView* view, bool release) {
    Ref<CView> removed = children.remove(view);
    if (!removed) return false;
    if (CFrame* frame = getFrame()) frame->onViewRemoved(*view);
    detach(*view);
    setDirty(true);
    if (!release) removed.detach();
    return true;
}

void CViewContainer::detach(CView& child) {
    child.onDetached(*this);
    child.parent = nullptr;
}

void CViewContainer::removeAllViews(bool release) {
    while (children.count() > 0) removeView(children.at(0), release);
}

CView* CViewContainer::findViewAt(CPoint point, bool deep) const {
    const CPoint local = toChildren(point);
    CView* child = children.frontmost([&](const CView& view) { return view.getBounds().contains(local); });
    const auto* container = deep ? dynamic_cast<const CViewContainer*>(child) : nullptr;
    return container ? container->findViewAt(local, true) : child;
}

CView* CViewContainer::getCurrentView() {
    const CFrame* frame = getFrame();
    if (!frame) return nullptr;
    CPoint point;
    frame->getCurrentMouseLocation(point);
    return findViewAt(pointFromFrame(point), false);
}

bool CViewContainer::advanceNextFocusView(CView* view, bool reverse) {
    CFrame* frame = getFrame();
    const Ref next(children.findNext(view, reverse, [](const CView& candidate) { return candidate.wantsFocus(); }));
    if (!frame || !next) return false;
    frame->setFocusView(next.get());
    next->onFocusIn(nullptr);
    return true;
}

void CViewContainer::setBackgroundColour(CColour colour) {
    backgroundColour = colour;
    setDirty(true);
}

void CViewContainer::drawBackgroundRect(CDrawContext& context, const CRect& rect) {
    if (CBitmap* bitmap = getBackground()) {
        bitmap->draw(context, rect, rect.topLeft() + backgroundOffset, isTransparent());
    } else if (!isTransparent()) {
        context.setFillColor(backgroundColour);
        context.drawRect(rect, RectStyle::kFilled);
    }
}

void CViewContainer::setDrawOffscreen(bool state) {
    drawsOffscreen = state;
    if (!state) offscreen.reset();
}

void CViewContainer::drawRect(CDrawContext& context, const CRect& updateRect) {
    const CRect area = updateRect.clippedTo(size).movedBy(-size.topLeft());
    if (area.isEmpty()) return;
    if (area.width() == size.width() && area.height() == size.height()) setDirty(false);

    const DrawScope inside(&context, size.topLeft());
    if (!drawsOffscreen || isTransparent()) return drawContents(context, area);
    if (!offscreen) offscreen = makeRef<COffscreenContext>(getFrame(), size.width(), size.height(), backgroundColour);
    const Ref buffer = offscreen;
    drawContents(*buffer, area);
    buffer->copyFrom(context, area, area.topLeft());
}

void CViewContainer::drawContents(CDrawContext& context, const CRect& area) {
    const DrawScope withinArea(&context, area);
    drawBackgroundRect(context, area);
    for (const Ref<CView>& child : children.snapshot()) {
        if (child->parent != this || !child->checkUpdate(area)) continue;
        const DrawScope withinChild(&context, child->getBounds());
        child->drawRect(context, area);
    }
}

bool CViewContainer::isDirty() const {
    return isItselfDirty() ||
           children.frontmost([](const CView& view) { return !view.getBounds().isEmpty() && view.isDirty(); });
}

void CViewContainer::update(CDrawContext* context) {
    if (mode == UpdateMode::kWholeContainer || isItselfDirty()) return CView::update(context);
    for (const Ref<CView>& child : children.snapshot()) updateChild(*child, context);
}

void CViewContainer::updateChild(CView& child, CDrawContext* context) {
    if (child.parent != this) return;
    const DrawScope inside(context, size.topLeft());
    const DrawScope withinChild(context, child.getBounds());
    child.update(context);
}

CView* CViewContainer::findMouseTarget(CPoint point, int32_t buttons) const {
    return children.frontmost(
        [&](const CView& view) { return view.getMouseEnabled() && view.hitTest(toChildren(point), buttons); });
}

void CViewContainer::onMouse(CDrawContext* context, CPoint point, int32_t buttons) {
    if (buttons == kCurrentButtons) buttons = CDrawContext::getMouseButtons();
    const Ref child(findMouseTarget(point, buttons));
    const DrawScope inside(context, size.topLeft());
    if (child) child->onMouse(context, toChildren(point), buttons);
}

bool CViewContainer::onWheelAxis(CDrawContext* context, CPoint point, WheelAxis axis, float distance) {
    const Ref child(findWheelTarget(point));
    const DrawScope inside(context, size.topLeft());
    return child && child->onWheelAxis(context, toChildren(point), axis, distance);
}

bool CViewContainer::onWheel(CDrawContext* context, CPoint point, float distance) {
    return onWheelAxis(context, point, WheelAxis::kVertical, distance);
}

bool CViewContainer::onDrop(CDrawContext* context, CDragContainer& drag, CPoint point) {
    return routeDrag(DragStep::kDrop, context, drag, point);
}

void CViewContainer::onDragEnter(CDrawContext* context, CDragContainer& drag, CPoint point) {
    routeDrag(DragStep::kEnter, context, drag, point);
}

void CViewContainer::onDragLeave(CDrawContext* context, CDragContainer& drag, CPoint point) {
    routeDrag(DragStep::kLeave, context, drag, point);
}

void CViewContainer::onDragMove(CDrawContext* context, CDragContainer& drag, CPoint point) {
    routeDrag(DragStep::kMove, context, drag, point);
}

bool CViewContainer::routeDrag(DragStep step, CDrawContext* context, CDragContainer& drag, CPoint point) {
    const DrawScope inside(context, size.topLeft());
    return getFrame() && children.routeDrag(step, findViewAt(point, false), [&](CView& child, DragStep childStep) {
        return child.deliverDrag(childStep, context, drag, toChildren(point));
    });
}

void CViewContainer::setBounds(const CRect& rect) {
    offscreen.reset();
    CView::setBounds(rect);
}

}  // namespace FrameKit::inline Vst2
