#pragma once

#include <memory>

#include "framework/graphics/JCanvas.h"
#include "framework/gui/JView.h"

/// The picture that a view keeps of itself from one draw pass to the next.
class JViewPicture {
public:
    /// Makes the picture cover `rect` of `target`. True when that took a new, blank canvas.
    bool prepare(const JCanvas& target, const JRect& rect);
    void release() { canvas.reset(); }

    /// The rest needs a prepared picture.
    JCanvas& getCanvas() const { return *canvas; }
    /// An update area of `target`, as one of this picture's canvas.
    JRect areaFrom(const JCanvas& target, const JRect& area) const;
    void copyTo(JCanvas& target) const;

private:
    std::unique_ptr<JOffscreenCanvas> canvas;
    JRect bounds;
};

/// A view that is put together out of sight and shown in one step, so that it never flickers. Every draw pass shows
/// all of it, though only the dirty children are drawn anew. [ui]
class JOffscreenView : public JView {
public:
    using JView::JView;

    void drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) override;
    void draw(JCanvas& canvas, uint32_t flags) override;

    /// The draw entries do this themselves; a new canvas makes the view dirty.
    void prepareOffscreen(const JCanvas& canvas, const JRect& bounds);
    void releaseOffscreen() { picture.release(); }

private:
    JViewPicture picture;
};
