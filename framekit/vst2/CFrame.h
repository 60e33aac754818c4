#pragma once

#include <utility>

#include "framekit/common/EditorLink.h"
#include "framekit/common/KeyRouting.h"
#include "framekit/common/win32/WindowedFrame.h"
#include "framekit/vst2/BlendLibrary.h"
#include "framekit/vst2/CViewContainer.h"
#include "framekit/vst2/FrameEditor.h"

namespace FrameKit::inline Vst2 {

/// The root container: a child window in the host's, whose messages it turns into calls on its views. [ui]
///
/// The editor can be closed from inside any of those calls. So its owner calls `shutDown` and forgets its reference
/// instead of deleting the frame, and whoever calls an input entry holds a reference meanwhile.
class CFrame final : public CViewContainer, public WindowedFrame, public EditorLink<FrameEditor> {
public:
    CFrame(const CRect& size, HWND parent, FrameEditor* editor);
    ~CFrame() override { shutDown(); }

    /// Destroys the window, releases the children and forgets the editor. The modal view is only removed.
    void shutDown();

    /// A frame in a host's window opens and closes with that window, never by itself.
    bool open() { return false; }
    bool close() { return false; }

    /// Updates the dirty views, once the window has had its first paint message.
    void idle();
    /// Answers the previous state. Nothing is updated while it is true.
    bool lockUpdate(bool state) { return std::exchange(updateLocked, state); }
    bool isUpdateLocked() const { return updateLocked; }
    /// Draws a child at once, or the whole frame for any other view.
    void drawView(CView* view);
    void invalidateChildrenInRect(const CRect& rect);
    Ref<CDrawContext> createDrawContext();
    const BlendLibrary& getBlendLibrary() const { return blendLibrary; }

    /// Lets the editor, and through it the host, have their idle time during a drag.
    void doIdleStuff();

    /// Resizes the host's windows around the frame too, unless the host does. False for the present size or a closed
    /// window.
    bool setSize(int32_t width, int32_t height);

    /// Adds a view that gets all input; null removes it again, handing the reference back. False when there already is
    /// one, or `view` is in use.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    /// Called for every view that leaves the frame, with all that is inside it.
    void onViewRemoved(CView& view);

    bool setDropEnabled(bool state);

    void drawRect(CDrawContext& context, const CRect& updateRect) override;
    void update(CDrawContext* context) override;
    void onMouse(CDrawContext* context, CPoint point, int32_t buttons) override;
    bool onWheelAxis(CDrawContext* context, CPoint point, WheelAxis axis, float distance) override;
    int32_t onKeyDown(const KeyRecord& key) override;
    int32_t onKeyUp(const KeyRecord& key) override { return offerKey(focusView, modalView, &CView::onKeyUp, key); }
    void setBounds(const CRect& rect) override { setSize(rect.width(), rect.height()); }
    CView* getCurrentView() override { return modalView ? modalView : CViewContainer::getCurrentView(); }
    /// Wraps around, and stays inside the modal view.
    bool advanceNextFocusView(CView* view, bool reverse) override;
    CFrame* getFrame() override { return this; }
    FrameEditor* getEditor() override { return editor; }
    bool isKindOf(std::string_view name) const override { return name == "CFrame" || CViewContainer::isKindOf(name); }

private:
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    CView* findMouseTarget(CPoint point, int32_t buttons) const override;
    CView* findWheelTarget(CPoint point) const override { return modalView ? modalView : findViewAt(point, false); }

    BlendLibrary blendLibrary;
    CView* modalView = nullptr;
    CView* focusView = nullptr;
    bool awaitingFirstPaint = true;
    bool updateLocked = false;
};

}  // namespace FrameKit::inline Vst2
