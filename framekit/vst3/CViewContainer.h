#pragma once

#include "framekit/common/Colour.h"
#include "framekit/vst3/CView.h"

namespace FrameKit::inline Vst3 {

class COffscreenContext;

/// A view made of views, whose coordinates start at its top-left. The last one added lies in front. [ui]
///
/// Adding a view hands the caller's reference to the container; removing it without `release` hands it back.
class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size);
    /// Clones the children.
    CViewContainer(const CViewContainer& other);
    ~CViewContainer() override;

    /// All three refuse null, a child and an attached view, and then leave the reference with the caller.
    virtual bool addView(CView* view) { return addViewBefore(view, nullptr); }
    virtual bool addViewBefore(CView* view, CView* before);
    virtual bool addViewWithArea(CView* view, const CRect& area, bool acceptsMouse);
    virtual bool removeView(CView* view, bool release);
    virtual void removeAllViews(bool release);
    virtual bool isChild(const CView* view) const { return children.contains(view); }
    virtual int32_t getViewCount() const { return children.count(); }
    virtual CView* getViewAtIndex(int32_t index) const { return children.at(index); }

    /// The frontmost shown child at `point`; with `deep`, the view inside it when that is a container.
    virtual CView* findViewAt(CPoint point, bool deep) const;
    /// The child container at `point`, with `deep` the innermost one, or else this one.
    virtual CViewContainer* findContainerAt(CPoint point, bool deep);
    virtual bool anyChildContainsPoint(CPoint point, int32_t buttons) const { return findMouseTarget(point, buttons); }

    virtual void setBackgroundColour(CColour colour);
    virtual CColour getBackgroundColour() const { return backgroundColour; }
    /// The point of the background bitmap that lies at the container's top-left.
    virtual void setBackgroundOffset(CPoint offset) { backgroundOffset = offset; }
    virtual CPoint getBackgroundOffset() const { return backgroundOffset; }
    /// `rect` is in the children's coordinates.
    virtual void drawBackgroundRect(CDrawContext& context, const CRect& rect);
    virtual void setDrawOffscreen(bool state);

    /// Gives the focus to the next view after `view` that takes it, or to the first for null. False when there is none.
    virtual bool moveFocus(CView* view, bool reverse);

    virtual void invalidateDirtyViews();
    /// Invalidates a rectangle in the children's coordinates, as far as it lies inside the container.
    void invalidateChildRect(const CRect& rect) { invalidateRect(rect.movedBy(size.topLeft()).clippedTo(size)); }
    virtual void getChildVisibleRect(CRect& visible, const CRect& childRect) const;
    virtual bool isChildDirtyAndShown(const CView& child) const { return child.isShown() && child.needsRedraw(); }

    bool receiveNotification(CBaseObject*, const char* message) override { return message == kMsgCheckIfViewContainer; }
    void draw(CDrawContext& context) override { drawRect(context, size); }
    void drawRect(CDrawContext& context, const CRect& updateRect) override;
    bool needsRedraw() const override;
    MouseResult onMouseDown(CPoint point, int32_t buttons) override;
    MouseResult onMouseUp(CPoint point, int32_t buttons) override;
    MouseResult onMouseMoved(CPoint point, int32_t buttons) override;
    bool onWheelAxis(CPoint point, WheelAxis axis, float distance, int32_t buttons) override;
    bool onWheel(CPoint point, float distance, int32_t buttons) override;
    bool onDropData(CDragContainer& drag, CPoint point) override { return routeDrag(DragStep::kDrop, drag, point); }
    void onDragEntered(CDragContainer& drag, CPoint point) override { routeDrag(DragStep::kEnter, drag, point); }
    void onDragLeft(CDragContainer& drag, CPoint point) override { routeDrag(DragStep::kLeave, drag, point); }
    void onDragMoved(CDragContainer& drag, CPoint point) override { routeDrag(DragStep::kMove, drag, point); }
    /// Moves and resizes the children as their resize flags say.
    void setBounds(const CRect& rect, bool markForRedraw) override;
    bool onAttached(CViewContainer& newParent) override;
    bool onDetached(CViewContainer& oldParent) override;
    const ChildList<CView>* getChildren() const override { return &children; }
    bool isKindOf(std::string_view name) const override { return name == "CViewContainer" || CView::isKindOf(name); }
    Ref<CView> clone() const override { return makeRef<CViewContainer>(*this); }

protected:
    CPoint toChildren(CPoint point) const { return point - size.topLeft(); }
    /// Passes a press on, and remembers the child if it wants the rest of the gesture.
    MouseResult pressChild(CView& child, CPoint point, int32_t buttons);

    ChildList<CView> children;
    CView* mouseDownChild = nullptr;

private:
    CView* findMouseTarget(CPoint point, int32_t buttons) const;
    void drawContents(CDrawContext& context, const CRect& area);
    void layOutChildren(CPoint growth);
    bool routeDrag(DragStep step, CDragContainer& drag, CPoint point);

    CColour backgroundColour = kFrameKitColourConstants.black;
    CPoint backgroundOffset;
    bool drawsOffscreen = false;
    Ref<COffscreenContext> offscreen;
};

}  // namespace FrameKit::inline Vst3
