/*
 * Passes drawing, input, layout and attachment from a container to its children. Points and
 * rectangles arrive in the parent's coordinates, in which `size` lies, and have its top-left
 * subtracted before they reach a child. Calls to children can run code that changes the list, so
 * loops walk a snapshot and single targets are held in a `Ref`. A mouse gesture starts in
 * `onMouseDown`, which sets `mouseDownChild`; moves and the release then go to that child,
 * wherever the pointer is.
 */
#include "framekit/vst3/CViewContainer.h"

#include <algorithm>
#include <utility>

#include "framekit/vst3/CControl.h"
#include "framekit/vst3/CDrawContext.h"
#include "framekit/vst3/CFrame.h"

namespace FrameKit::inline Vst3 {

namespace {

/// One direction of the layout.
struct Axis {
    // Pointers to members let `layOutAlong` serve both directions with the same arithmetic.
    int32_t CRect::*start;
    int32_t CRect::*end;
    int32_t keepStart;
    int32_t followEnd;
    int32_t share;
};
constexpr Axis kAcross{&CRect::left, &CRect::right, kKeepLeft, kFollowRight, kShareWidth};
constexpr Axis kDown{&CRect::top, &CRect::bottom, kKeepTop, kFollowBottom, kShareHeight};

// `growth` is the change in the container's extent along `axis`, negative when it shrinks. Sharing
// views split it in list order, a view with only the follow flag moves by all of it, and one with
// neither flag stays put.
void layOutAlong(const Axis& axis, int32_t growth, const std::vector<Ref<CView>>& views) {
    const auto shares = [&](const Ref<CView>& view) { return (view->getResizeFlags() & axis.share) != 0; };
    const auto sharers = static_cast<int32_t>(std::ranges::count_if(views, shares));
    int32_t rank = 0;
    for (const Ref<CView>& view : views) {
        const int32_t flags = view->getResizeFlags();
        CRect shift;
        // With no sharers, `rank < sharers` is false at once, which also keeps the divisions below
        // from dividing by 0.
        if (rank < sharers && shares(view)) {
            shift.*axis.start = growth * rank / sharers;
            // Each edge is computed from the running total, so rounding loses nothing and
            // neighbours stay flush. A growth of 10 among 3 sharers gives the start and end shifts
            // 0 and 3, 3 and 6, 6 and 10.
            shift.*axis.end = growth * ++rank / sharers;
        } else if (flags & axis.followEnd) {
            // Keeping the start as well as following the end stretches the view; following alone
            // moves it without changing its extent.
            shift.*axis.start = flags & axis.keepStart ? 0 : growth;
            shift.*axis.end = growth;
        }
        if (shift == CRect{}) continue;

        const auto shifted = [&](CRect rect) {
            rect.*axis.start += shift.*axis.start;
            rect.*axis.end += shift.*axis.end;
            return rect;
        };
        view->setMouseArea(shifted(view->getMouseArea()));
        view->setBounds(shifted(view->getBounds()), true);
    }
}

bool canTakeFocus(const CView& view) {
    // A view can be shown itself and yet lie in a hidden container, so the whole chain of parents
    // has to be shown.
    for (const CView* level = &view; level; level = level->getParent()) {
        if (!level->isShown()) return false;
    }
    return view.acceptsFocus();
}

}  // namespace

CViewContainer::CViewContainer(const CRect& size) : CView(size) {}

CViewContainer::CViewContainer(const CViewContainer& other)
    : CView(other),
      backgroundColour(other.backgroundColour),
      backgroundOffset(other.backgroundOffset),
      drawsOffscreen(other.drawsOffscreen) {
    // `detach` gives the clone's reference to the list, as a caller of `addView` does. The copy
    // shares no child, pressed view or offscreen buffer with `other`.
    for (const Ref<CView>& child : other.children.snapshot()) children.insert(child->clone().detach(), nullptr);
}

CViewContainer::~CViewContainer() = default;

bool CViewContainer::addViewBefore(CView* view, CView* before) {
    if (!view || view->isAttached() || isChild(view)) return false;
    children.insert(view, before);
    // A container that is not attached yet leaves this to its own `onAttached`, which attaches the
    // children it has by then.
    if (isAttached()) {
        view->onAttached(*this);
        view->invalidateAll();
    }
    return true;
}

bool CViewContainer::addViewWithArea(CView* view, const CRect& area, bool acceptsMouse) {
    if (!addView(view)) return false;
    view->setMouseArea(area);
    view->setMouseAccepted(acceptsMouse);
    return true;
}

bool CViewContainer::removeView(CView* view, bool release) {
    // `removed` keeps the view alive through the calls below, even if the list held the last
    // reference.
    Ref<CView> removed = children.remove(view);
    if (!removed) return false;
    // `mouseDownChild` holds no reference, so it would dangle once the view is gone.
    if (mouseDownChild == view) mouseDownChild = nullptr;
    view->invalidateAll();
    view->onDetached(*this);
    // Gives the reference up without dropping it, which leaves it to the caller.
    if (!release) removed.detach();
    return true;
}

void CViewContainer::removeAllViews(bool release) {
    for (const Ref<CView>& child : children.snapshot()) removeView(child.get(), release);
}

// With `deep`, a spot in a nested container where no child lies gives null, not that container.
CView* CViewContainer::findViewAt(CPoint point, bool deep) const {
    const CPoint local = toChildren(point);
    CView* child =
        children.frontmost([&](const CView& view) { return view.isShown() && view.getMouseArea().contains(local); });
    const auto* container = deep ? dynamic_cast<const CViewContainer*>(child) : nullptr;
    return container ? container->findViewAt(local, true) : child;
}

// Only the frontmost view counts: a plain view in front of a container hides it, and the answer is
// then this container.
CViewContainer* CViewContainer::findContainerAt(CPoint point, bool deep) {
    auto* container = dynamic_cast<CViewContainer*>(findViewAt(point, false));
    if (!container) return this;
    return deep ? container->findContainerAt(toChildren(point), true) : container;
}

// Unlike `findViewAt`, this passes over views that refuse the mouse, so a press reaches the one
// behind them.
CView* CViewContainer::findMouseTarget(CPoint point, int32_t buttons) const {
    return children.frontmost([&](const CView& view) {
        return view.isShown() && view.acceptsMouse() && view.containsPoint(toChildren(point), buttons);
    });
}

void CViewContainer::setBackgroundColour(CColour colour) {
    backgroundColour = colour;
    setNeedsRedraw(true);
}

void CViewContainer::drawBackgroundRect(CDrawContext& context, const CRect& rect) {
    if (CBitmap* bitmap = getBackgroundBitmap()) {
        // Adding the rectangle's own corner keeps a partial redraw in line with the rest of the
        // picture: for an offset of (5, 0), a rectangle at (30, 40) starts at bitmap point (35,
        // 40).
        bitmap->draw(context, rect, rect.topLeft() + backgroundOffset);
    } else if (!isTransparent()) {
        context.setFillColour(backgroundColour);
        context.drawRect(rect, RectStyle::kFilled);
    }
}

void CViewContainer::setDrawOffscreen(bool state) {
    drawsOffscreen = state;
    if (!state) offscreen.reset();
}

void CViewContainer::drawRect(CDrawContext& context, const CRect& updateRect) {
    const DrawScope inside(&context, size.topLeft());
    // Clipping comes before the move because both rectangles are still in the parent's
    // coordinates.
    const CRect area = updateRect.clippedTo(size).movedBy(-size.topLeft());
    if (drawsOffscreen) {
        // The buffer is made at the first draw that needs it and has the container's size, so
        // `layOutChildren` discards it when that changes.
        if (!offscreen) offscreen = makeRef<COffscreenContext>(frame, size.width(), size.height(), backgroundColour);
        // A second reference keeps the buffer alive if a child's drawing resets `offscreen`.
        const Ref buffer = offscreen;
        buffer->clear(area);
        drawContents(*buffer, area);
        buffer->copyTo(context, area);
    } else {
        drawContents(context, area);
    }
    setNeedsRedraw(false);
}

void CViewContainer::drawContents(CDrawContext& context, const CRect& area) {
    const DrawScope withinArea(&context, area);
    drawBackgroundRect(context, area);
    for (const Ref<CView>& child : children.snapshot()) {
        // Drawing an earlier child may have removed this one, which the snapshot still holds.
        if (!isChild(child.get()) || !child->isShown() || !child->intersectsRect(area)) continue;
        const DrawScope withinChild(&context, child->getBounds());
        child->drawRect(context, area);
    }
}

bool CViewContainer::needsRedraw() const {
    return CView::needsRedraw() || children.frontmost([this](const CView& view) { return isChildDirtyAndShown(view); });
}

void CViewContainer::invalidateDirtyViews() {
    // The qualified call asks for the container's own flag. The override is also true for a dirty
    // child, and would invalidate the whole container for it.
    if (CView::needsRedraw()) invalidateAll();
    for (const Ref<CView>& child : children.snapshot()) {
        if (!isChildDirtyAndShown(*child)) continue;
        if (auto* container = dynamic_cast<CViewContainer*>(child.get())) {
            container->invalidateDirtyViews();
        } else {
            child->invalidateAll();
        }
    }
}

void CViewContainer::getChildVisibleRect(CRect& visible, const CRect& childRect) const {
    CRect own = size;
    if (getParent()) getVisibleBounds(own);
    visible = childRect.clippedTo(own.movedBy(-size.topLeft()));
}

bool CViewContainer::moveFocus(CView* view, bool reverse) {
    // Without a frame there is no focus to give, and the search is skipped.
    const Ref next(frame ? children.findNext(view, reverse, canTakeFocus) : nullptr);
    if (!next) return false;
    frame->setFocusView(next.get());
    next->onFocusIn();
    return true;
}

MouseResult CViewContainer::onMouseDown(CPoint point, int32_t buttons) {
    const Ref child(findMouseTarget(point, buttons));
    if (!child) return MouseResult::kNotHandled;

    constexpr int32_t kSpecialClick = kRightButton | kShiftKey | kControlKey | kAlternateKey | kCommandKey;
    auto* control = dynamic_cast<CControl*>(child.get());
    // A right click, or a click with one of these keys, is offered to the control's listener
    // first. If that takes it, the control gets no press and `mouseDownChild` is not set.
    CControlListener* listener = control && (buttons & kSpecialClick) ? control->getListener() : nullptr;
    if (listener && listener->modifierClicked(*control, buttons)) return MouseResult::kHandled;
    return pressChild(*child, point, buttons);
}

MouseResult CViewContainer::pressChild(CView& child, CPoint point, int32_t buttons) {
    const MouseResult result = child.onMouseDown(toChildren(point), buttons);
    // The child may have removed itself while handling the press, and must not be remembered then.
    if (result == MouseResult::kHandled && isChild(&child)) mouseDownChild = &child;
    return result;
}

MouseResult CViewContainer::onMouseUp(CPoint point, int32_t buttons) {
    // Cleared before the call, so that code run by the child's `onMouseUp` finds the gesture
    // already over.
    const Ref child(std::exchange(mouseDownChild, nullptr));
    if (!child) return MouseResult::kNotHandled;
    child->onMouseUp(toChildren(point), buttons);
    return MouseResult::kHandled;
}

MouseResult CViewContainer::onMouseMoved(CPoint point, int32_t buttons) {
    const Ref child(mouseDownChild);
    if (child && child->onMouseMoved(toChildren(point), buttons) == MouseResult::kHandled) return MouseResult::kHandled;
    // A move that the child does not handle ends the gesture, and the later release is not passed
    // to it.
    mouseDownChild = nullptr;
    return MouseResult::kNotHandled;
}

bool CViewContainer::onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons) {
    // The wheel goes to the frontmost shown view, even to one that refuses mouse clicks.
    const Ref child(findViewAt(point, false));
    return child && child->onWheelAxis(toChildren(point), axis, distance, buttons);
}

bool CViewContainer::onWheel(CPoint point, float distance, int32_t buttons) {
    return onWheelAxis(point, WheelAxis::kVertical, distance, buttons);
}

bool CViewContainer::routeDrag(DragStep step, CDragContainer& drag, CPoint point) {
    return frame && children.routeDrag(step, findViewAt(point, false), [&](CView& child, DragStep childStep) {
        return child.deliverDrag(childStep, drag, toChildren(point));
    });
}

void CViewContainer::setBounds(const CRect& rect, bool markForRedraw) {
    // Measured before the base class takes the new rectangle. A mere move gives (0, 0) and needs
    // no layout, since the children's coordinates start at the container's corner.
    const CPoint growth{rect.width() - size.width(), rect.height() - size.height()};
    CView::setBounds(rect, markForRedraw);
    if (growth != CPoint{}) layOutChildren(growth);
}

void CViewContainer::layOutChildren(CPoint growth) {
    offscreen.reset();
    const auto views = children.snapshot();
    layOutAlong(kAcross, growth.x, views);
    layOutAlong(kDown, growth.y, views);
    // Told only after both directions are done, so that each child sees its final bounds.
    for (const Ref<CView>& child : views) child->onParentResized();
}

bool CViewContainer::onAttached(CViewContainer& newParent) {
    if (!CView::onAttached(newParent)) return false;
    for (const Ref<CView>& child : children.snapshot()) child->onAttached(*this);
    return true;
}

bool CViewContainer::onDetached(CViewContainer& oldParent) {
    // Children are detached before the container itself, the reverse of `onAttached`.
    for (const Ref<CView>& child : children.snapshot()) child->onDetached(*this);
    mouseDownChild = nullptr;
    offscreen.reset();
    return CView::onDetached(oldParent);
}

}  // namespace FrameKit::inline Vst3
