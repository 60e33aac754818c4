// A pane or the whole editor goes away at the worst moment. The sanitizer is the judge of most of it.

#include "framework/gui/JMultiTextView.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/JMultiButton.h"
#include "framework/gui/controls/JPluginFontTextEditControl.h"
#include "framework/gui/controls/JTalvekAnimDial.h"
#include "tests/framework/editor/EditorBench.h"

namespace {

// The ways to lose panes, from taking out single controls to destroying the editor. Each test
// below runs once for each of them.
enum class Loss { kPanesRemoved, kClosed, kReopened, kDeleted };

/// A knob with its read-out, as the products have them, and a radio group.
struct Lifetime : EditorBench<ScriptedEditor<JOldHoverGuiEditor>>, testing::WithParamInterface<Loss> {
    static constexpr JPoint kOnKnob{20, 20};
    static constexpr JPoint kOnButton{105, 5};
    // Inside the 200 by 100 background, but clear of the knob, the read-out and the button.
    static constexpr JPoint kOnNothing{190, 90};

    Lifetime() {
        editor->build = [this] {
            JGuiEditor* owner = editor.get();
            editor->createBackground("back.png");
            auto* popups =
                editor->addViewToBackgroundHover(std::make_unique<JTalvekMultiTextView>(owner, JRect{0, 0, 200, 100}));
            readOut = editor->addControl(popups,
                                         std::make_unique<JPluginFontTextEditControl>(owner, JRect{0, 50, 40, 65}, 1));
            // The links dictate the order of creation: the read-out needs the popup view, and the
            // knob needs the read-out.
            readOut->setMultiTextView(popups);
            knob = editor->addControlToBackground(std::make_unique<JTalvekAnimDial>(owner, JRect{0, 0, 40, 40}, 1));
            knob->setLinkedTextEdit(readOut);
            group = editor->addControlToBackground(std::make_unique<JMultiButton>(owner, 2));
            group->addChild(1, std::make_unique<JAnimOnOffButton>(owner, JRect{100, 0, 120, 20}, 2));
        };
        editor->open({});
        user.moveTo(kOnKnob);
        tick();
    }

    // Afterwards the three control pointers are dead, except after a reopening, which assigns new
    // ones. An open text field has to be gone in each case, since it belongs to a pane that no
    // longer exists.
    void lose() {
        ++losses;
        switch (GetParam()) {
            case Loss::kPanesRemoved:
                // The list type is spelled out because the three pointers have different types,
                // from which none could be deduced.
                for (JControl* control : std::initializer_list<JControl*>{readOut, knob, group})
                    editor->removeControl(control, true);
                break;
            case Loss::kClosed: editor->close(); break;
            case Loss::kReopened:
                editor->close();
                editor->open({});
                break;
            case Loss::kDeleted: editor.reset(); break;
        }
        EXPECT_EQ(wrapper.openField, nullptr);
    }

    // Arm this only after any setup that sends an edit of its own, or the loss happens too early.
    void loseInsideTheNextEdit() {
        wrapper.onEdit = [this](int32_t, float) { lose(); };
    }

    // A double click on the knob opens the text field of the read-out linked to it.
    void openField() {
        for (int click = 0; click < 2; ++click) {
            editor->mouseDown(user.press(kOnKnob));
            editor->mouseUp(user.release());
        }
        tick();
        ASSERT_NE(wrapper.openField, nullptr);
    }

    /// Nothing is left of the gesture, and the input that follows finds nobody.
    void TearDown() override {
        // One loss exactly: none would mean that the edit was never reached, two that a gesture
        // went on sending edits after its control had gone.
        EXPECT_EQ(losses, 1);
        EXPECT_TRUE(user.isCursorVisible());
        // Only kDeleted leaves no editor behind.
        if (!editor) return;
        for (const JPane* pane :
             {editor->getModalPane(), editor->getTrackingPane(), editor->getHoveredPane(), editor->getFocusPane()}) {
            EXPECT_EQ(pane, nullptr);
        }
        EXPECT_FALSE(editor->isInputBlocked());

        // The gesture may have recorded edits before the loss, and only those from the input that
        // follows should count.
        wrapper.edits.clear();
        // After a reopening there is a new knob under the old position, so the pointer moves to an
        // empty spot to keep it from answering.
        EXPECT_FALSE(editor->mouseDrag(user.moveTo(kOnNothing)));
        EXPECT_FALSE(editor->keyDown(user.key(JKeyCode::kUp)));
        EXPECT_FALSE(editor->mouseWheel(user.wheel(1)));
        editor->mouseUp(user.release());
        storage.setValue(1, 0.0f);
        // The first tick may still draw the loss itself or the new value; the second must find
        // nothing left.
        tick();
        EXPECT_FALSE(tick());
        EXPECT_TRUE(wrapper.edits.empty());
    }

    JTalvekAnimDial* knob = nullptr;
    JPluginFontTextEditControl* readOut = nullptr;
    JMultiButton* group = nullptr;
    int losses = 0;
};

TEST_P(Lifetime, WhileHoveredAndFocused) {
    editor->mouseWheel(user.wheel(1));
    // The wheel turn gives the knob the focus, so both hover and focus point at it when it goes.
    ASSERT_EQ(editor->getFocusPane(), knob);
    lose();
}

TEST_P(Lifetime, BetweenTwoStepsOfADrag) {
    editor->mouseDown(user.press(kOnKnob));
    ASSERT_FALSE(user.isCursorVisible());
    lose();
}

TEST_P(Lifetime, WhileTyping) {
    openField();
    wrapper.openField->contents = "0.9";
    lose();
    // Text that was typed but not confirmed is dropped, not committed, when the field goes away.
    EXPECT_TRUE(wrapper.edits.empty());
}

TEST_P(Lifetime, InsideADrag) {
    editor->mouseDown(user.press(kOnKnob));
    loseInsideTheNextEdit();
    // Moving up by 10 changes the value, so the knob is lost in the middle of its own drag
    // handler. The false result tells the host that nobody holds the mouse any more.
    EXPECT_FALSE(editor->mouseDrag(user.moveBy({0, -10})));
}

TEST_P(Lifetime, InsideThePressOfACompoundControl) {
    loseInsideTheNextEdit();
    EXPECT_FALSE(editor->mouseDown(user.press(kOnButton)));
}

TEST_P(Lifetime, InsideAWheelTurn) {
    loseInsideTheNextEdit();
    editor->mouseWheel(user.wheel(1));
}

TEST_P(Lifetime, InsideAKeyPress) {
    // This turn brings the keys to the knob. It comes before the arming so that the loss waits for
    // the edit of the key press.
    editor->mouseWheel(user.wheel(1));
    loseInsideTheNextEdit();
    editor->keyDown(user.key(JKeyCode::kUp));
}

TEST_P(Lifetime, InsideACommitByReturn) {
    openField();
    loseInsideTheNextEdit();
    wrapper.openField->enter("0.9");
}

TEST_P(Lifetime, InsideACommitByAClickOnAnotherControl) {
    openField();
    wrapper.openField->contents = "0.9";
    loseInsideTheNextEdit();
    // The click first commits the open field, and that edit takes the controls away. The press
    // must stop there and not go on to the button it was aimed at.
    EXPECT_FALSE(editor->mouseDown(user.press(kOnButton)));
}

INSTANTIATE_TEST_SUITE_P(, Lifetime,
                         testing::Values(Loss::kPanesRemoved, Loss::kClosed, Loss::kReopened, Loss::kDeleted));

using Removal = EditorBench<ScriptedEditor<JGuiEditor>>;

TEST_F(Removal, APaneHandedBackIsNoLongerTheEditors) {
    editor->open({});
    editor->setSize(50, 50);
    JControl* control = editor->addControlToRoot(std::make_unique<JControl>(editor.get(), JRect{0, 0, 9, 9}, 1));
    tick();
    ASSERT_EQ(editor->getHoveredPane(), control);

    std::unique_ptr<JPane> handedBack = editor->removeView(control, false);
    EXPECT_EQ(handedBack.get(), control);
    // The control is still alive in handedBack, but the editor no longer knows it, so a second
    // removal finds nothing.
    EXPECT_EQ(editor->removePane(control, true), nullptr);
    // From here on the pointer dangles. The new value and the tick would touch it if the editor
    // still had it listed or hovered.
    handedBack.reset();
    storage.setValue(1, 1.0f);
    tick();
    EXPECT_EQ(editor->getHoveredPane(), nullptr);
}

TEST_F(Removal, TheChildrenOfARemovedViewDoNotKeepTheEditorDrawing) {
    editor->open({});
    JView* view = editor->addViewToRoot(std::make_unique<JView>(editor.get(), JRect{0, 0, 9, 9}));
    editor->addPane(view, std::make_unique<JPane>(editor.get()));
    editor->removeView(view, true);
    // One drawing fills the place of the removed view. The child was never drawn, and if its
    // pending request still counted, the next tick would draw as well.
    EXPECT_TRUE(tick());
    EXPECT_FALSE(tick());
}

}  // namespace
