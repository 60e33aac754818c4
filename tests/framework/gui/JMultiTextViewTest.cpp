/*
 * Plays short scripts of mouse ticks to text views that show the text of the control being pressed
 * or hovered. Each tick advances a fake clock, sets the pressed and hovered knobs on the fake
 * editor, sends the view a mouse move and checks which text is visible. Knobs and texts belong
 * together by equal tags, so the view is never told of a knob directly.
 */
#include <array>
#include <span>

#include <gtest/gtest.h>

#include "framework/gui/JMultiTextView.h"
#include "tests/support/gui/FakePaneHost.h"
#include "tests/support/gui/ScriptedEvent.h"

namespace {

constexpr int32_t kNone = kNoTag;
// Both the tag of the knob that has no text and the number of texts, as the tags before it are 0
// and 1.
constexpr int32_t kWithoutText = 2;

struct Tick {
    uint32_t after;  ///< milliseconds
    int32_t pressed;
    int32_t hovered;
    int32_t shown;
};

/// Three knobs, tagged 0 to 2, of which the first two have a text in the view.
template <typename View>
struct Panel {
    Panel() {
        for (int32_t tag = 0; tag <= kWithoutText; ++tag) knobs[tag].setTag(tag);
        for (int32_t tag = 0; tag < kWithoutText; ++tag) {
            texts[tag].setTag(tag);
            view.addChild(&texts[tag]);
        }
    }

    void play(std::initializer_list<Tick> ticks) {
        for (const Tick& tick : ticks) {
            SCOPED_TRACE(testing::Message() << "tick " << &tick - ticks.begin());
            editor.tracking = tick.pressed == kNone ? nullptr : &knobs[tick.pressed];
            editor.hovered = tick.hovered == kNone ? nullptr : &knobs[tick.hovered];
            view.mouseMove(user.wait(tick.after));
            // Checks every text, so a tick also fails if a second one stays visible; kNone demands
            // that both are hidden.
            for (const JPane& text : texts) EXPECT_EQ(text.isVisible(), text.getTag() == tick.shown);
        }
    }

    FakePaneHost editor;
    ScriptedEvent user;
    View view{&editor, {0, 0, 100, 100}};
    std::array<JPane, 3> knobs{JPane(&editor), JPane(&editor), JPane(&editor)};
    std::array<JPane, 2> texts{JPane(&editor), JPane(&editor)};
};

TEST(MultiTextView, FollowsPressAndHoverAndLingersAfterARelease) {
    // The last start has the clock wrap while the text lingers.
    for (const uint32_t start : {0u, 100'000u, 0xFFFFFF00u}) {
        Panel<JMultiTextView> panel;
        panel.user.desktop.time = start;
        EXPECT_FALSE(panel.texts[0].isMouseEnabled());
        // Knob 0's text outlasts its release by 500 ms, counted from the first tick without a
        // press: at 500 it still hides the hovered knob 1's text, at 501 it gives way. The knob
        // without a text does not linger.
        panel.play({
            {20, kNone, 1, 1},
            {20, kNone, kWithoutText, kNone},
            {20, 0, kNone, 0},
            {20, kNone, 1, 0},
            {500, kNone, 1, 0},
            {1, kNone, 1, 1},
            {20, kWithoutText, kNone, kNone},
            {20, kNone, 0, 0},
            {20, kNone, kNone, kNone},
        });
    }
}

TEST(MultiTextView, ATypedValueStaysForTwoSecondsOrUntilAnotherControlIsHovered) {
    Panel<JTalvekMultiTextView> panel;
    panel.play({{20, 0, kNone, 0}, {20, kNone, 1, 0}, {20, kNone, 1, 1}});

    panel.view.showEditedControl(&panel.texts[0]);
    // Pressing or hovering the edited control itself neither ends the stay nor prolongs it: 2901
    // ms after the call the text is gone.
    panel.play({{900, kNone, kNone, 0}, {1000, 0, kNone, 0}, {1000, kNone, 0, 0}, {1, kNone, kNone, kNone}});

    panel.view.showEditedControl(&panel.texts[0]);
    // Hovering another control ends the stay for good: the edited text does not return once the
    // hover is over.
    panel.play({{20, kNone, kNone, 0}, {20, kNone, 1, 1}, {20, kNone, kNone, kNone}});

    panel.view.showEditedControl(&panel.texts[0]);
    panel.play({{20, kNone, kNone, 0}, {20, 1, kNone, 1}});
}

TEST(MultiTextView, ATickThatChangesNothingLeavesItClean) {
    Panel<JTalvekMultiTextView> panel;
    panel.view.showEditedControl(&panel.texts[1]);
    panel.play({{20, kNone, kNone, 1}});
    EXPECT_TRUE(panel.view.needsRedraw());
    panel.view.setDirty(false);
    panel.texts[1].setDirty(false);
    // In the second tick the typed value's time has run out, but the hover now asks for the same
    // text, so nothing may be redrawn.
    panel.play({{20, kNone, kNone, 1}, {5000, kNone, 1, 1}});
    EXPECT_FALSE(panel.texts[1].needsRedraw());
}

}  // namespace
