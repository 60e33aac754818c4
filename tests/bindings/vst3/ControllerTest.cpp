/*
 * Drives the controller half of the binding as a host would, and checks the results it returns,
 * the values that reach the recording core and the edits the host's handler hears. A test adjusts
 * the shared settings, builds an Instance from them, acts through the controller, a view or the
 * effect, then reads core().plain or takeEdits(). Time stands still until letPass moves the clock
 * and fires the manual timers, so gesture time-outs and deferred news can be checked to the
 * millisecond.
 */
#include <cmath>
#include <thread>

#include "tests/bindings/vst3/Probe.h"
#include "tests/support/timers/ManualTimers.h"

namespace probe {
namespace {

using Controller = Test;
using Edits = std::vector<Edit>;

constexpr ParamID kSecondMeter = 0x10000001;

Edit begin(int32_t index) { return {Edit::Kind::kBegin, index}; }
Edit change(int32_t index, float value) { return {Edit::Kind::kChange, index, value}; }
Edit end(int32_t index) { return {Edit::Kind::kEnd, index}; }

// The clock moves first, so that a timer which fires here reads the new time.
void letPass(uint32_t milliseconds) {
    settings.now += milliseconds;
    manual_timers::fire();
}

/// From now on the mode follows every change of the gain.
void coupleModeToGain(Instance& instance) {
    // Core::setParameter stores the value before it calls this, so the gain read here is the new
    // one. The index check also keeps a change of the mode from setting off another.
    instance.core().onParameter = [effect = instance.effect](int32_t index) {
        if (index == kGain) effect->applyParameterValue(kMode, effect->getParameter(kGain));
    };
}

TEST_F(Controller, ListsStorageMetersAndMidiInThatOrder) {
    settings.product.takesMidi = true;
    Instance instance;
    const struct {
        int32_t position;
        ParamID id;
        std::u16string_view title, units;
        // One fewer than the number of states: 1 for the two states of Power, 0 for a continuous
        // value.
        int32_t steps;
        double defaultValue;
        int32_t flags;
    } rows[] = {
        {0, kGain, u"Gain", u"dB", 0, 0.5, 0x1},      {2, kMode, u"Mode", u"", 3, 0.0, 0x1},
        {3, kPower, u"Power", u"", 1, 0.0, 0x10001},  {5, kSecondMeter, u"VU", u"", 0, 0.0, 0x2},
        {135, 0x20000081, u"MIDI", u"", 0, 0.0, 0x2},
    };
    // Four stored parameters, two meters and 130 MIDI controllers make 136. The last position is
    // therefore 4 + 2 + 129 = 135, and its identifier is 0x20000000 + 129 = 0x20000081.
    EXPECT_EQ(instance.controller->getParameterCount(), 136);
    for (const auto& row : rows) {
        ParameterInfo info{};
        instance.controller->getParameterInfo(row.position, info);
        EXPECT_TRUE(info.title == row.title && info.units == row.units) << row.position;
        EXPECT_EQ(std::tie(info.id, info.stepCount, info.defaultNormalizedValue, info.flags),
                  std::tie(row.id, row.steps, row.defaultValue, row.flags));
    }

    const auto units = query<IUnitInfo>(instance.controller.get());
    UnitInfo unit{};
    EXPECT_EQ(units->getUnitInfo(0, unit), kResultOk);
    // Number and name come from the text table that the probe's factory puts into each new
    // storage.
    EXPECT_TRUE(unit.id == 5 && unit.name == u"Tone"sv && unit.programListId == -1);
    EXPECT_EQ(units->getUnitInfo(1, unit), kResultFalse);

    const auto mapping = query<IMidiMapping>(instance.controller.get());
    ParamID id = 0;
    // Controller 129, the pitch bend, is the last one that is mapped, so the numbers on either
    // side of the range, 130 and -1, must be refused.
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 0, 129, id), kResultOk);
    EXPECT_EQ(id, 0x20000081u);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 0, 130, id), kResultFalse);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 0, -1, id), kResultFalse);
}

TEST_F(Controller, ConvertsThroughTheStorage) {
    Instance instance;
    Text128 text;
    instance.controller->getParamStringByValue(kMode, 1.0, text);
    EXPECT_TRUE(text == u"Harsh"sv);
    // The gain runs from -20 to 20 dB, so -10 lies at (-10 + 20) / 40 = 0.25, and the 10 typed
    // below lies at 30 / 40 = 0.75.
    EXPECT_EQ(instance.controller->plainParamToNormalized(kGain, -10.0), 0.25);

    const auto parsed = [&](ParamID id, const char16_t* typed) -> std::optional<double> {
        double value = 0.0;
        if (instance.controller->getParamValueByString(id, typed, value) != kResultOk) return std::nullopt;
        return value;
    };
    EXPECT_EQ(parsed(kGain, u"10"), 0.75);
    // A number outside the range is moved to the nearest end, whereas text that is not wholly a
    // number is refused.
    EXPECT_EQ(parsed(kGain, u"500"), 1.0);
    EXPECT_EQ(parsed(kFrequency, u"-1"), 0.0);
    EXPECT_EQ(parsed(kGain, u"10 dB"), std::nullopt);
    EXPECT_EQ(parsed(kGain, u""), std::nullopt);
    EXPECT_EQ(parsed(kGain, std::u16string(1000, u'x').c_str()), std::nullopt);

    // Letters beyond ASCII are never part of a number, whatever their code's low byte reads as.
    for (const char16_t* typed : {u"\u0431\u0430", u"1\u0430", u"10\u0100 dB", u"1\u2030"}) {
        // The low bytes of U+0431 and U+0430 are the digits 1 and 0, and that of U+0100 is a zero
        // that would end the text after 10. Narrowing the characters would therefore turn these
        // strings into valid numbers.
        EXPECT_EQ(parsed(kGain, typed), std::nullopt);
    }
}

TEST_F(Controller, GivesAMeterOnlyValuesWithinRange) {
    settings.product.takesMidi = true;
    Instance instance;
    const auto parsed = [&](ParamID id, const char16_t* typed) -> std::optional<double> {
        // Starts outside the range, so a success that wrote no value would show up as -9.
        double value = -9.0;
        if (instance.controller->getParamValueByString(id, typed, value) != kResultOk) return std::nullopt;
        return value;
    };
    for (const ParamID id : {kSecondMeter, ParamID{0x20000081}}) {
        // A comma is accepted as the decimal sign.
        EXPECT_EQ(parsed(id, u"0,25"), 0.25);
        EXPECT_EQ(parsed(id, u"5"), 1.0);
        EXPECT_EQ(parsed(id, u"-0.5"), 0.0);
        // A number too large for a double is refused, not clamped as 5 is.
        EXPECT_EQ(parsed(id, u"1e5000"), std::nullopt);
        EXPECT_EQ(parsed(id, u"-1e999"), std::nullopt);
    }
    EXPECT_EQ(parsed(kGain, u"1e5000"), std::nullopt);
}

TEST_F(Controller, GivesTheEffectEveryValueThatIsNewsToIt) {
    Instance instance;
    int32_t sets = 0;
    instance.core().onParameter = [&](int32_t) { ++sets; };
    for (int i = 0; i < 2; ++i) EXPECT_EQ(instance.controller->setParamNormalized(kPower, 0.3), kResultOk);
    // The second call brings the same normalized value, so it does not reach the core again.
    EXPECT_EQ(sets, 1);
    // Power has two states, so 0.3 becomes 0 in the core, while the controller goes on reporting
    // the exact 0.3 that the host set.
    EXPECT_EQ(instance.core().plain[kPower], 0.0f);
    EXPECT_EQ(instance.controller->getParamNormalized(kPower), 0.3);

    instance.effect->setParameter(kPower, 1.0f);  // As an offline render does.
    // The host repeats its last value, but the effect has moved to 1 in the meantime. Comparing
    // with the host's previous value alone would drop this call and leave the effect at 1.
    instance.controller->setParamNormalized(kPower, 0.3);
    EXPECT_EQ(instance.core().plain[kPower], 0.0f);

    EXPECT_EQ(instance.controller->setParamNormalized(kParameterCount, 0.0), kResultFalse);
    EXPECT_EQ(instance.takeEdits(), Edits{});
}

// 1.5 is stored as 1, and NaN leaves that 1 in place. Both times the host is told the stored value
// through an edit, and both corrections share one gesture.
TEST_F(Controller, CorrectsAHostWhoseValueCannotBeStored) {
    Instance instance;
    instance.controller->setParamNormalized(kGain, 1.5);
    instance.controller->setParamNormalized(kGain, NAN);
    // Terminating closes the gesture that is still open, which gives the final end without any
    // time passing.
    instance.controller.terminate();
    EXPECT_EQ(instance.takeEdits(), (Edits{begin(kGain), change(kGain, 1.0f), change(kGain, 1.0f), end(kGain)}));
}

TEST_F(Controller, ShowsMeterValuesAtOnce) {
    Instance instance;
    JVuBuffer* meters = nullptr;
    ASSERT_TRUE(instance.editController().getEffectInfo(JEffectProperty::kVuBuffer, &meters));
    // The controller shows its views a meter buffer of its own, so what the host sends does not
    // mix with what the effect writes.
    EXPECT_NE(meters, instance.effect->getVuBuffer());
    instance.controller->setParamNormalized(kSecondMeter, 0.5);
    EXPECT_EQ(meters->getValue(1), 0.5f);
}

TEST_F(Controller, FramesAnEditOnceAndEndsItAfterTwoIdleSeconds) {
    // The second start lies 1024 ms before the 32-bit clock wraps to zero, so the wrap falls
    // inside the wait. Idle time must be taken as an unsigned difference for both starts to behave
    // alike.
    for (const uint32_t start : {0u, 0xFFFFFC00u}) {
        settings.now = start;
        Instance instance;
        const auto view = instance.createView();
        view->setParameterFromEditor(kGain, 0.25f);
        letPass(20);
        view->setParameterFromEditor(kGain, 0.75f);
        view->setParameterFromEditor(kPower, 1.0f);
        // Brings the idle time to exactly 2000 ms, counted from the last change and not from the
        // begin. That is not yet enough; the one millisecond added below ends both gestures, the
        // younger first.
        letPass(2000);
        EXPECT_EQ(instance.takeEdits(), (Edits{begin(kGain), change(kGain, 0.25f), change(kGain, 0.75f), begin(kPower),
                                               change(kPower, 1.0f)}));
        EXPECT_EQ(instance.core().plain[kGain], 10.0f);
        letPass(1);
        EXPECT_EQ(instance.takeEdits(), (Edits{end(kPower), end(kGain)}));
    }
}

TEST_F(Controller, MayBeReleasedByAHostThatHearsAGestureTimeOut) {
    Instance instance;
    instance.createView()->setParameterFromEditor(kGain, 0.25f);
    // Installed after the edit, so the first thing it hears is the end sent from the timer. The
    // controller must therefore survive its last outside reference being dropped in the middle of
    // its own timer call.
    instance.handler->onEdit = [&](const Edit&) {
        instance.controller.terminate();
        instance.controller.release();
    };
    letPass(2001);
    EXPECT_EQ(instance.controller.get(), nullptr);
}

TEST_F(Controller, ReportsWhatTheEffectChangesByItself) {
    Instance instance;
    coupleModeToGain(instance);
    instance.controller->setParamNormalized(kGain, 1.0);
    EXPECT_EQ(instance.controller->getParamNormalized(kMode), 1.0);
    letPass(2001);
    // The host set the gain itself, so no edit is reported for it; the mode that moved along with
    // it is news.
    EXPECT_EQ(instance.takeEdits(), (Edits{begin(kMode), change(kMode, 1.0f), end(kMode)}));

    // The user's gesture takes the open one over.
    instance.controller->setParamNormalized(kGain, 0.25);
    // The effect's own change to 0.25 has already begun a gesture on the mode. The view's edit
    // joins it, so there is no second begin.
    instance.createView()->setParameterFromEditor(kMode, 0.5f);
    instance.editController().endAllGestures();
    // Waits past the time-out to show that a gesture ended by hand is not ended twice.
    letPass(2001);
    EXPECT_EQ(instance.takeEdits(), (Edits{begin(kMode), change(kMode, 0.25f), change(kMode, 0.5f), end(kMode)}));
}

TEST_F(Controller, DoesNotTakeAutomationOnAnotherThreadForAnEdit) {
    Instance instance;
    instance.core().onParameter = [&](int32_t index) {
        // The other thread sets Power while this one is still inside its own call for the gain.
        // Joining keeps the two overlapped, so a mere flag for being busy would mistake the
        // automation for a change made by the effect.
        if (index == kGain) std::thread([&] { instance.controller->setParamNormalized(kPower, 1.0); }).join();
    };
    instance.controller->setParamNormalized(kGain, 1.0);
    EXPECT_EQ(instance.core().plain[kPower], 1.0f);
    EXPECT_EQ(instance.takeEdits(), Edits{});
}

TEST_F(Controller, SurvivesAHostThatCallsBackFromAReport) {
    Instance instance;
    coupleModeToGain(instance);
    instance.handler->onEdit = [&](const Edit& edit) {
        if (edit.kind != Edit::Kind::kChange) return;
        // A set made from inside a report is refused, which is why Power is still 0 at the end.
        EXPECT_EQ(instance.controller->setParamNormalized(kPower, 1.0), kResultFalse);
        instance.controller.disconnect();
    };
    // The handler has cut the link before this call returns, so the outer call must notice that
    // and fail as well.
    EXPECT_EQ(instance.controller->setParamNormalized(kGain, 1.0), kResultFalse);
    EXPECT_EQ(instance.core().plain[kPower], 0.0f);
}

TEST_F(Controller, MakesOnlyTheEditorView) {
    Instance instance;
    EXPECT_EQ(instance.controller->createView(nullptr), nullptr);
    EXPECT_EQ(instance.controller->createView("editors"), nullptr);
    const auto view = instance.createView();
    EXPECT_EQ(view->editor().getParameterStorage(), instance.effect->getParameterStorage());
    EXPECT_EQ(view->editor().getChannelCount(), 2);
    // The editor is made anew for each view, so this takes effect on an Instance that already
    // exists.
    settings.hasEditor = false;
    EXPECT_FALSE(instance.createView());
}

TEST_F(Controller, TellsTheAttachedViewOfActivityOnTheUiThread) {
    Instance instance;
    auto view = instance.openView();
    instance.component->setActive(false);
    EXPECT_FALSE(view->active);

    // Any value but zero means active, so 2 counts as true. Coming from another thread, the news
    // waits for the 20 ms timer and the view is untouched until then.
    std::thread([&] { instance.component->setActive(2); }).join();
    EXPECT_FALSE(view->active);
    EXPECT_EQ(manual_timers::periods(), std::vector{20});
    letPass(20);
    EXPECT_TRUE(view->active);

    // The view goes while it is still attached, so the controller must have forgotten it before
    // the next change of activity arrives.
    view.reset();  // Without being removed.
    instance.component->setActive(false);
    EXPECT_FALSE(instance.editController().isActiveFlag());
}

}  // namespace
}  // namespace probe
