/*
 * Plays the host for a JGuiEditor: opens it, sends mouse, key and message calls, and checks what
 * reaches its panes, the edit list and the recorded window. The fixture gives the editor a build
 * callback, opens it and parks the pointer on an empty spot, so a test starts with nothing waiting
 * to be drawn. Editor hooks and probe panes write to one shared log, which shows the order of
 * events across both. New storage values, levels and hover changes are picked up by tick(), whose
 * result tells whether there was something to draw.
 */
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "framework/editor/JGuiEditor.h"
#include "framework/gui/controls/JDial.h"
#include "tests/framework/editor/EditorBench.h"
#include "tests/framework/gui/DrawnTexts.h"
#include "tests/framework/gui/ProbePane.h"

namespace {

struct LoggingEditor : ScriptedEditor<JGuiEditor> {
    using ScriptedEditor::ScriptedEditor;

    bool onUnhandledWheel(const JWheelInput&) override { return note("unhandled wheel"); }
    bool onUnhandledKeyDown(const JKeyInput&) override { return note("unhandled key"); }
    void onSampleRate(double rate) override { note("rate " + std::to_string(std::lround(rate))); }
    void onBlockSize(int32_t samples) override { note("block " + std::to_string(samples)); }
    void onBypassChanged(bool bypassed) override { note(bypassed ? "bypassed" : "engaged"); }
    void onInputLatency(int32_t samples) override { note("latency " + std::to_string(samples)); }
    void onProcessingStarted() override { note("started"); }
    void onProcessingStopped() override { note("stopped"); }

    // The false result lets the two wheel and key hooks log and report "not handled" in one
    // expression; the void hooks drop it.
    bool note(std::string text) {
        log.push_back(std::move(text));
        return false;
    }

    ProbeLog log;
};

/// Two probes side by side; below them two dials on parameter 1, one on parameter 2, and a meter on channel 1.
struct GuiEditor : EditorBench<LoggingEditor> {
    static constexpr JPoint kOnA{5, 5};
    static constexpr JPoint kOnB{25, 5};
    static constexpr JPoint kOnNothing{45, 5};

    GuiEditor() {
        // The callback must be set before open(), which runs it to create the panes. After a close
        // the old pointers are dead, and they are valid again only once the next opening has
        // assigned them.
        editor->build = [this] {
            // Cells are 20 pixels square, so the meter in column 3, row 1 covers {60, 20, 80, 40},
            // and the four columns and two rows span 80 by 40.
            const auto cell = [](int32_t column, int32_t row) {
                return JRect::fromSize({20 * column, 20 * row}, 20, 20);
            };
            a = editor->addViewToRoot(std::make_unique<ProbePane>(editor.get(), cell(0, 0), "a", editor->log));
            b = editor->addViewToRoot(std::make_unique<ProbePane>(editor.get(), cell(1, 0), "b", editor->log));
            dial = editor->addControlToRoot(std::make_unique<JDial>(editor.get(), cell(0, 1), 1));
            twin = editor->addControlToRoot(std::make_unique<JDial>(editor.get(), cell(1, 1), 1));
            other = editor->addControlToRoot(std::make_unique<JDial>(editor.get(), cell(2, 1), 2));
            meter = editor->addMeterControlToRoot(std::make_unique<JControl>(editor.get(), cell(3, 1), 1));
        };
        editor->open({});
        // Taken before the first tick, so it holds only what open() itself reported.
        atOpening = heard();
        // Column 2 of the top row is empty. The tick settles the hover state and does the first
        // drawing, and clearing the window then keeps that drawing out of the test's own checks.
        user.moveTo(kOnNothing);
        tick();
        window.clear();
    }

    /// While the log that the probes write to is still there.
    void TearDown() override { editor->close(); }

    // Emptying the log with each reading means a test sees only what happened since the previous
    // call.
    ProbeLog heard() { return std::exchange(editor->log, {}); }

    // The probe turns modal in answer to a complete click, so the flag has to be set before the
    // press. The events of that click are thrown away.
    void makeModal(ProbePane& pane) {
        pane.goesModal = true;
        editor->mouseDown(user.press(pane.getPosition()));
        editor->mouseUp(user.release());
        heard();
    }

    ProbePane* a = nullptr;
    ProbePane* b = nullptr;
    JDial* dial = nullptr;
    JDial* twin = nullptr;
    JDial* other = nullptr;
    JControl* meter = nullptr;
    ProbeLog atOpening;
};

TEST_F(GuiEditor, OpensToTheSizeOfItsPanesWithTheEffectsValuesAndSettings) {
    EXPECT_EQ(atOpening, (ProbeLog{"rate 96000", "block 1024", "engaged", "latency 0"}));
    EXPECT_EQ(other->getValue(), kInitialValues[2]);

    editor->close();
    editor->open({7, 9});
    JPoint size;
    editor->getSize(size.x, size.y);
    EXPECT_EQ(size, (JPoint{80, 40}));
    // With the editor at {7, 9}, {86, 48} is {79, 39} inside it, the last pixel of the meter's
    // cell. Twenty pixels to the left, {59, 39} is the last pixel of the third dial.
    EXPECT_EQ(editor->findPaneAt(user.moveTo({86, 48})), nullptr) << "a meter takes no clicks";
    EXPECT_EQ(editor->findPaneAt(user.moveTo({66, 48})), other);

    editor->setSize(300, 200);
    // Resizing keeps the corner where it was opened: 7 + 300 = 307 and 9 + 200 = 209. The window
    // gets the bare size, without that offset.
    EXPECT_EQ(editor->getRootView()->getRect(), (JRect{7, 9, 307, 209}));
    EXPECT_EQ(wrapper.windowSize, (JPoint{300, 200}));
}

TEST_F(GuiEditor, AnswersOnlyTheQueryForItself) {
    void* answer = nullptr;
    EXPECT_FALSE(editor->queryObject(4999, &answer));
    EXPECT_FALSE(editor->queryObject(5000, nullptr));
    EXPECT_TRUE(editor->queryObject(5000, &answer));
    // The cast back from void* is valid only if the editor stored exactly a JGuiEditor pointer,
    // not one to some other base or derived type.
    EXPECT_EQ(static_cast<JGuiEditor*>(answer), editor.get());
}

TEST_F(GuiEditor, LoadsEachBitmapOncePerOpening) {
    EXPECT_EQ(editor->getBitmap("back.png"), editor->getBitmap("back.png"));
    editor->close();
    editor->open({});
    editor->getBitmap("back.png");
    // Three calls after the two openings give two loads: the repeated call is served from what is
    // already loaded, and closing drops it.
    EXPECT_EQ(wrapper.bitmapsLoaded.size(), 2u);
}

TEST_F(GuiEditor, IsHarmlessWhileClosedOrWithoutAnEffect) {
    editor->close();
    // The first round runs on a closed editor, the second on an open one whose host gives no
    // effect information. Both get a full gesture on the first dial, and the tick must report
    // drawing only in the open round.
    for (const bool open : {false, true}) {
        wrapper.onEffectInfo = nullptr;
        if (open) editor->open({});
        editor->setPosition({});
        editor->mouseDown(user.press({5, 25}));
        editor->mouseDrag(user.moveBy({0, -10}));
        editor->mouseUp(user.release());
        editor->onParameterResync(1);
        editor->focusLost();
        EXPECT_EQ(tick(), open);
    }
    EXPECT_TRUE(wrapper.edits.empty());
}

TEST_F(GuiEditor, DrawsOnlyAfterSomethingHasChanged) {
    EXPECT_FALSE(tick());
    storage.setValue(1, 0.9f);
    // Only the dials on parameter 1 are redrawn, so no probe text shows up. A value that comes
    // from the storage must not be sent back as an edit either, or host and editor would echo each
    // other.
    EXPECT_TRUE(tick());
    EXPECT_EQ(twin->getValue(), 0.9f);
    EXPECT_EQ(takeDrawnTexts(window), ProbeLog{});
    EXPECT_TRUE(wrapper.edits.empty());
    EXPECT_FALSE(tick());

    editor->hideControlsWithTag(1);
    // Hiding needs one drawing to clear the place of the controls. After that a new value for them
    // gives no reason to draw.
    EXPECT_TRUE(tick());
    storage.setValue(1, 0.1f);
    EXPECT_FALSE(tick());

    // Unlike a tick, redraw() paints the panes whether or not they have changed.
    editor->redraw(window, 0);
    EXPECT_EQ(takeDrawnTexts(window), (ProbeLog{"a", "b"}));
}

TEST_F(GuiEditor, AControlsValueIsLimitedSentAndShownOnItsTwins) {
    // Values are limited to 0 to 1, and NaN, which no ordinary comparison would catch, becomes 0.
    // The last case repeats the 0 of the one before it and must still be sent. Two dials share the
    // parameter, yet each broadcast gives exactly one edit.
    const std::pair<float, float> kCases[] = {
        {0.3f, 0.3f}, {1.2f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {-4.0f, 0.0f}};
    for (const auto& [asked, sent] : kCases) {
        dial->broadcastValue(1, asked);
        EXPECT_EQ(std::exchange(wrapper.edits, {}), (std::vector{FakeEditorWrapper::Edit{1, sent}}));
        EXPECT_EQ(twin->getValue(), sent);
    }
    // Tag 1000 stands for no parameter, so the value is neither limited nor sent, and 7 stays on
    // the control.
    other->setTag(1000);
    other->broadcastValue(1000, 7.0f);
    EXPECT_TRUE(wrapper.edits.empty());
    EXPECT_EQ(other->getValue(), 7.0f);
}

TEST_F(GuiEditor, AValueThatTheHostRefusesSpringsBack) {
    // Without a handler the edit never gets into the storage, so the next tick puts the stored
    // value back on the dial.
    wrapper.onEdit = nullptr;
    dial->broadcastValue(1, 1.0f);
    tick();
    EXPECT_EQ(dial->getValue(), kInitialValues[1]);
}

TEST_F(GuiEditor, OperationsByTagReachOnlyThoseControls) {
    editor->setControlsEnabledWithTag(1, false);
    editor->setControlsMouseEnabledWithTag(kAnyTag, false);
    editor->setKnobMode(JKnobMode::kCircular);
    EXPECT_FALSE(twin->isEnabled());
    // The meter was also built with the number 1, but there it is a channel and not a parameter
    // tag, so disabling tag 1 must pass it by.
    EXPECT_TRUE(other->isEnabled() && meter->isEnabled());
    EXPECT_FALSE(other->isMouseEnabled());
    EXPECT_EQ(other->getKnobMode(), JKnobMode::kCircular);
}

TEST_F(GuiEditor, ThePressedPaneKeepsTheMouseUntilItsRelease) {
    user.moveTo(kOnA);
    tick();
    EXPECT_TRUE(editor->mouseDown(user.press(kOnA)));
    tick();
    // The drag takes the hover away from the first probe but still goes to it, since it holds the
    // press. The second probe is entered only at the release, although the pointer has been over
    // it since the drag.
    EXPECT_TRUE(editor->mouseDrag(user.moveTo(kOnB)));
    editor->mouseUp(user.release());
    EXPECT_EQ(heard(), (ProbeLog{"a enter", "a down", "a leave", "a drag", "a up", "b enter"}));

    editor->mouseDown(user.press(kOnA));
    // A second press without a release in between first gives the old pane its missing "up". When
    // the new pane then refuses a drag, it loses the mouse, so the later release is not passed to
    // it.
    editor->mouseDown(user.press(kOnB));
    b->takesInput = false;
    EXPECT_FALSE(editor->mouseDrag(user.now()));
    editor->mouseUp(user.release());
    EXPECT_EQ(heard(), (ProbeLog{"a down", "a up", "b down", "b drag"})) << "a lost release is made up for";
}

TEST_F(GuiEditor, MouseCallsThatTheHostMakesFromInsideOneAreRefused) {
    // The dial sends its edit from within mouseDrag(), so these calls arrive while the editor is
    // still busy with the outer one. They must leave the gesture alone, and the block must be
    // lifted once the outer call returns.
    wrapper.onEdit = [this](int32_t, float) {
        EXPECT_FALSE(editor->mouseDown(user.press(kOnA)));
        EXPECT_FALSE(editor->mouseDrag(user.now()));
        editor->mouseUp(user.now());
    };
    editor->mouseDown(user.press(dial->getPosition()));
    EXPECT_TRUE(editor->mouseDrag(user.moveBy({0, -10})));
    EXPECT_EQ(wrapper.edits.size(), 1u);
    EXPECT_EQ(heard(), ProbeLog{});
    EXPECT_FALSE(editor->isInputBlocked());
}

TEST_F(GuiEditor, TheWheelGoesToTheHoveredPaneAndBringsItTheKeys) {
    // Nothing is hovered or focused yet, so both inputs fall through to the editor's own hooks.
    EXPECT_FALSE(editor->mouseWheel(user.wheel(1)));
    EXPECT_FALSE(editor->keyDown(user.key(JKeyCode::kUp)));
    user.moveTo(kOnB);
    tick();
    EXPECT_TRUE(editor->mouseWheel(user.wheel(1)));
    // Hovering alone does not bring the keys; it is the wheel turn that gives the pane the focus.
    EXPECT_TRUE(editor->keyDown(user.key(JKeyCode::kUp)));
    EXPECT_TRUE(editor->keyRepeat(user.key(JKeyCode::kUp)));
    EXPECT_TRUE(editor->keyUp(user.key(JKeyCode::kUp)));
    EXPECT_EQ(heard(),
              (ProbeLog{"unhandled wheel", "unhandled key", "b enter", "b wheel", "b key", "b repeat", "b key up"}));

    // The modal pane gets the wheel although the pointer is over the other probe. Once it refuses
    // input, a key is offered to it first and then to the focused pane.
    editor->setModalPane(a);
    editor->mouseWheel(user.wheel(1));
    a->takesInput = false;
    editor->keyDown(user.key(JKeyCode::kUp));
    EXPECT_EQ(heard(), (ProbeLog{"a wheel", "a key", "b key"})) << "a modal pane is asked first";
}

TEST_F(GuiEditor, OnlyAPrimaryClickElsewhereCommitsTheModalPane) {
    // Parameter 0 has no control here, yet its change cancels the modal pane too. Only that case
    // ends with a tick, and the pointer is still over the probe, so it alone also logs "a enter".
    const std::pair<std::function<void()>, ProbeLog> kEndings[] = {
        {[&] { editor->mouseDown(user.press(kOnNothing)); }, {"a commit"}},
        {[&] { editor->mouseDown(user.press(kOnNothing, JMouseButtons::kSecondary)); }, {"a cancel"}},
        {[&] { editor->focusLost(); }, {"a cancel"}},
        {[&] { editor->focusGained(); }, {"a cancel"}},
        {[&] { storage.setValue(0, 1.0f), tick(); }, {"a cancel", "a enter"}},
    };
    for (const auto& [end, expected] : kEndings) {
        dial->broadcastValue(1, 0.0f);  // A change from before the pane went modal must not end it.
        makeModal(*a);
        tick();
        ASSERT_EQ(editor->getModalPane(), a);
        end();
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(editor->getModalPane(), nullptr);
    }
}

TEST_F(GuiEditor, OnAWindowThePanelIsDrawnAroundTheModalPane) {
    editor->setPosition({100, 200});
    // The rectangle counts from the pane's corner. The second probe starts at {120, 200} on the
    // window, so {2, 3, 12, 13} becomes {122, 203, 132, 213}.
    b->setDrawRect({2, 3, 12, 13});
    editor->setModalPane(b);
    editor->draw(window, 0, {});

    std::vector<JRect> onWindow;
    for (const DrawCall& call : window.calls()) {
        // Drawing into offscreen canvases is recorded in the same list under other surface
        // numbers, and only what lands on the window matters here.
        if (call.surface != 0) continue;
        onWindow.push_back(call.to);
        EXPECT_EQ(call.clip, call.to);
    }
    const JRect modal{122, 203, 132, 213};
    // The modal pane comes first, then the panel in four strips above, left, right and below it.
    // No strip overlaps the pane, so it is not painted over and does not flicker.
    EXPECT_EQ(onWindow,
              (std::vector<JRect>{
                  modal, {100, 200, 180, 203}, {100, 203, 122, 213}, {132, 203, 180, 213}, {100, 213, 180, 240}}));
    // The bottom strip starts at 213 on the window, which is row 213 - 200 = 13 of the panel's
    // offscreen picture.
    EXPECT_EQ(window.calls().back().from.topLeft(), (JPoint{0, 13}));

    window.clear();
    editor->draw(window, 0, {});
    EXPECT_EQ(window.calls().size(), 1u) << "with nothing else to draw, only the modal pane";

    window.clear();
    JOffscreenCanvas offscreen(window, editor->getRootView()->getRect());
    editor->redraw(offscreen, 0);
    // The second probe appears twice: once as part of the panel and once more as the modal pane on
    // top.
    EXPECT_EQ(takeDrawnTexts(window), (ProbeLog{"a", "b", "b"}));
}

TEST_F(GuiEditor, MetersFadeToNothingWhileTheProcessorIsInactive) {
    levels.reset(1, 0.8f);
    tick();
    EXPECT_EQ(meter->getValue(), 0.8f);

    editor->setActive(false);
    for (int step = 0; step < 10; ++step) tick();
    // Ten ticks bring the level down by a factor of e, so each one multiplies it by about
    // exp(-0.1).
    EXPECT_NEAR(meter->getValue(), 0.8 / std::exp(1.0), 1e-5);
    for (int step = 0; step < 150; ++step) tick();
    // After 160 ticks a pure exponential would still leave about 9e-8. The value has to reach
    // exactly 0, or the meter would keep the editor drawing.
    EXPECT_EQ(meter->getValue(), 0.0f);
    EXPECT_FALSE(tick());

    editor->setActive(true);
    tick();
    EXPECT_EQ(meter->getValue(), 0.8f);

    // Being inactive is remembered while the editor is closed, so the meter starts at 0 instead of
    // fading from 0.8.
    editor->close();
    editor->setActive(false);
    editor->open({});
    tick();
    EXPECT_EQ(meter->getValue(), 0.0f);
}

TEST_F(GuiEditor, NotificationsWaitForTheNextTick) {
    using enum JEffectNotification;
    double rate = 48000.0;
    bool bypassed = true;
    int32_t number = 2;
    storage.setDefaultValue(1, 0.125f);
    storage.setDefaultValue(2, 0.125f);
    // These four codes need a number to point to and refuse null; the two process codes below
    // carry no data.
    for (const JEffectNotification code : {kBlockSizeChanged, kInputLatencyChanged, kHostValue, kChannelCount}) {
        EXPECT_FALSE(editor->handleMessage(code, nullptr));
        EXPECT_TRUE(editor->handleMessage(code, &number));
    }
    EXPECT_TRUE(editor->handleMessage(kSampleRateChanged, &rate));
    EXPECT_TRUE(editor->handleMessage(kBypassChanged, &bypassed));
    EXPECT_TRUE(editor->handleMessage(kProcessStarted, nullptr));
    EXPECT_TRUE(editor->handleMessage(kProcessStopped, nullptr));
    EXPECT_FALSE(editor->handleMessage(JEffectNotification{11}, &number));
    // The channel count can be read at once, while hooks and redrawing wait for the tick.
    EXPECT_EQ(editor->getChannelCount(), 2);
    EXPECT_EQ(heard(), ProbeLog{});
    EXPECT_FALSE(editor->needsRedraw());

    tick();
    tick();
    // The hooks run in a fixed order, not the order of arrival, and the second tick adds nothing.
    // Start and stop came before the same tick, so only the final state is reported.
    EXPECT_EQ(heard(), (ProbeLog{"rate 48000", "block 2", "stopped", "bypassed", "latency 2"}));
    EXPECT_EQ(other->getDefaultValue(), 0.125f);
    // Both defaults changed in the storage, but only parameter 2 was announced, so only its dial
    // has read the new one.
    EXPECT_NE(dial->getDefaultValue(), 0.125f);

    // The index must be read during the call, since the loop leaves 3 in the variable.
    // Announcements also add up until the tick: parameter 1 is refreshed although 2 was named
    // after it.
    for (number = 0; number < 3; ++number) editor->handleMessage(kHostValue, &number);
    tick();
    EXPECT_EQ(dial->getDefaultValue(), 0.125f);
}

TEST_F(GuiEditor, AStorageThatIsTakenAwayIsLetGoAtOnce) {
    auto replacement = std::make_unique<JParameterStorageBase>();
    replacement->allocate(1, 3);
    replacement->setValue(1, 1.0f);
    editor->handleMessage(JEffectNotification::kStorageAttached, replacement.get());
    // No tick is needed here: attaching a storage reads its values immediately.
    EXPECT_EQ(dial->getValue(), 1.0f);

    // The detaching call has to come before the storage is freed. The tick and the wheel turn
    // afterwards would otherwise reach into freed memory.
    editor->handleMessage(JEffectNotification::kStorageAttached, nullptr);
    replacement.reset();
    user.moveTo(dial->getPosition());
    tick();
    EXPECT_TRUE(editor->mouseWheel(user.wheel(-1)));
}

TEST_F(GuiEditor, FollowsANewStorageThatIsGivenTheOldValuesBeforeTheNextTick) {
    JParameterStorageBase replacement;
    replacement.allocate(1, 3);
    editor->handleMessage(JEffectNotification::kStorageAttached, &replacement);
    // The value equals the one in the old storage, so the editor must compare with what it read
    // from the replacement, or it would see no change.
    replacement.setValue(1, kInitialValues[1]);
    tick();
    EXPECT_EQ(dial->getValue(), kInitialValues[1]);
    // The replacement is local to the test and is destroyed before TearDown() runs, so the editor
    // has to let go of it here.
    editor->close();
}

TEST_F(GuiEditor, EndsOnTheLastOfWhatAnotherThreadSent) {
    constexpr int32_t kLast = 2000;
    std::atomic<bool> done = false;
    // Values in between may be skipped, as the ticks run at their own pace. What counts is that
    // the last one, 2000 / 2000 = 1, is not lost.
    std::thread audio([&] {
        for (int32_t count = 1; count <= kLast; ++count) {
            int32_t index = count % 3;
            storage.setValue(2, static_cast<float>(count) / kLast);
            levels.reset(1, static_cast<float>(count) / kLast);
            editor->handleMessage(JEffectNotification::kHostValue, &index);
            editor->handleMessage(JEffectNotification::kChannelCount, &index);
            editor->handleMessage(JEffectNotification::kBlockSizeChanged, &count);
        }
        done = true;
    });
    while (!done) tick();
    // Joining first makes sure that everything has been sent; the final tick collects whatever
    // came after the last one in the loop.
    audio.join();
    tick();
    EXPECT_EQ(heard().back(), "block 2000");
    EXPECT_EQ(other->getValue(), 1.0f);
    EXPECT_EQ(meter->getValue(), 1.0f);
}

}  // namespace
