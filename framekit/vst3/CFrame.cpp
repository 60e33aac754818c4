/*
 * Runs the root of a view tree inside a child window of the host's. Messages arrive in
 * onWindowMessage and become calls on the input entries, which send presses, moves and the wheel
 * to the modal view if there is one, or else to the children. Drawing starts with views marked for
 * redraw: idleUpdate invalidates them, and paint answers the WM_PAINT that follows. The modal,
 * focused and hovered views are plain pointers, which onViewRemoved clears when a view leaves.
 * Calls into views can change them or close the window, so they are read again afterwards.
 */
#include "framekit/vst3/CFrame.h"

#include <utility>

#include "framekit/common/win32/Screen.h"
#include "framekit/vst3/CDrawContext.h"
#include "framekit/vst3/CDropTarget.h"

namespace FrameKit::inline Vst3 {

namespace {

// GetKeyState sets the top bit of its result while the key is down, which makes it negative.
int32_t ifKeyDown(int key, int32_t bit) { return GetKeyState(key) < 0 ? bit : 0; }

int32_t modifierKeys() {
    return ifKeyDown(VK_SHIFT, kShiftKey) | ifKeyDown(VK_CONTROL, kControlKey) | ifKeyDown(VK_MENU, kAlternateKey);
}

// The view itself is only marked for redraw; the message goes to each container above it, nearest
// first.
void announceFocusChange(CView& view, const char* message) {
    view.setNeedsRedraw(true);
    for (CView* above = view.getParent(); above; above = above->getParent()) above->receiveNotification(&view, message);
}

}  // namespace

CFrame::Buffering CFrame::bufferingOfThisSystem() {
    constexpr DWORD kFirstCompositingVersion = 6;
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    // Major version 5 gives the back buffer and 6 leaves buffering to Windows, as does a failed
    // query.
    const bool isOld = GetVersionExW(&version) && version.dwMajorVersion < kFirstCompositingVersion;
    return isOld ? Buffering::kBackBuffer : Buffering::kBySystem;
}

CFrame::CFrame(const CRect& size, HWND parent, FrameKitEditorInterface* editor, Buffering buffering)
    : CViewContainer(size), EditorLink(editor), buffering(buffering) {
    // The root is its own frame. Children copy this pointer from their container when they are
    // attached, so it has to be set before any is added.
    frame = this;
    window.create({.wideText = true,
                   .classStyle = CS_GLOBALCLASS | CS_DBLCLKS,
                   .background = nullptr,
                   .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                   .extendedStyle = buffering == Buffering::kBySystem ? DWORD{WS_EX_COMPOSITED} : 0},
                  parent, size.width(), size.height());
    setDropEnabled(true);
}

CFrame::~CFrame() { shutDown(); }

// The order matters. Editor and observer are forgotten first, so that removing views cannot call
// them. The modal view is taken out before removeAllViews(true), which would otherwise release a
// reference that belongs to whoever set it. The destructor runs all this again, so each step must
// bear repeating.
void CFrame::shutDown() {
    setWindowOpen(false);
    editor = nullptr;
    mouseObserver = nullptr;
    setModalView(nullptr);
    removeAllViews(true);
    backBuffer.reset();
    window.destroy();
}

void CFrame::idleUpdate() {
    if (isWindowOpen()) invalidateDirtyViews();
}

void CFrame::invalidateRect(const CRect& rect) {
    // A null handle would invalidate every window on the screen.
    if (!isShown() || !nativeWindow()) return;
    const RECT area = toRECT(rect);
    InvalidateRect(nativeWindow(), &area, TRUE);
}

void CFrame::invalidateChildrenInRect(const CRect& rect) {
    for (const Ref<CView>& child : children.snapshot()) {
        if (child->intersectsRect(rect)) child->setNeedsRedraw(true);
    }
}

void CFrame::runEditorIdle() {
    if (editor) editor->idleHook();
}

bool CFrame::setSize(int32_t width, int32_t height) {
    const CRect newSize = size.withSize(width, height);
    if (!isWindowOpen() || newSize == size) return false;
    const Ref keepAlive(this);
    resizeWithWrappers(GetParent(nativeWindow()), width, height);
    setBounds(newSize, true);
    return true;
}

void CFrame::setBounds(const CRect& rect, bool markForRedraw) {
    // The buffer has the old size; the next paint that needs one makes it anew.
    backBuffer.reset();
    CViewContainer::setBounds(rect, markForRedraw);
    resizeWindow(nativeWindow(), rect.width(), rect.height());
}

bool CFrame::setModalView(CView* view) {
    // A second modal view is refused before addView is tried. Past this line either the new or the
    // old one is null, so the exchange below sets or removes, but never replaces.
    if (view && (modalView || !addView(view))) return false;
    removeView(std::exchange(modalView, view), false);
    return true;
}

// A view that does not accept the focus still becomes focusView, only without an announcement. The
// flag makes calls from within the notifications do nothing, and the reference keeps the old view
// alive until its onFocusOut has returned. onFocusIn is left to the caller.
void CFrame::setFocusView(CView* view) {
    if (view == focusView || changingFocus) return;
    changingFocus = true;
    const Ref old(std::exchange(focusView, view));
    if (view && view->acceptsFocus()) announceFocusChange(*view, kMsgNewFocusView);
    if (old && old->acceptsFocus()) {
        announceFocusChange(*old, kMsgOldFocusView);
        old->onFocusOut();
    }
    changingFocus = false;
}

bool CFrame::moveFocus(CView* view, bool reverse) {
    // A modal view that is no container gives a null scope and can only take the focus itself.
    // Otherwise the second try, from null, does the wrapping around. The qualified calls keep the
    // frame from calling this override again without end.
    if (auto* scope = modalView ? dynamic_cast<CViewContainer*>(modalView) : this) {
        return scope->CViewContainer::moveFocus(view, reverse) || scope->CViewContainer::moveFocus(nullptr, reverse);
    }
    if (!modalView->acceptsFocus()) return false;
    setFocusView(modalView);
    // A container that was told of the change may have removed the view, which leaves the focus
    // null.
    if (focusView) focusView->onFocusIn();
    return true;
}

void CFrame::onViewRemoved(CView* view) {
    if (modalView == view) modalView = nullptr;
    if (hoveredView == view) hoveredView = nullptr;
    if (focusView != view) return;
    setFocusView(nullptr);
    // That call is ignored in the middle of a focus change, but the view is leaving all the same.
    focusView = nullptr;
}

int32_t CFrame::getCurrentMouseButtons() const { return readButtons(kButtonBits, FrameWindow::areButtonsSwapped()); }

bool CFrame::setDropEnabled(bool state) { return window.setDropEnabled<CDropTarget>(state, this); }

MouseResult CFrame::onMouseDown(CPoint point, int32_t buttons) {
    mouseDownChild = nullptr;
    // Each press takes the focus away first; the view that is pressed may claim it again.
    setFocusView(nullptr);
    setHoveredView(nullptr, point, buttons);
    if (mouseObserver) mouseObserver->onMousePressed(point, buttons);

    const Ref modal(modalView);
    if (!modal) return CViewContainer::onMouseDown(point, buttons);
    // A modal view that answers kHandledOnce gives kNotHandled here, so the mouse is not captured
    // for it.
    const bool tracks =
        modal->containsPoint(toChildren(point), buttons) && pressChild(*modal, point, buttons) == MouseResult::kHandled;
    return tracks ? MouseResult::kHandled : MouseResult::kNotHandled;
}

MouseResult CFrame::onMouseMoved(CPoint point, int32_t buttons) {
    trackMouseLeave();
    if (mouseObserver) mouseObserver->onMouseMoved(point, buttons);
    if (const Ref modal{modalView}) return modal->onMouseMoved(toChildren(point), buttons);
    if (CViewContainer::onMouseMoved(point, buttons) == MouseResult::kHandled) return MouseResult::kHandled;

    const Ref view(findViewAt(point, true));
    if (view.get() != hoveredView) {
        setHoveredView(view.get(), point, buttons);
    } else if (view) {
        // Nothing is tracking the mouse, so whatever button is down was not pressed on this view.
        view->onMouseMoved(view->pointFromFrame(point), 0);
    }
    return MouseResult::kHandled;
}

void CFrame::trackMouseLeave() {
    // Windows sends WM_MOUSELEAVE once for each request, so the flag holds back further requests
    // until it has come. Without a window the flag stays as it is, and a later move can still ask.
    if (!nativeWindow() || std::exchange(trackingMouseLeave, true)) return;
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = nativeWindow()};
    TrackMouseEvent(&request);
}

void CFrame::setHoveredView(CView* view, CPoint point, int32_t buttons) {
    if (const Ref old{std::exchange(hoveredView, view)}) {
        old->onMouseLeave(old->pointFromFrame(point), buttons);
        if (mouseObserver) mouseObserver->onMouseExited(*old);
    }
    // The calls above may have removed the new view or changed the hover, so the member is read
    // again instead of the argument.
    if (const Ref entered{hoveredView}) {
        entered->onMouseEnter(entered->pointFromFrame(point), buttons);
        if (mouseObserver) mouseObserver->onMouseEntered(*entered);
    }
}

bool CFrame::onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons) {
    if (mouseDownChild) return false;
    if (const Ref modal{modalView}) return modal->onWheelAxis(toChildren(point), axis, distance, buttons);
    return CViewContainer::onWheelAxis(point, axis, distance, buttons);
}

int32_t CFrame::onKeyDown(const KeyRecord& key) {
    const int32_t answer = offerKey(focusView, modalView, &CView::onKeyDown, key);
    // Tab moves the focus only when no view wanted the key, and Shift turns the direction round.
    if (answer != kKeyNotHandled || key.virtualKey != VirtualKey::kTab) return answer;
    return moveFocus(focusView, key.modifiers & KeyRecord::kShift) ? kKeyHandled : kKeyNotHandled;
}

std::optional<LRESULT> CFrame::onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const Ref keepAlive(this);
    const CPoint point = pointOfMessage(lParam);
    const auto press = [&](int32_t extra) {
        const bool tracks = onMouseDown(point, buttonsOfMessage(kButtonBits, wParam) | extra) == MouseResult::kHandled;
        // The press may have closed the editor, and then there is no window left to capture the
        // mouse.
        if (tracks && nativeWindow()) SetCapture(nativeWindow());
        return 0;
    };

    switch (message) {
        case WM_DESTROY: setWindowOpen(false); return std::nullopt;
        case WM_PAINT: paint(); return 0;
        // Claiming that the background is erased keeps Windows from filling it before paint draws.
        case WM_ERASEBKGND: return TRUE;
        case WM_CTLCOLOREDIT: return colourNativeField(reinterpret_cast<HDC>(wParam));
        case WM_MOUSEMOVE: onMouseMoved(point, buttonsOfMessage(kButtonBits, wParam)); return 0;
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_XBUTTONDOWN: return press(0);
        case WM_LBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_XBUTTONDBLCLK: return press(kDoubleClick);
        case WM_LBUTTONUP:
        case WM_MBUTTONUP:
        case WM_RBUTTONUP:
        case WM_XBUTTONUP:
            // ReleaseCapture sends WM_CAPTURECHANGED at once, and that case ends any drag still
            // going on. So the release is delivered first.
            onMouseUp(point, buttonsOfMessage(kButtonBits, wParam));
            ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            // After Alt+Tab or a dialog of the host's the release goes elsewhere, and the drag would never end.
            if (mouseDownChild && reinterpret_cast<HWND>(lParam) != nativeWindow()) {
                onMouseUp(toWindow(pointerOnScreen()), getCurrentMouseButtons());
            }
            return 0;
        case WM_MOUSEWHEEL: {
            // The division drops parts of a notch: a delta of 240 gives 2, -120 gives -1 and 60
            // gives 0. Unlike the other mouse messages, this one carries screen coordinates, hence
            // toWindow.
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            onWheel(toWindow(point), static_cast<float>(notches), modifierKeys());
            return std::nullopt;
        }
        case WM_MOUSELEAVE:
            trackingMouseLeave = false;
            // The message carries no position, so the pointer is asked for it.
            setHoveredView(nullptr, toWindow(pointerOnScreen()), getCurrentMouseButtons());
            return 0;
        default: return std::nullopt;
    }
}

void CFrame::paint() {
    const PaintScope painting(nativeWindow());
    const CRect area = painting.area();
    if (area.isEmpty()) return;

    const auto screen = makeRef<CDrawContext>(this, painting.device(), nativeWindow());
    if (buffering == Buffering::kBySystem) return drawRect(*screen, area);

    if (!backBuffer) {
        backBuffer = makeRef<COffscreenContext>(this, size.right, size.bottom, kFrameKitColourConstants.black);
    }
    // Drawing can resize the frame, which resets the member; this reference keeps the buffer until
    // it is copied.
    const Ref buffer = backBuffer;
    // The buffer still holds the last painting, and transparent views would blend with it.
    buffer->clear(area);
    drawRect(*buffer, area);
    buffer->copyTo(*screen, area);
}

std::optional<LRESULT> CFrame::colourNativeField(HDC field) {
    auto* colours = dynamic_cast<NativeFieldColours*>(focusView);
    if (!colours) return std::nullopt;
    SetTextColor(field, toCOLORREF(colours->text));
    SetBkColor(field, toCOLORREF(colours->back));
    // Windows goes on using the brush after the return and does not delete it, so the view keeps
    // it until the next one replaces it.
    colours->brush.reset(CreateSolidBrush(toCOLORREF(colours->back)));
    return reinterpret_cast<LRESULT>(colours->brush.get());
}

}  // namespace FrameKit::inline Vst3
