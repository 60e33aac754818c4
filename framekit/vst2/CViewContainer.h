#pragma once

#include "framekit/common/Colour.h"
#include "framekit/vst2/CView.h"

namespace FrameKit::inline Vst2 {

class COffscreenContext;

/// A view made of views, whose coordinates start at its top-left. The last one added lies in front. [ui]
///
/// Adding a view hands the caller's reference to the container; removing it without `release` hands it back.
class CViewContainer : public CView {
public:
    enum class UpdateMode : int32_t { kWholeContainer = 0, kOnlyDirtyViews = 1 };

    explicit CViewContainer(const CRect& size);
    ~CViewContainer() override;

    /// Both refuse null and a view that has a container, and then leave the reference with the caller.
    virtual bool addView(CView* view);
    virtual bool addViewWithArea(CView* view, const CRect& area, bool enabled);
    virtual bool removeView(CView* view, bool release);
    virtual void removeAllViews(bool release);
    virtual bool isChild(const CView* view) const { return children.contains(view); }
    virtual int32_t getViewCount() const { return children.count(); }
    virtual CView* getViewAtIndex(int32_t index) const { return children.at(index); }

    /// The frontmost child at `point`; with `deep`, the view inside it when that is a container.
    virtual CView* findViewAt(CPoint point, bool deep) const;
    /// The child under the pointer.
    virtual CView* getCurrentView();
    /// Gives the focus to the next view after `view` that wants it, or to the first for null. False when there is none.
    virtual bool advanceNextFocusView(CView* view, bool reverse);

    virtual void setBackgroundColour(CColour colour);
    virtual CColour getBackgroundColour() const { return backgroundColour; }
    /// The point of the background bitmap that lies at the container's top-left.
    virtual void setBackgroundOffset(CPoint offset) { backgroundOffset = offset; }
    virtual CPoint getBackgroundOffset() const { return backgroundOffset; }
    /// `rect` is in the children's coordinates.
    virtual void drawBackgroundRect(CDrawContext& context, const CRect& rect);
    virtual void setMode(UpdateMode newMode) { mode = newMode; }
    virtual UpdateMode getMode() const { return mode; }
    /// On at first. A transparent container draws directly all the same, to let what lies behind it show.
    virtual void setDrawOffscreen(bool state);

    void draw(CDrawContext& context) override { drawRect(context, size); }
    void drawRect(CDrawContext& context, const CRect& updateRect) override;
    bool isDirty() const override;
    void update(CDrawContext* context) override;
    void onMouse(CDrawContext* context, CPoint point, int32_t buttons) override;
    bool onWheelAxis(CDrawContext* context, CPoint point, WheelAxis axis, float distance) override;
    bool onWheel(CDrawContext* context, CPoint point, float distance) override;
    bool onDrop(CDrawContext* context, CDragContainer& drag, CPoint point) override;
    void onDragEnter(CDrawContext* context, CDragContainer& drag, CPoint point) override;
    void onDragLeave(CDrawContext* context, CDragContainer& drag, CPoint point) override;
    void onDragMove(CDrawContext* context, CDragContainer& drag, CPoint point) override;
    void setBounds(const CRect& rect) override;
    const ChildList<CView>* getChildren() const override { return &children; }
    bool notify(CView*, const char* message) override { return message == kMsgCheckIfViewContainer; }
    bool isKindOf(std::string_view name) const override { return name == "CViewContainer" || CView::isKindOf(name); }

protected:
    CPoint toChildren(CPoint point) const { return point - size.topLeft(); }
    /// Whatever its children are.
    bool isItselfDirty() const { return CView::isDirty(); }
    /// The children that get a press and the wheel.
    virtual CView* findMouseTarget(CPoint point, int32_t buttons) const;
    virtual CView* findWheelTarget(CPoint point) const { return findViewAt(point, false); }
    void updateChild(CView& child, CDrawContext* context);

    ChildList<CView> children;

private:
    void detach(CView& child);
    void drawContents(CDrawContext& context, const CRect& area);
    bool routeDrag(DragStep step, CDrawContext* context, CDragContainer& drag, CPoint point);

    CColour backgroundColour = kFrameKitColourConstants.black;
    CPoint backgroundOffset;
    UpdateMode mode = UpdateMode::kOnlyDirtyViews;
    bool drawsOffscreen = true;
    Ref<COffscreenContext> offscreen;
};

}  // namespace FrameKit::inline Vst2
