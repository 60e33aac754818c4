#pragma once

#include "framework/gui/JOffscreenView.h"
#include "framework/gui/JView.h"

/// An offscreen view of two layers. The picture of the normal layer is kept; the hover layer is drawn whole over a
/// copy of it at every pass, so its panes can appear, move and vanish without the normal layer being drawn again. [ui]
class JHoverView : public JView {
public:
    JHoverView(JPaneHost* owner, const JRect& bounds);

    /// Both always cover the view.
    JView* getNormalLayer() { return &normalLayer; }
    JView* getHoverLayer() { return &hoverLayer; }

    void setRect(const JRect& newRect) override;
    void leaveEditor() override;
    void drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) override;
    void draw(JCanvas& canvas, uint32_t flags) override;

    /// The draw entries do this themselves; new canvases make the view dirty.
    void prepareOffscreens(const JCanvas& canvas, const JRect& bounds);
    void releaseOffscreens();

private:
    JView normalLayer;
    JView hoverLayer;
    JViewPicture normalPicture;
    JViewPicture hoverPicture;
};
