#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/JParameterStorageBase.h"
#include "framework/dsp/Numbers.h"
#include "framework/gui/JView.h"
#include "framework/gui/controls/JControl.h"
#include "tests/support/gui/FakeEditorWrapper.h"
#include "tests/support/gui/FakePaneHost.h"
#include "tests/support/gui/RecordingCanvas.h"
#include "tests/support/gui/ScriptedEvent.h"

/// The angle runs clockwise from straight down.
inline JPoint pointOnCircle(JPoint centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + JPoint{roundToInt(-radius * std::sin(radians)), roundToInt(radius * std::cos(radians))};
}

/// Stands in for an editor: routes the user's gestures to the controls, and sets what they broadcast back on them.
/// The controls lie in a view away from the window's corner, so that a confusion of coordinates shows. Points given to
/// the gestures are the view's.
class ControlBench : public testing::Test, private JListener {
protected:
    using Values = std::vector<float>;

    /// -50..50 dB in steps of 1, at 0 dB; a list of five; a switch.
    enum Parameter : int32_t { kLevel, kList, kSwitch };
    static constexpr JPoint kViewOrigin{100, 50};

    ControlBench() {
        static constexpr const char* kListNames[] = {"A", "B", "C", "D", "E", nullptr};
        static constexpr const char* kSwitchNames[] = {"OFF", "ON", nullptr};
        static constexpr JValueConverter kDecibels{
            [](float plain, char* out) -> int32_t { return std::sprintf(out, "%.0f dB", double{plain}); },
            [](float value, float min, float max) { return min + value * (max - min); },
            [](float plain, float min, float max) { return (plain - min) / (max - min); }};
        const JParameterDescriptor parameters[] = {
            {.min = -50.0f, .max = 50.0f, .step = 0.01f, .converter = &kDecibels},
            {.kind = JParameterKind::kList, .converter = &kDecibels, .valueNames = kListNames},
            {.kind = JParameterKind::kSwitch, .converter = &kDecibels, .valueNames = kSwitchNames}};
        const float plainValues[std::size(parameters)] = {};
        const JProgramDescriptor programs[] = {{"Init", plainValues}};
        storage.initialize(parameters, programs);
        editor.wrapper = &binding;
    }

    template <typename Control>
    Control& add(std::unique_ptr<Control> control) {
        Control& added = *control;
        view.addChild(&added);
        added.setParameterStorage(&storage);
        added.addListener(this);
        controls.push_back(std::move(control));
        return added;
    }
    template <typename Control>
    Control& add(const JRect& rect, int32_t tag) {
        return add(std::make_unique<Control>(&editor, rect, tag));
    }
    void destroy(const JControl& control) {
        std::erase_if(controls, [&](const auto& owned) { return owned.get() == &control; });
    }

    /// Never a double click. Like the drags, answers whether a control is tracking the mouse.
    bool press(JPoint point, JMouseButtons buttons = JMouseButtons::kPrimary) {
        user.wait(2 * Desktop::kDoubleClickTime);
        return pressAtOnce(point, buttons);
    }
    bool dragTo(JPoint point) { return drag(user.moveTo(point + kViewOrigin)); }
    bool dragBy(JPoint offset) { return drag(user.moveBy(offset)); }
    bool drag(const JMouseInput& mouse) {
        if (editor.tracking && !editor.tracking->mouseDrag(mouse)) editor.tracking = nullptr;
        return static_cast<bool>(editor.tracking);
    }
    void release() {
        const JMouseInput mouse = user.release();
        if (JPane* pane = std::exchange(editor.tracking, nullptr).get()) pane->mouseUp(mouse);
    }
    void click(JPoint point, JMouseButtons buttons = JMouseButtons::kPrimary) {
        press(point, buttons);
        release();
    }
    /// Leaves the button down.
    bool doubleClick(JPoint point) {
        click(point);
        return pressAtOnce(point, JMouseButtons::kPrimary);
    }
    JPoint cursor() const { return user.desktop.cursor - kViewOrigin; }

    /// What has been broadcast since the last call.
    Values takeSent() { return std::exchange(sent, {}); }

    /// Draws what asks for it, and answers the calls.
    const std::vector<DrawCall>& paint() {
        canvas.clear();
        view.drawIfNeeded(canvas, 0, {});
        return canvas.calls();
    }
    /// For a control given `strip` with frames one pixel apart: the frame last painted, so a missed redraw shows.
    int32_t shownFrame() {
        if (!paint().empty()) frameOnScreen = canvas.calls().back().from.top;
        return frameOnScreen;
    }

    JParameterStorageBase storage;
    FakeEditorWrapper binding;
    FakePaneHost editor;
    ScriptedEvent user;
    RecordingCanvas canvas;
    FakeBitmap strip{"strip"};
    JView view{&editor, JRect::fromSize(kViewOrigin, 400, 400)};

private:
    void receiveValue(int32_t tag, float value) override {
        sent.push_back(value);
        for (const auto& control : controls) control->setValueIfTag(tag, value);
    }

    bool pressAtOnce(JPoint point, JMouseButtons buttons) {
        const JMouseInput mouse = user.press(point + kViewOrigin, buttons);
        JPane* hit = view.hitTest(mouse);
        editor.tracking = hit && hit->mouseDown(mouse) ? hit : nullptr;
        return static_cast<bool>(editor.tracking);
    }

    std::vector<std::unique_ptr<JControl>> controls;
    Values sent;
    int32_t frameOnScreen = -1;
};
