/*
 * Compares the equaliser's graph with the response that its core reports, and works the graph's
 * handles with a scripted mouse. The fixture repeats the axis mapping in its own arithmetic, so it
 * can turn a parameter into a handle position and a column into a frequency without asking the
 * panel. Curves are recovered from the recorded line calls by colour, which tells the sum, each
 * band and their bright or bypassed states apart. Tests change values through the effect or the
 * mouse, tick the rig and then read the picture. The rate must be changed through setRate, because
 * that also keeps the fixture's top frequency in step with the panel's axis.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "framework/core/ModuleConstants.h"
#include "products/equaliser/AxisMapping.h"
#include "products/equaliser/Marisel7269.h"
#include "products/equaliser/Marisel7269Layout.h"
#include "tests/products/panels/PanelRig.h"

namespace equaliser {
namespace {

constexpr JColour kSumColour = kGraphColours[0];
constexpr JColour kBypassedSumColour = kGraphColours[1];
constexpr JColour kBypassedBandColour = kGraphColours[12];
// Each band has a normal and a bright colour side by side, after the two sum colours: band 0 uses
// 2 and 3, band 4 uses 10 and 11.
constexpr JColour normalColourOf(int32_t band) { return kGraphColours[2 * band + 2]; }
constexpr JColour brightColourOf(int32_t band) { return kGraphColours[2 * band + 3]; }

// The row of 0 dB: 205 - 14.55 * 193 / 29.05 is 108.33, rounded to 108.
constexpr int32_t kZeroRow = 108;
constexpr double kRowsPerDb = 193 / 29.05;

class EqualiserGraph : public testing::Test {
protected:
    void SetUp() override { rig.open(); }

    void setRate(double rate) {
        rig.effect->setSampleRate(rate);
        // From 88.2 kHz upwards the frequency axis ends at 40 kHz instead of 25 kHz, which moves
        // each handle above 20 Hz to the left.
        topFrequency = rate >= 88200 ? 40000 : 25000;
    }
    static double rowOf(double dB) { return 205 - (dB + 14.55) * kRowsPerDb; }
    // The axis is logarithmic: column 24 is 20 Hz and column 627, 603 further on, is the top
    // frequency. handleOf does the inverse.
    double frequencyAt(double x) const { return 20 * std::pow(topFrequency / 20, (x - 24) / 603); }
    // Works from the stored parameter values, so it tells where the handle ought to be, not where
    // the panel drew it.
    JPoint handleOf(int32_t band) const {
        const double x =
            24 + 603 * std::log(rig.plain(kBandParameters[band].frequency) / 20) / std::log(topFrequency / 20);
        return {roundToInt(x), roundToInt(rowOf(rig.plain(kBandParameters[band].gain)))};
    }
    double responseOf(int32_t band, double frequency) const {
        double dB = 0.0;
        static_cast<Marisel7269*>(rig.effect->getPluginCore())->getBandResponseDb(band, frequency, &dB);
        return dB;
    }

    /// By column, the row through which the lines of that colour pass.
    std::map<int32_t, double> curveIn(JColour colour) {
        std::map<int32_t, double> rows;
        // Reads a full redraw rather than the last tick, so a curve is found even if nothing has
        // changed since.
        for (const DrawCall& call : rig.picture()) {
            if (call.kind != DrawCall::Kind::kLine || call.colour != colour) continue;
            // Line points are recorded relative to the curve area, whereas the fixture works in
            // panel coordinates.
            const JPoint from = call.points[0] + kCurveRect.topLeft();
            const JPoint to = call.points[1] + kCurveRect.topLeft();
            // Fills in the columns between the end points by interpolation. Lines must run from
            // left to right; one drawn the other way adds no columns.
            for (int32_t x = from.x; x <= to.x; ++x)
                rows[x] = from.y + static_cast<double>(to.y - from.y) * (x - from.x) / (to.x - from.x);
        }
        return rows;
    }
    bool shows(JColour colour) { return !curveIn(colour).empty(); }

    void expectCurve(JColour colour, const std::vector<int32_t>& bands) {
        const auto rows = curveIn(colour);
        // The curve has to cover the full width without gaps before its rows mean anything.
        ASSERT_EQ(countOf(rows), kCurveRect.width());
        for (const auto& [x, row] : rows) {
            double dB = 0.0;
            // The bands act in series, so their responses add up in decibels.
            for (const int32_t band : bands) dB += responseOf(band, frequencyAt(x));
            ASSERT_NEAR(row, std::round(rowOf(dB)), 1.0) << "column " << x;
        }
    }
    void expectSum() { expectCurve(kSumColour, {kLf, kLmf, kMf, kHmf, kHf}); }

    int32_t handleFrameOf(int32_t band) {
        // The handle image starts two pixels up and left of the handle's point, and is also placed
        // relative to the curve area.
        return rig.frameShown(kHandles, handleOf(band) - JPoint{2, 2} - kCurveRect.topLeft());
    }

    void bendAllBands() {
        // Mixed boosts and cuts keep the band curves apart; LMF and HMF are the two cuts.
        constexpr float kGains[] = {9.0f, -12.0f, 7.5f, -6.0f, 12.0f};
        for (int32_t band = 0; band < kBandCount; ++band) rig.setPlain(kBandParameters[band].gain, kGains[band]);
        rig.setPlain(Param::kHmfFrequency, 15000.0f);
        rig.setPlain(Param::kMfQ, 5.0f);
        rig.tick();
    }

    PanelRig rig{Product::kEqualiser};
    double topFrequency = 25000;
};

TEST_F(EqualiserGraph, CurvesLieWithinAPixelOfTheCoresResponseAtEveryRate) {
    bendAllBands();
    // The list crosses between the two axes, and 32 kHz comes last because half of it, 16 kHz,
    // lies inside the 25 kHz axis.
    for (const double rate : {44100.0, 48000.0, 96000.0, 192000.0, 32000.0}) {
        SCOPED_TRACE(rate);
        setRate(rate);
        rig.tick();
        expectSum();
        for (int32_t band = 0; band < kBandCount; ++band) {
            expectCurve(normalColourOf(band), {band});
            // Frames from 7 on are the handles in normal state, one per band; those from 1 on are
            // the greyed ones.
            EXPECT_EQ(handleFrameOf(band), 7 + band);
        }
        EXPECT_EQ(rig.frameShown(kHzLabels, {618, 209}), rate >= 88200 ? 4 : -1) << "the label of 40 kHz";
    }
}

TEST_F(EqualiserGraph, CatchesUpWithACoreThatHearsOfAValueAfterThePanel) {
    // Writing to the storage alone shows the panel the value without going through the effect. The
    // effect then receives the same value, so the panel has to redraw although the parameter looks
    // unchanged.
    rig.effect->getParameterStorage()->setPlainValue(Param::kHfGain, 12.0f);
    rig.tick();
    rig.setPlain(Param::kHfGain, 12.0f);
    EXPECT_FALSE(rig.tick().empty());
    expectSum();
}

TEST_F(EqualiserGraph, ABandThatIsOffKeepsOnlyItsHandleAndItsName) {
    bendAllBands();
    rig.setPlain(Param::kLfHfIn, 0.0f);
    rig.tick();
    // The parameter switches LF and HF together, so the sum must consist of the other three bands.
    expectCurve(kSumColour, {kLmf, kMf, kHmf});
    const char* names[] = {"LF", "LMF", "MF", "HMF", "HF"};
    for (int32_t band = 0; band < kBandCount; ++band) {
        EXPECT_EQ(shows(normalColourOf(band)), band != kLf && band != kHf);
        EXPECT_EQ(handleFrameOf(band), 7 + band);
        const bool cuts = rig.plain(kBandParameters[band].gain) < 0.0f;
        // The name stands above the handle of a boost and below that of a cut, 15 pixels up or 4
        // down.
        EXPECT_EQ(rig.textShown(kBandLabelTextRect.movedTo(handleOf(band) + JPoint{-9, cuts ? 4 : -15})), names[band]);
    }
}

TEST_F(EqualiserGraph, AllBypassGreysEverythingButAHoveredBand) {
    bendAllBands();
    rig.setPlain(Param::kAllBypass, 1.0f);
    rig.user.moveTo(handleOf(kMf));
    rig.tick();
    // The greyed bands share one colour, so this shows that grey band curves exist, not which
    // bands they belong to.
    EXPECT_TRUE(shows(kBypassedSumColour) && shows(kBypassedBandColour));
    EXPECT_FALSE(shows(kSumColour));
    for (int32_t band = 0; band < kBandCount; ++band) {
        EXPECT_FALSE(shows(normalColourOf(band)));
        EXPECT_EQ(shows(brightColourOf(band)), band == kMf);
        EXPECT_EQ(handleFrameOf(band), (band == kMf ? 7 : 1) + band);
    }
}

TEST_F(EqualiserGraph, ABandIsBrightWhileItIsEditedOnThePanelButNotWhenTheHostMovesIt) {
    rig.setPlain(Param::kLmfGain, 3.0f);
    rig.tick();
    EXPECT_FALSE(shows(brightColourOf(kLmf)));

    // Drags a control outside the graph that belongs to LMF; the highlight must last through
    // several ticks while the button is held.
    rig.press({225, 341});
    rig.dragBy({0, -30});
    for (int tick = 0; tick < 3; ++tick) rig.tick();
    EXPECT_TRUE(shows(brightColourOf(kLmf)));
    EXPECT_FALSE(shows(brightColourOf(kMf)));
    EXPECT_EQ(handleFrameOf(kLmf), 8);

    rig.release();
    // Letting go changes no value, yet the panel must redraw to take the highlight away.
    EXPECT_FALSE(rig.tick().empty());
    EXPECT_FALSE(shows(brightColourOf(kLmf)));
}

TEST_F(EqualiserGraph, ADragMovesWhatTheModifiersSelect) {
    using enum JModifierFlags;
    struct Case {
        int32_t band;
        JModifierFlags keys;
        bool frequency, gain, q;
    };
    // HF has no Q, so Shift leaves its drag moving frequency and gain as if no key were held.
    for (const auto& [band, keys, frequency, gain, q] : {Case{kLf, kNone, true, true, false},
                                                         {kLmf, kControl, false, true, false},
                                                         {kMf, kAlternate, true, false, false},
                                                         {kHmf, kShift, false, false, true},
                                                         {kHf, kShift, true, true, false}}) {
        SCOPED_TRACE(band);
        const JPoint before = handleOf(band);
        rig.user.hold(keys);
        // Pressing off the handle's point shows that the handle moves by the drag's distance and
        // does not jump to the pointer.
        rig.press(before + JPoint{5, 5});
        rig.dragBy({-15, -30});
        rig.release();
        EXPECT_EQ(handleOf(band) - before, (JPoint{frequency ? -15 : 0, gain ? -30 : 0}));
        if (kBandParameters[band].q != Param::kNone) {
            // Q changes by 4.3 over the full height or width. Going up 30 lowers it by 0.668 and
            // going left 15 raises it by 0.107, so 2.0 becomes about 1.439.
            EXPECT_NEAR(rig.plain(kBandParameters[band].q), q ? 2.0 - (30.0 / 193 - 15.0 / 603) * 4.3 : 2.0, 1e-4);
        }
        expectSum();
    }
}

TEST_F(EqualiserGraph, AHandleDoesNotLeapWhenAModifierComesAndGoes) {
    const JPoint before = handleOf(kMf);
    rig.press(before);
    rig.dragBy({20, -40});
    for (const JModifierFlags keys : {JModifierFlags::kShift, JModifierFlags::kNone}) {
        // Sends a drag at an unchanged position with new keys, so the change of mode itself must
        // not move the handle.
        rig.editor->mouseDrag(rig.user.hold(keys));
        rig.dragBy({1, 1});
    }
    // The step made under Shift goes to Q and is lost to the handle: 20 + 1 and -40 + 1, not 22
    // and -38.
    EXPECT_EQ(handleOf(kMf) - before, (JPoint{21, -39}));
}

TEST_F(EqualiserGraph, ADragStopsAtTheLimitsAndShowsTheBandsReadoutsWhileItLasts) {
    const JRect frequencyBox{352, 376, 406, 391};
    rig.press(handleOf(kMf));
    rig.tick();
    rig.dragBy({500, -500});
    rig.tick();
    EXPECT_EQ(rig.textShown(frequencyBox), "2500 Hz");
    EXPECT_EQ(rig.textShown({312, 301, 366, 316}), "12.0 dB");
    EXPECT_EQ(rig.textShown({287, 376, 317, 391}), "2.00");

    // Both values already sit at their limits, so the count stays at one edit for frequency and
    // one for gain.
    rig.dragBy({10, -10});
    EXPECT_EQ(countOf(rig.wrapper.edits), 2);
    rig.release();
    EXPECT_EQ(rig.textShown(frequencyBox), "");
}

TEST_F(EqualiserGraph, APressAwayFromTheHandlesAndTheWheelChangeNothing) {
    // Calls the editor directly because rig.press drops the answer, which must be false here.
    EXPECT_FALSE(rig.editor->mouseDown(rig.user.press({280, 40})));
    rig.dragBy({30, 30});
    rig.release();
    EXPECT_TRUE(rig.editor->mouseWheel(rig.user.wheel(3)));
    EXPECT_TRUE(rig.wrapper.edits.empty());
}

TEST_F(EqualiserGraph, TheHostMayCloseThePanelBetweenTheTwoValuesOfADrag) {
    // Replaces the rig's own callback, so the panel closes inside the first edit and must not go
    // on to send the second.
    rig.wrapper.onEdit = [this](int32_t, float) { rig.editor->close(); };
    rig.press(handleOf(kMf));
    rig.dragBy({20, 20});
    rig.release();
    EXPECT_EQ(countOf(rig.wrapper.edits), 1);
}

TEST_F(EqualiserGraph, IsFlatOnceItsCoreHasGoneAndWhenItOpensWithoutOne) {
    bendAllBands();
    rig.effect->attachPluginCore(nullptr);
    // The first round loses the core while the panel is open; the second opens the panel with no
    // core at all.
    for (int opening = 0; opening < 2; ++opening) {
        rig.tick();
        const auto rows = curveIn(kSumColour);
        EXPECT_EQ(std::ranges::count_if(rows, [](const auto& at) { return at.second == kZeroRow; }),
                  kCurveRect.width());
        EXPECT_TRUE(std::ranges::count(rig.picture(), kGraphGridColourFine, &DrawCall::colour) > 0);
        rig.editor->close();
        rig.open();
    }

    // Worked out before the effect closes, because handleOf reads the parameters through it.
    const JPoint handle = handleOf(kLf);
    rig.effect->close();
    rig.click(handle);
    rig.tick();
    EXPECT_TRUE(rig.wrapper.edits.empty());
}

TEST_F(EqualiserGraph, FindsItsHandlesWhenTheEffectArrivesAfterThePanelHasOpened) {
    setRate(96000);
    rig.editor->close();
    // Without this callback the opening panel cannot query the effect, so the two messages below
    // are its source for storage and core.
    rig.wrapper.onEffectInfo = nullptr;
    rig.open();
    rig.editor->handleMessage(JEffectNotification::kStorageAttached, rig.effect->getParameterStorage());
    rig.editor->handleMessage(JEffectNotification::kCoreAttached, rig.effect->getPluginCore());
    rig.tick();

    rig.press(handleOf(kMf));
    rig.dragBy({0, -40});
    // 40 rows at 6.64 rows per decibel are 6.02 dB.
    EXPECT_NEAR(rig.plain(Param::kMfGain), 6.0, 0.1);
    expectSum();
}

TEST(AxisMapping, AnswersANumberWhereARangeIsDegenerate) {
    // An input range without width answers the upper end of the output range.
    EXPECT_EQ(mapLinear(3, 5, 5, 10, 20), 20);
    EXPECT_EQ(mapPower(3, 5, 5, 10, 20), 20);
    EXPECT_EQ(mapPower(3, 0, 5, 0, 20), 1);
    EXPECT_EQ(mapLog(0, 20, 200, 10, 20), 1);
    // 15 is what a range starting at 1 instead of 0 gives: log 10 / log 100 is one half, and
    // halfway from 10 to 20 is 15.
    EXPECT_DOUBLE_EQ(mapLog(10, 0, 100, 10, 20), 15);
}

}  // namespace
}  // namespace equaliser
