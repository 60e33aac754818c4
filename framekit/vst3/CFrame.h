#pragma once

#include "framekit/common/EditorLink.h"
#include "framekit/common/KeyRouting.h"
#include "framekit/common/win32/WindowedFrame.h"
#include "framekit/vst3/CViewContainer.h"
#include "framekit/vst3/FrameKitEditorInterface.h"
#include "framekit/vst3/GDIPlusGlobals.h"

namespace FrameKit::inline Vst3 {

/// Watches the mouse over a whole frame, whichever view takes it. [ui]
class MouseObserver {
public:
    virtual void onMouseEntered(CView&) {}
    virtual void onMouseExited(CView&) {}
    virtual void onMouseMoved(CPoint, int32_t /*buttons*/) {}
    virtual void onMousePressed(CPoint, int32_t /*buttons*/) {}

protected:
    ~MouseObserver() = default;
};

/// A view that opens a native text field derives from this too, to have the field coloured while it has the focus.
struct NativeFieldColours {
    CColour text = kFrameKitColourConstants.white;
    CColour back = kFrameKitColourConstants.black;
    GdiObject<HBRUSH> brush;  ///< the frame's to replace
};

/// The root container: a child window in the host's, whose messages it turns into calls on its views. [ui]
///
/// The editor can be closed from inside any of those calls. So its owner calls `shutDown` and drops its reference
/// instead of deleting the frame, and whoever calls an input entry holds a reference meanwhile.
class CFrame final : public CViewContainer, public WindowedFrame, public EditorLink<FrameKitEditorInterface> {
public:
    /// Who keeps painting from flickering. Windows does from version 6 on.
    enum class Buffering { kBySystem, kBackBuffer };
    static Buffering bufferingOfThisSystem();

    CFrame(const CRect& size, HWND parent, FrameKitEditorInterface* editor,
           Buffering buffering = bufferingOfThisSystem());
    ~CFrame() override;

    /// Destroys the window, releases the children and forgets the editor. The modal view is only removed.
    void shutDown();

    /// Invalidates the views that are marked for redraw.
    void idleUpdate();
    void invalidateChildrenInRect(const CRect& rect);
    /// Calls the editor's idle hook.
    void runEditorIdle();

    /// Also resizes the host's windows around the frame. False for the present size or a closed window.
    bool setSize(int32_t width, int32_t height);

    /// Adds a view that gets all input; null removes it again, handing the reference back. False when there already is
    /// one, or `view` is in use.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    /// Called by every view that leaves the frame, however deep.
    void onViewRemoved(CView* view);

    int32_t getCurrentMouseButtons() const;
    MouseObserver* getMouseObserver() const { return mouseObserver; }
    void setMouseObserver(MouseObserver* observer) { mouseObserver = observer; }

    bool setDropEnabled(bool state);

    void invalidateRect(const CRect& rect) override;
    MouseResult onMouseDown(CPoint point, int32_t buttons) override;
    MouseResult onMouseMoved(CPoint point, int32_t buttons) override;
    /// Refuses the wheel while a view is tracking the mouse.
    bool onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons) override;
    int32_t onKeyDown(const KeyRecord& key) override;
    int32_t onKeyUp(const KeyRecord& key) override { return offerKey(focusView, modalView, &CView::onKeyUp, key); }
    void setBounds(const CRect& rect, bool markForRedraw) override;
    /// Wraps around, and stays inside the modal view.
    bool moveFocus(CView* view, bool reverse) override;
    FrameKitEditorInterface* getEditorInterface() const override { return editor; }
    bool isKindOf(std::string_view name) const override { return name == "CFrame" || CViewContainer::isKindOf(name); }

private:
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    std::optional<LRESULT> colourNativeField(HDC field);
    void trackMouseLeave();
    void setHoveredView(CView* view, CPoint point, int32_t buttons);

    GDIPlusGlobals::Hold gdiPlus;
    Buffering buffering;
    Ref<COffscreenContext> backBuffer;
    MouseObserver* mouseObserver = nullptr;
    CView* modalView = nullptr;
    CView* focusView = nullptr;
    CView* hoveredView = nullptr;
    bool changingFocus = false;
    bool trackingMouseLeave = false;
};

}  // namespace FrameKit::inline Vst3
