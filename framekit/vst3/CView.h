#pragma once

#include <cstdint>
#include <string_view>

#include "framekit/common/ChildList.h"
#include "framekit/common/Geometry.h"
#include "framekit/common/Input.h"
#include "framekit/common/Ref.h"
#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

class CBitmap;
class CDragContainer;
class CDrawContext;
class CFrame;
class CViewContainer;
class FrameKitEditorInterface;

/// The bits of a mouse button state.
enum Button : int32_t {
    kLeftButton = 0x2,
    kMiddleButton = 0x4,
    kRightButton = 0x8,
    kShiftKey = 0x10,
    kControlKey = 0x20,
    kAlternateKey = 0x40,
    kCommandKey = 0x80,
    kFourthButton = 0x100,
    kFifthButton = 0x200,
    kDoubleClick = 0x400,
};
/// The same, for what both builds share.
inline constexpr ButtonBits kButtonBits{.left = kLeftButton,
                                        .middle = kMiddleButton,
                                        .right = kRightButton,
                                        .shift = kShiftKey,
                                        .control = kControlKey,
                                        .alternate = kAlternateKey,
                                        .command = kCommandKey,
                                        .fourth = kFourthButton,
                                        .fifth = kFifthButton};

enum class MouseResult : int32_t {
    kHandled = 1,  ///< after a press, the view also gets the moves and the release
    kNotHandled = 2,
    kHandledOnce = 3,  ///< no moves or release wanted
};

/// How a view follows the resizing of its container.
enum ResizeFlag : int32_t {
    kKeepLeft = 0x1,
    kKeepTop = 0x2,
    kFollowRight = 0x4,
    kFollowBottom = 0x8,
    kShareWidth = 0x10,  ///< with the siblings that have the same flag
    kShareHeight = 0x20,
};

/// A rectangle that draws and takes input. [ui]
///
/// Its bounds, and every point and rectangle it is given, are in the coordinates of its container.
class CView : public CBaseObject {
public:
    explicit CView(const CRect& size);
    /// The copy is shown and not attached.
    CView(const CView& other);
    ~CView() override;

    // Drawing
    virtual void draw(CDrawContext& context);
    virtual void drawRect(CDrawContext& context, const CRect& /*updateRect*/) { draw(context); }
    virtual bool intersectsRect(const CRect& rect) const { return size.meets(rect); }
    /// A marked view is invalidated at the frame's next idle.
    virtual bool needsRedraw() const { return dirty; }
    virtual void setNeedsRedraw(bool state) { dirty = state; }
    virtual void invalidateRect(const CRect& rect);
    virtual void invalidateAll();
    virtual void setShown(bool state);
    bool isShown() const { return shown; }
    virtual void setBackgroundBitmap(CBitmap* bitmap);
    virtual CBitmap* getBackgroundBitmap() const { return background.get(); }
    virtual void setTransparent(bool state) { transparent = state; }
    virtual bool isTransparent() const { return transparent; }

    // The mouse
    virtual MouseResult onMouseDown(CPoint, int32_t /*buttons*/) { return MouseResult::kNotHandled; }
    virtual MouseResult onMouseUp(CPoint, int32_t /*buttons*/) { return MouseResult::kNotHandled; }
    virtual MouseResult onMouseMoved(CPoint, int32_t /*buttons*/) { return MouseResult::kNotHandled; }
    virtual void onMouseEnter(CPoint, int32_t /*buttons*/) {}
    virtual void onMouseLeave(CPoint, int32_t /*buttons*/) {}
    virtual bool containsPoint(CPoint point, int32_t /*buttons*/) const { return mouseArea.contains(point); }
    virtual bool onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons);
    virtual bool onWheel(CPoint, float /*distance*/, int32_t /*buttons*/) { return false; }
    virtual void setMouseAccepted(bool state) { mouseAccepted = state; }
    virtual bool acceptsMouse() const { return mouseAccepted; }
    virtual void setMouseArea(const CRect& area) { mouseArea = area; }
    virtual const CRect& getMouseArea() const { return mouseArea; }
    virtual void copyMouseArea(CRect& area) const { area = mouseArea; }

    // What other programs drag over the view
    virtual bool onDropData(CDragContainer&, CPoint) { return false; }
    virtual void onDragEntered(CDragContainer&, CPoint) {}
    virtual void onDragLeft(CDragContainer&, CPoint) {}
    virtual void onDragMoved(CDragContainer&, CPoint) {}
    /// Calls the one of those four that `step` stands for.
    bool deliverDrag(DragStep step, CDragContainer& drag, CPoint point);

    // Keys and the focus
    virtual int32_t onKeyDown(const KeyRecord&) { return kKeyNotHandled; }
    virtual int32_t onKeyUp(const KeyRecord&) { return kKeyNotHandled; }
    virtual void onFocusOut() {}
    virtual void onFocusIn() {}
    virtual bool acceptsFocus() const { return focusAccepted; }
    virtual void setAcceptsFocus(bool state) { focusAccepted = state; }

    // Geometry
    /// Leaves the mouse area as it is.
    virtual void setBounds(const CRect& rect, bool markForRedraw);
    virtual const CRect& getBounds() const { return size; }
    virtual void copyBounds(CRect& rect) const { rect = size; }
    /// The part that the containers above do not cut off; all zero while not attached.
    virtual void getVisibleBounds(CRect& rect) const;
    virtual void onParentResized() {}
    /// Between the frame's coordinates and those of this view's container.
    virtual CPoint pointFromFrame(CPoint point) const { return point - pointToFrame({}); }
    virtual CPoint pointToFrame(CPoint point) const;
    virtual void setResizeFlags(int32_t flags) { resizeFlags = flags; }
    virtual int32_t getResizeFlags() const { return resizeFlags; }

    // The tree. A view is attached while a chain of containers joins it to a frame.
    /// Both answer false when there is nothing to do.
    virtual bool onAttached(CViewContainer& newParent);
    virtual bool onDetached(CViewContainer& oldParent);
    bool isAttached() const { return frame != nullptr; }
    CFrame* getFrame() const { return frame; }
    CViewContainer* getParent() const { return parent; }
    virtual const ChildList<CView>* getChildren() const { return nullptr; }
    virtual FrameKitEditorInterface* getEditorInterface() const;

    virtual bool isKindOf(std::string_view name) const { return name == "CView"; }
    virtual Ref<CView> clone() const { return makeRef<CView>(*this); }

protected:
    CRect size;
    CFrame* frame = nullptr;

private:
    CRect mouseArea;
    CViewContainer* parent = nullptr;
    Ref<CBitmap> background;
    int32_t resizeFlags = 0;
    bool dirty = false;
    bool shown = true;
    bool transparent = false;
    bool mouseAccepted = true;
    bool focusAccepted = false;
};

}  // namespace FrameKit::inline Vst3
