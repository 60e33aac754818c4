#pragma once

#include <cstdint>
#include <string_view>

#include "framekit/common/ChildList.h"
#include "framekit/common/Geometry.h"
#include "framekit/common/Input.h"
#include "framekit/common/Ref.h"
#include "framekit/vst2/CReferenceCounter.h"

namespace FrameKit::inline Vst2 {

class CDragContainer;
class CDrawContext;
class CFrame;
class CViewContainer;
class FrameEditor;

/// The bits of a mouse button state.
enum Button : int32_t {
    kLeftButton = 1,
    kMiddleButton = 2,
    kRightButton = 4,
    kShiftKey = 8,
    kControlKey = 16,
    kAlternateKey = 32,
};
/// The same, for what both builds share.
inline constexpr ButtonBits kButtonBits{kLeftButton, kMiddleButton, kRightButton,
                                        kShiftKey,   kControlKey,   kAlternateKey};
/// In place of a button state: whatever is down now.
inline constexpr int32_t kCurrentButtons = -1;

/// Recognised by its address.
inline constexpr char kMsgCheckIfViewContainer[] = "kMsgCheckIfViewContainer";

/// A background. This build loads no images: whoever has one also knows how to draw it. [ui]
class CBitmap : public CReferenceCounter {
public:
    /// Fills `rect` with the part of the image that starts at `offset`.
    virtual void draw(CDrawContext& context, const CRect& rect, CPoint offset, bool transparent) = 0;
};

/// A rectangle that draws and takes input. [ui]
///
/// Its bounds, and every point and rectangle it is given, are in the coordinates of its container. A context given as
/// a pointer may be null. There are no move or release events: a view runs a whole drag inside `onMouse`.
class CView : public CReferenceCounter {
public:
    explicit CView(const CRect& size) : size(size), mouseArea(size) {}

    // Drawing
    virtual void draw(CDrawContext& context);
    virtual void drawRect(CDrawContext& context, const CRect& /*updateRect*/) { draw(context); }
    virtual bool checkUpdate(const CRect& rect) const { return size.meets(rect); }
    /// A dirty view is updated at the frame's next idle.
    virtual bool isDirty() const { return dirty; }
    virtual void setDirty(bool state) { dirty = state; }
    virtual void update(CDrawContext* context);
    /// Has the frame draw everything that lies in `rect`.
    virtual void redrawRect(CDrawContext& context, const CRect& rect);
    virtual void setBackground(CBitmap* bitmap);
    virtual CBitmap* getBackground() const { return background.get(); }
    virtual void setTransparent(bool state) { transparent = state; }
    virtual bool isTransparent() const { return transparent; }

    // The mouse
    virtual void onMouse(CDrawContext*, CPoint, int32_t /*buttons*/) {}
    virtual bool onWheelAxis(CDrawContext* context, CPoint point, WheelAxis, float distance) {
        return onWheel(context, point, distance);
    }
    virtual bool onWheel(CDrawContext*, CPoint, float /*distance*/) { return false; }
    virtual bool hitTest(CPoint point, int32_t /*buttons*/) const { return mouseArea.contains(point); }
    virtual void setMouseEnabled(bool state) { mouseEnabled = state; }
    virtual bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setMouseArea(const CRect& area) { mouseArea = area; }
    virtual void getMouseArea(CRect& area) const { area = mouseArea; }
    virtual void getMouseLocation(const CDrawContext& context, CPoint& point) const;

    // What other programs drag over the view
    virtual bool onDrop(CDrawContext*, CDragContainer&, CPoint) { return false; }
    virtual void onDragEnter(CDrawContext*, CDragContainer&, CPoint) {}
    virtual void onDragLeave(CDrawContext*, CDragContainer&, CPoint) {}
    virtual void onDragMove(CDrawContext*, CDragContainer&, CPoint) {}
    /// Calls the one of those four that `step` stands for.
    bool deliverDrag(DragStep step, CDrawContext* context, CDragContainer& drag, CPoint point);

    // Keys and the focus
    virtual int32_t onKeyDown(const KeyRecord&) { return kKeyNotHandled; }
    virtual int32_t onKeyUp(const KeyRecord&) { return kKeyNotHandled; }
    virtual void onFocusOut(CDrawContext*) {}
    virtual void onFocusIn(CDrawContext*) {}
    virtual bool wantsFocus() const { return focusWanted; }
    virtual void setWantsFocus(bool state) { focusWanted = state; }

    // Geometry
    /// Leaves the mouse area as it is.
    virtual void setBounds(const CRect& rect);
    virtual void copyBounds(CRect& rect) const { rect = size; }
    const CRect& getBounds() const { return size; }
    /// Between the frame's coordinates and those of this view's container.
    virtual CPoint pointFromFrame(CPoint point) const { return point - pointToFrame({}); }
    virtual CPoint pointToFrame(CPoint point) const;

    // The tree
    virtual bool onAttached(CViewContainer& /*parent*/) { return true; }
    virtual bool onDetached(CViewContainer& /*parent*/) { return true; }
    CViewContainer* getParent() const { return parent; }
    /// Null unless a chain of containers joins the view to a frame.
    virtual CFrame* getFrame();
    virtual FrameEditor* getEditor();
    virtual const ChildList<CView>* getChildren() const { return nullptr; }

    /// Answers whether the message was understood.
    virtual bool notify(CView* /*sender*/, const char* /*message*/) { return false; }
    virtual bool isKindOf(std::string_view name) const { return name == "CView"; }

protected:
    CRect size;

private:
    friend class CViewContainer;

    CRect mouseArea;
    CViewContainer* parent = nullptr;
    Ref<CBitmap> background;
    bool dirty = false;
    bool transparent = false;
    bool mouseEnabled = true;
    bool focusWanted = false;
};

}  // namespace FrameKit::inline Vst2
