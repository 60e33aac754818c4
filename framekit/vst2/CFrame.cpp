/*
 * Routes window messages, idle time and resizing to the views, and decides which view gets the
 * input. A press or wheel turn goes to the modal view if there is one, and otherwise to a view
 * under the pointer; keys go by way of the focus and modal views. Dirty views wait for `idle`,
 * which redraws them through `update`, whereas a paint message draws its area at once. A view or
 * the host may close the editor meanwhile, so `idle`, `setSize` and the message handler hold a
 * reference to the frame.
 */
#include "framekit/vst2/CFrame.h"

#include "framekit/common/win32/Screen.h"
#include "framekit/vst2/CDrawContext.h"
#include "framekit/vst2/CDropTarget.h"

namespace FrameKit::inline Vst2 {

CFrame::CFrame(const CRect& size, HWND parent, FrameEditor* editor) : CViewContainer(size), EditorLink(editor) {
    window.create({.wideText = false,
                   .classStyle = CS_GLOBALCLASS,
                   .background = GetSysColorBrush(COLOR_BTNFACE),
                   .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                   .extendedStyle = 0},
                  parent, size.width(), size.height());
    setDropEnabled(true);
}

// Marked closed first, so that updates and resizing asked for while the views go are turned away.
// The modal view must leave before `removeAllViews(true)`, or it would be released with the rest.
// The destructor comes here too, so this can run twice.
void CFrame::shutDown() {
    setWindowOpen(false);
    editor = nullptr;
    setModalView(nullptr);
    removeAllViews(true);
    window.destroy();
}

void CFrame::idle() {
    if (!isWindowOpen() || awaitingFirstPaint || !isDirty()) return;
    const Ref keepAlive(this);
    update(createDrawContext().get());
}

void CFrame::update(CDrawContext* context) {
    if (!isWindowOpen() || isUpdateLocked()) return;
    const Ref drawing = context ? Ref(context) : createDrawContext();
    // Drawing the whole frame covers the children, so they need no update of their own.
    if (isItselfDirty()) return draw(*drawing);
    if (const Ref modal{modalView}) updateChild(*modal, drawing.get());
    CViewContainer::update(drawing.get());
}

void CFrame::drawRect(CDrawContext& context, const CRect& updateRect) {
    awaitingFirstPaint = false;
    CViewContainer::drawRect(context, updateRect);
}

void CFrame::drawView(CView* view) {
    const Ref context = createDrawContext();
    if (!isChild(view)) return draw(*context);
    const DrawScope inside(context.get(), size.topLeft());
    view->draw(*context);
}

void CFrame::invalidateChildrenInRect(const CRect& rect) {
    for (const Ref<CView>& child : children.snapshot()) {
        if (child->checkUpdate(rect)) child->setDirty(true);
    }
}

Ref<CDrawContext> CFrame::createDrawContext() { return makeRef<CDrawContext>(this, nullptr, nativeWindow()); }

void CFrame::doIdleStuff() {
    if (editor) editor->throttledIdle();
}

bool CFrame::setSize(int32_t width, int32_t height) {
    const CRect newSize = size.withSize(width, height);
    if (!isWindowOpen() || newSize == size) return false;
    const Ref keepAlive(this);
    // Named in full because the frame's own `setBounds` calls `setSize`, which would recurse
    // without end.
    CViewContainer::setBounds(newSize);
    if (editor && editor->askHostToResize(width, height)) {
        resizeWindow(nativeWindow(), width, height);
    } else {
        resizeWithWrappers(nativeWindow(), width, height);
    }
    return true;
}

bool CFrame::setModalView(CView* view) {
    if (view && (modalView || !addView(view))) return false;
    // When a view was added, the old value is null; when clearing, `modalView` is already null by
    // the time the view is removed, unreleased.
    removeView(std::exchange(modalView, view), false);
    return true;
}

void CFrame::setFocusView(CView* view) {
    if (view == focusView) return;
    // Switched before the old view hears of it, so a nested call finds the new focus. The
    // reference keeps the old view alive through its own `onFocusOut`.
    const Ref old(std::exchange(focusView, view));
    if (view && view->wantsFocus()) view->setDirty(true);
    if (!old) return;
    old->onFocusOut(nullptr);
    if (old->wantsFocus()) old->setDirty(true);
}

bool CFrame::advanceNextFocusView(CView* view, bool reverse) {
    if (auto* scope = modalView ? dynamic_cast<CViewContainer*>(modalView) : this) {
        // The first search goes on from `view`; if it fails, the second starts afresh from null,
        // so Tab on the last view reaches the first. A modal view that is no container skips this
        // and takes the focus itself.
        return scope->CViewContainer::advanceNextFocusView(view, reverse) ||
               scope->CViewContainer::advanceNextFocusView(nullptr, reverse);
    }
    if (!modalView->wantsFocus()) return false;
    setFocusView(modalView);
    // Read again, since the old view's `onFocusOut` may have moved the focus.
    if (focusView) focusView->onFocusIn(nullptr);
    return true;
}

void CFrame::onViewRemoved(CView& view) {
    if (modalView == &view) modalView = nullptr;
    // Climbs from the focus view to see whether it is `view` or lies inside it: removing a panel
    // also ends the focus of a control within.
    const CView* holder = focusView;
    while (holder && holder != &view) holder = holder->getParent();
    if (holder) setFocusView(nullptr);
}

bool CFrame::setDropEnabled(bool state) { return window.setDropEnabled<::CDropTarget>(state, this); }

CView* CFrame::findMouseTarget(CPoint point, int32_t buttons) const {
    if (!modalView) return CViewContainer::findMouseTarget(point, buttons);
    return modalView->hitTest(toChildren(point), buttons) ? modalView : nullptr;
}

void CFrame::onMouse(CDrawContext* context, CPoint point, int32_t buttons) {
    // Every press drops the focus first; a control that is then edited takes it back in
    // `beginEdit`.
    setFocusView(nullptr);
    CViewContainer::onMouse(context, point, buttons);
}

bool CFrame::onWheelAxis(CDrawContext* context, CPoint point, WheelAxis axis, float distance) {
    const Ref drawing = context ? Ref(context) : createDrawContext();
    return CViewContainer::onWheelAxis(drawing.get(), point, axis, distance);
}

int32_t CFrame::onKeyDown(const KeyRecord& key) {
    const int32_t answer = offerKey(focusView, modalView, &CView::onKeyDown, key);
    if (answer != kKeyNotHandled || key.virtualKey != VirtualKey::kTab) return answer;
    return advanceNextFocusView(focusView, key.modifiers & KeyRecord::kShift) ? kKeyHandled : kKeyNotHandled;
}

std::optional<LRESULT> CFrame::onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const Ref keepAlive(this);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // As the press was made: the button of a tap, or of a click on a busy machine, is up again by now.
            onMouse(createDrawContext().get(), pointOfMessage(lParam), buttonsOfMessage(kButtonBits, wParam));
            return 0;
        case WM_MOUSEWHEEL: {
            // Alone among the mouse messages, this one comes in screen coordinates.
            const CPoint point = toWindow(pointOfMessage(lParam));
            // One notch is 120, so a delta of -60 becomes -0.5.
            onWheel(nullptr, point, static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA);
            return std::nullopt;
        }
        case WM_PAINT: {
            const PaintScope painting(nativeWindow());
            if (painting.area().isEmpty()) return 0;
            // The temporary reference to the context ends with this statement, so the device is
            // restored before `painting` finishes with it.
            drawRect(*makeRef<CDrawContext>(this, painting.device(), nativeWindow()), painting.area());
            return 0;
        }
        case WM_DESTROY: setWindowOpen(false); return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace FrameKit::inline Vst2
