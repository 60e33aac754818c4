/*
 * Checks what views that compose their children offscreen redraw, and that the window gets the
 * result in a single copy. The recording canvas logs the calls to the window and to the canvases
 * made from it in one list, where surface 0 is the window. The probe panes draw their names, so
 * the texts in that list tell which panes were drawn and in what order.
 */
#include <gtest/gtest.h>

#include "framework/gui/JHoverView.h"
#include "framework/gui/JOffscreenView.h"
#include "tests/framework/gui/DrawnTexts.h"
#include "tests/framework/gui/ProbePane.h"
#include "tests/support/gui/ScriptedEvent.h"

namespace {

constexpr JRect kBounds{100, 50, 200, 100};

struct ComposedView : testing::Test {
    /// One pass, in which the window must get the whole view, in one copy, and nothing else.
    ProbeLog drawn(JView& view, const JRect& area = {}) {
        // A tiny clip left over from earlier drawing, which the view must replace with its own
        // rectangle.
        window.setClipRect({0, 0, 1, 1});
        view.drawIfNeeded(window, 0, area);
        const DrawCall& last = window.calls().back();
        for (const DrawCall& call : window.calls()) EXPECT_EQ(call.surface == 0, &call == &last);
        EXPECT_EQ(last.to, view.getRect());
        EXPECT_EQ(last.clip, view.getRect());
        // The source starts at the origin, as the offscreen canvas holds the view in its own
        // coordinates.
        EXPECT_EQ(last.from, view.getRect().movedTo({}));
        return takeDrawnTexts(window);
    }

    RecordingCanvas window;
    ProbeLog log;
    ProbePane knob{nullptr, {5, 5, 15, 15}, "knob", log};
    ProbePane meter{nullptr, {20, 5, 30, 15}, "meter", log};
    ProbePane label{nullptr, {40, 5, 50, 15}, "label", log};
};

TEST_F(ComposedView, AnOffscreenViewDrawsAnewOnlyWhatNeedsIt) {
    JOffscreenView view(nullptr, kBounds);
    view.addChild(&knob);
    view.addChild(&meter);
    EXPECT_EQ(drawn(view), (ProbeLog{"knob", "meter"}));
    EXPECT_EQ(drawn(view), ProbeLog{});
    meter.setDirty(true);
    EXPECT_EQ(drawn(view), ProbeLog{"meter"});
    // The area ends exactly where the view begins, at (100, 50), so the two do not overlap.
    EXPECT_EQ(drawn(view, {0, 0, 100, 50}), ProbeLog{});
    // Overlaps only the view's last pixel, where no child lies, yet all children are drawn again.
    EXPECT_EQ(drawn(view, {199, 99, 300, 300}), (ProbeLog{"knob", "meter"}));

    view.setRect({0, 0, 300, 300});
    // Clears what the resize marked, so that only the new canvas can be the reason for drawing.
    view.setDirty(false);
    EXPECT_EQ(drawn(view), (ProbeLog{"knob", "meter"})) << "a new canvas starts blank";

    view.hide();
    view.draw(window, 0);
    EXPECT_TRUE(window.calls().empty());
}

TEST_F(ComposedView, TheHoverLayerIsDrawnOverAFreshCopyOfTheNormalOne) {
    JHoverView view(nullptr, kBounds);
    view.getNormalLayer()->addChild(&knob);
    view.getNormalLayer()->addChild(&meter);
    view.getHoverLayer()->addChild(&label);
    EXPECT_EQ(drawn(view), (ProbeLog{"knob", "meter", "label"}));
    meter.setDirty(true);
    // The clean label is drawn again too, because the fresh copy of the normal layer has wiped it
    // out.
    EXPECT_EQ(drawn(view), (ProbeLog{"meter", "label"}));
    view.setDirty(true);
    EXPECT_EQ(drawn(view), (ProbeLog{"knob", "meter", "label"}));

    // With nothing dirty, the pass still rebuilds the hover layer: erase, copy the normal layer,
    // draw the label, copy to the window.
    view.drawIfNeeded(window, 0, {});
    using enum DrawCall::Kind;
    std::vector<DrawCall::Kind> kinds;
    for (const DrawCall& call : window.calls()) kinds.push_back(call.kind);
    ASSERT_EQ(kinds, (std::vector{kErase, kCanvas, kText, kCanvas}));
    EXPECT_EQ(window.calls()[2].to, label.getRect());

    ScriptedEvent user;
    EXPECT_EQ(view.hitTest(user.moveTo(kBounds.topLeft() + label.getPosition())), &label)
        << "it is hit where it is drawn";
}

}  // namespace
