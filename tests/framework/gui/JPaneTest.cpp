/*
 * Tests panes and views as a tree: coordinates, hit testing, double clicks, flags inherited from
 * ancestors, redrawing, lifetime and collections. Scripted events and a recording canvas stand in
 * for the window, and a fake host for the editor. The probe panes log the input hooks that reach
 * them and draw their names, so a test compares lists of strings to see who was called or drawn.
 * Reading the log or the drawn texts usually empties them, which keeps consecutive steps apart.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "framework/gui/JPane.h"
#include "framework/gui/JView.h"
#include "tests/framework/gui/DrawnTexts.h"
#include "tests/framework/gui/ProbePane.h"
#include "tests/support/gui/FakeBitmap.h"
#include "tests/support/gui/FakePaneHost.h"
#include "tests/support/gui/ScriptedEvent.h"

namespace {

/// Two overlapping panes, two views deep: their parent's corner is at (110, 220) in the root.
struct PaneTree : testing::Test {
    // In the parent's coordinates this is (2, 3), which only the lower pane covers; kOnBoth is
    // (15, 15), where the two overlap.
    static constexpr JPoint kOnLower{112, 223};
    static constexpr JPoint kOnBoth{125, 235};

    PaneTree() {
        root.addChild(&view);
        view.addChild(&lower);
        view.addChild(&upper);
    }

    ProbeLog drawn(const JRect& area = {}) {
        root.drawIfNeeded(canvas, 0, area);
        return takeDrawnTexts(canvas);
    }

    FakePaneHost editor;
    ScriptedEvent user;
    RecordingCanvas canvas;
    ProbeLog log;
    JView root{&editor, {100, 200, 400, 500}};
    JView view{&editor, {10, 20, 60, 70}};
    ProbePane lower{&editor, {0, 0, 20, 20}, "lower", log};
    ProbePane upper{&editor, {10, 10, 90, 30}, "upper", log};
};

TEST_F(PaneTree, HooksWorkInTheParentsCoordinates) {
    EXPECT_TRUE(upper.mouseDown(user.press(kOnBoth)));
    // Relative to the parent, not to the pane, whose own corner is at (10, 10).
    EXPECT_EQ(upper.point, (JPoint{15, 15}));
    EXPECT_EQ(upper.cursor, (JPoint{15, 15}));
    EXPECT_EQ(user.event.getOrigin(), JPoint{});

    // The draw rectangle is relative to the pane: 110 + 10 + 1 = 121 and 220 + 10 + 2 = 232 in the
    // window.
    upper.setDrawRect({1, 2, 5, 6});
    view.removeChild(&lower);
    root.draw(canvas, 0);
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].to, (JRect{121, 232, 125, 236}));
    EXPECT_EQ(canvas.calls()[0].clip, canvas.calls()[0].to);
    // The origin is moved for each level while drawing and must be back where it was afterwards.
    EXPECT_EQ(canvas.getOrigin(), JPoint{});
}

TEST_F(PaneTree, AClickFindsTheTopmostPaneThatTakesIt) {
    const auto paneAt = [&](JPoint point) { return root.hitTest(user.moveTo(point)); };
    EXPECT_EQ(paneAt(kOnBoth), &upper);
    EXPECT_EQ(paneAt(kOnLower), &lower);
    EXPECT_EQ(paneAt({115, 240}), nullptr) << "the bottom edge is outside, and a view is never the answer";
    EXPECT_EQ(paneAt({170, 235}), nullptr) << "the part of a child that sticks out of its view";

    // The hit rectangle is relative to the pane's corner too. It now covers {0, 0, 10, 10} in the
    // parent, away from where the pane is drawn.
    upper.setHitRect({-10, -10, 0, 0});
    EXPECT_EQ(paneAt(kOnLower), &upper);
    EXPECT_EQ(paneAt(kOnBoth), &lower);
    // A pane that takes no mouse input is passed over, and the search goes on below it.
    upper.setMouseEnabled(false);
    EXPECT_EQ(paneAt(kOnLower), &lower);
}

TEST_F(PaneTree, ADoubleClickIsTheSecondQuickPressOnOneSpot) {
    constexpr uint32_t kLimit = Desktop::kDoubleClickTime;
    // A gap of exactly the limit still counts, one millisecond more does not. A double click uses
    // up both presses, so a quick third one starts anew.
    const struct {
        uint32_t time;
        JPoint point;
        bool isDouble;
    } kPresses[] = {
        {1, {}, false},
        {1 + kLimit, {}, true},
        {2 + kLimit, {}, false},
        {3 + kLimit, {1, 0}, false},
        {4 + 2 * kLimit, {1, 0}, false},
        {0xFFFFFFF0, {1, 0}, false},
        {0xFFFFFFF8, {1, 0}, true},  // The limit lies beyond the clock's wrap.
        {0xFFFFFFFF, {1, 0}, false},
        {9, {1, 0}, true},
    };
    for (const auto& [time, point, isDouble] : kPresses) {
        user.desktop.time = time;
        lower.mouseDown(user.press(point));
        EXPECT_EQ(lower.doubleClick, isDouble) << "press at " << time;
        lower.mouseUp(user.release());
        // The release reports the same flag as the press it belongs to.
        EXPECT_EQ(lower.doubleClick, isDouble) << "release at " << time;
    }
}

TEST_F(PaneTree, AnAncestorsFlagsShutOutAllButTheEndsOfGestures) {
    // No mouseUp is sent below. Where the flags shut out the drag, the pane hears an "up" instead,
    // so a gesture it has begun still ends.
    const struct {
        std::function<void(bool)> set;
        ProbeLog heard;
    } kCases[] = {
        {[&](bool on) { on ? root.show() : root.hide(); }, {"lower up", "lower leave", "lower key up"}},
        {[&](bool on) { root.setMouseEnabledIfTag(kAnyTag, on); },
         {"lower up", "lower leave", "lower wheel", "lower key", "lower repeat", "lower key up"}},
        {[&](bool on) { root.setWheelEnabledIfTag(kNoTag, on), root.setKeysEnabledIfTag(kAnyTag, on); },
         {"lower enter", "lower down", "lower drag", "lower leave", "lower key up"}},
    };
    for (const auto& [set, heard] : kCases) {
        set(false);
        lower.mouseEnter(user.moveTo(kOnLower));
        lower.mouseDown(user.press(kOnLower));
        lower.mouseDrag(user.now());
        lower.mouseLeave(user.now());
        lower.mouseWheel(user.wheel(1));
        lower.keyDown(user.key(JKeyCode::kUp));
        lower.keyRepeat(user.key(JKeyCode::kUp));
        lower.keyUp(user.key(JKeyCode::kUp));
        // Takes the log and leaves it empty for the next case.
        EXPECT_EQ(std::exchange(log, {}), heard);
        set(true);
    }
}

TEST_F(PaneTree, APressThatGoesModalSkipsTheMouseHook) {
    // The pane accepts the modal start, so the press is handled without "lower down" ever being
    // logged.
    lower.goesModal = true;
    EXPECT_TRUE(lower.mouseDown(user.press(kOnLower)));
    EXPECT_EQ(editor.getModalPane(), &lower);
    lower.endModal(true);
    EXPECT_EQ(editor.getModalPane(), nullptr);
    EXPECT_EQ(log, ProbeLog{"lower commit"});
}

TEST_F(PaneTree, OnlyWhatHasChangedIsDrawnAgain) {
    EXPECT_EQ(drawn(), (ProbeLog{"lower", "upper"}));
    // Four calls that change nothing: the same rectangle, already visible, already enabled, and a
    // tag that no pane here has.
    lower.setRect(lower.getRect());
    lower.show();
    lower.setEnabled(true);
    lower.setDirtyIfTag(7, true);
    EXPECT_EQ(drawn(), ProbeLog{});

    lower.moveTo({1, 1});
    EXPECT_EQ(lower.getRect(), (JRect{1, 1, 21, 21}));
    // Only the moved pane is drawn, not the one that overlaps it.
    EXPECT_EQ(drawn(), ProbeLog{"lower"});

    view.setEnabled(false);
    // Disabling a view changes the look of its children, so they need drawing although their own
    // flags were not touched.
    EXPECT_TRUE(upper.needsRedraw());
    EXPECT_EQ(drawn(), (ProbeLog{"grey lower", "grey upper"}));

    upper.setDirty(true);
    upper.hide();
    // Being hidden outweighs the dirty flag set just before.
    EXPECT_FALSE(upper.needsRedraw());
    EXPECT_EQ(editor.paintRequests, 1);
    upper.show();
    EXPECT_EQ(drawn(), ProbeLog{"grey upper"});
}

TEST_F(PaneTree, AnUpdateAreaHasWhatItOverlapsDrawn) {
    drawn();
    // The root's right edge, 400, is exclusive: an area that starts there misses it, while one
    // from 399 overlaps its last column.
    EXPECT_EQ(drawn({400, 200, 410, 500}), ProbeLog{});
    EXPECT_EQ(drawn({399, 200, 410, 500}), (ProbeLog{"lower", "upper"}));

    // The upper pane sticks out of its view, which the area misses.
    root.drawChildIfNeeded(view, canvas, 0, {190, 230, 195, 235});
    EXPECT_EQ(takeDrawnTexts(canvas), ProbeLog{"upper"});
}

TEST_F(PaneTree, AViewGrowsButNeverShrinks) {
    view.growToFitChildren();
    // The upper pane reaches x = 90 in the view, so the right edge grows to 10 + 90 = 100. The
    // children need only 30 in height, but the bottom stays at 70.
    EXPECT_EQ(view.getRect(), (JRect{10, 20, 100, 70}));
}

TEST_F(PaneTree, ParentAndChildMayGoInEitherOrder) {
    // Refused without effect: a null child, a child already present, and removal by a view that is
    // not the direct parent.
    EXPECT_FALSE(view.addChild(nullptr));
    EXPECT_FALSE(view.addChild(&lower));
    EXPECT_FALSE(root.removeChild(&lower));

    auto brief = std::make_unique<JView>(nullptr, JRect{});
    const JPaneRef<JView> reference = brief.get();
    root.addChild(brief.get());
    // Adding a pane to another view takes it out of its former one.
    brief->addChild(&lower);
    EXPECT_FALSE(view.containsChild(&lower));
    EXPECT_EQ(reference.get(), brief.get());

    // The dying view leaves its parent, lets go of its child without deleting it, and clears the
    // references to itself.
    brief.reset();
    EXPECT_EQ(root.getChildCount(), 1);
    EXPECT_EQ(lower.getParent(), nullptr);
    EXPECT_FALSE(reference);
}

TEST_F(PaneTree, APaneThatHasLeftItsEditorNoLongerReachesIt) {
    editor.focus = &lower;
    // From here on the pane must work without the editor, which no longer lists it as focused and
    // hears nothing of the calls below.
    lower.leaveEditor();
    lower.goesModal = true;
    lower.mouseDown(user.press(kOnLower));
    lower.runHostIdle();
    lower.setTooltipText("tip");
    EXPECT_EQ(editor.getFocusPane(), nullptr);
    EXPECT_EQ(editor.getModalPane(), nullptr);
    EXPECT_EQ(editor.hostIdles, 0);
}

TEST_F(PaneTree, ACollectionFindsByTagAndDeletesOnlyWhenAsked) {
    JTemplatePaneCollection<JPane> panes;
    auto* owned = new JPane(nullptr);
    // Becomes null when the pane is deleted, which is how the test sees the deletion.
    const JPaneRef<> watched = owned;
    for (JPane* pane : std::initializer_list<JPane*>{&lower, &upper, owned}) EXPECT_TRUE(panes.add(pane));
    EXPECT_FALSE(panes.add(&lower));
    EXPECT_FALSE(panes.add(nullptr));
    lower.setTag(4);
    owned->setTag(4);

    // The second argument counts among the panes with that tag, so index 1 skips the untagged
    // upper pane between them.
    EXPECT_EQ(panes.findByTag(4, 0), &lower);
    EXPECT_EQ(panes.findByTag(4, 1), owned);
    for (const int32_t outside : {-1, 3}) EXPECT_EQ(panes.findByTag(4, outside), nullptr);
    EXPECT_EQ(panes.indexOf(&upper), 1u);
    EXPECT_EQ(panes.indexOf(nullptr), 0xFFFFFFFF);

    // A pane that is not in the collection must not be deleted even when asked; this one is a
    // member of the fixture.
    EXPECT_FALSE(panes.remove(&view, true));
    EXPECT_TRUE(panes.remove(&lower, false));
    EXPECT_TRUE(panes.remove(owned, true));
    EXPECT_FALSE(watched);
    EXPECT_EQ(panes.getAt(0), &upper);
}

// The lookup by name in a collection is exact, letter case included.
TEST(BitmapCollection, NamesMustMatchInCaseToo) {
    FakeBitmap knob("knob.png");
    JTemplateBitmapCollection<JBitmap> bitmaps;
    bitmaps.add(&knob);
    EXPECT_EQ(bitmaps.findByName("knob.png"), &knob);
    EXPECT_EQ(bitmaps.findByName("Knob.png"), nullptr);
}

}  // namespace
