/*
 * Feeds readings into the effect's meter buffer, lets the panel tick and reads back which frame of
 * each LED strip was drawn, where the frame number is the count of lit LEDs. The thresholds are
 * probed from just below and at or just above, so a shifted threshold fails. Other tests cover
 * redraws, the choice of faceplate by channel count, and the meter control on its own with fake
 * bitmaps.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "products/compressor/Marisel7281Layout.h"
#include "products/compressor/Meters.h"
#include "tests/products/panels/PanelRig.h"
#include "tests/support/gui/FakeBitmap.h"

namespace compressor {
namespace {

// Converts decibels to linear amplitude: -20 dB gives 0.1.
float gainOf(float dB) { return std::pow(10.0f, dB / 20.0f); }

class CompressorMeters : public testing::Test {
protected:
    void SetUp() override { rig.open(); }

    /// Answers whether the panel drew anything for it.
    bool show(Meter meter, float reading) {
        rig.effect->getVuBuffer()->reset(meter, reading);
        return !rig.tick().empty();
    }
    // The reading is one minus the gain, so 0 is no reduction and 1 is silence; 2 dB of reduction
    // is about 0.206.
    int32_t reductionLedsAt(float reduction) {
        show(Meter::kGainReduction, reduction);
        return rig.frameShown(kReductionLeds, kReductionMeterAt);
    }

    PanelRig rig{Product::kCompressor};
};

TEST_F(CompressorMeters, EachInputLedLightsFromItsLevelOnItsOwnChannel) {
    int32_t led = 0;
    for (const float fromDb : {-22.11f, -18.22f, -14.33f, -10.44f, -6.56f, -4.33f, -2.39f, -0.44f}) {
        // Left stays 0.02 dB under the threshold while right goes 0.02 dB over, so the two strips
        // must differ by one LED at the same moment.
        show(Meter::kInputLeft, gainOf(fromDb - 0.02f));
        show(Meter::kInputRight, gainOf(fromDb + 0.02f));
        EXPECT_EQ(rig.frameShown(kInputLeds, kLeftMeterAt), led);
        EXPECT_EQ(rig.frameShown(kInputLeds, kRightMeterAt), ++led);
    }
    using Limits = std::numeric_limits<float>;
    // Zero, negative and NaN readings light nothing, while 100 (+40 dB) and infinity stop at the
    // eighth LED.
    for (const auto& [amplitude, lit] :
         {std::pair{0.0f, 0}, {-1.0f, 0}, {Limits::quiet_NaN(), 0}, {100.0f, 8}, {Limits::infinity(), 8}}) {
        show(Meter::kInputLeft, amplitude);
        EXPECT_EQ(rig.frameShown(kInputLeds, kLeftMeterAt), lit) << amplitude;
    }
}

TEST_F(CompressorMeters, EachReductionLedLightsAtItsPrintedNumberAndNoneWithoutReduction) {
    EXPECT_EQ(reductionLedsAt(0.0f), 0);
    int32_t led = 0;
    for (const float dB : {0.05f, 2.0f, 4.0f, 6.0f, 10.0f, 14.0f, 18.0f, 22.0f}) {
        // 0.02 dB short of the printed number the LED is still dark; at the number itself it must
        // be lit.
        EXPECT_EQ(reductionLedsAt(1.0f - gainOf(0.02f - dB)), led);
        EXPECT_EQ(reductionLedsAt(1.0f - gainOf(-dB)), ++led);
    }
    EXPECT_EQ(reductionLedsAt(1.0f), 8);
}

TEST_F(CompressorMeters, AReadingThatLightsTheSameLedsDrawsNothing) {
    EXPECT_TRUE(show(Meter::kInputLeft, gainOf(-13.0f)));
    // -13 and -12 dB both lie between the thresholds -14.33 and -10.44, so three LEDs stay lit;
    // -10 dB adds the fourth.
    EXPECT_FALSE(show(Meter::kInputLeft, gainOf(-12.0f)));
    EXPECT_TRUE(show(Meter::kInputLeft, gainOf(-10.0f)));
}

TEST_F(CompressorMeters, OneChannelGetsTheMonoPanelAndAnyOtherCountTheStereoOne) {
    // The order switches between the two panels in both directions, and 0 and 6 stand for counts
    // that are neither mono nor stereo.
    for (int32_t channels : {1, 0, 1, 6, 2}) {
        SCOPED_TRACE(channels);
        rig.editor->close();
        rig.editor->handleMessage(JEffectNotification::kChannelCount, &channels);
        rig.open();
        const bool mono = channels == 1;
        EXPECT_EQ(rig.frameShown(mono ? kMonoFaceplate : kStereoFaceplate, {}), 0);
        EXPECT_EQ(rig.frameShown(kInputLeds, {127, 39}), mono ? 0 : -1);
        EXPECT_EQ(rig.frameShown(kInputLeds, {135, 34}), mono ? -1 : 0);
        EXPECT_EQ(rig.frameShown(kInputLeds, {135, 46}), mono ? -1 : 0);
    }
}

TEST(JAnimVuMeter, SpreadsItsValueOverTheStripOfItsLook) {
    const FakeBitmap lit("lit");
    const FakeBitmap grey("grey");
    JAnimVuMeter meter(nullptr, {0, 0, 20, 10}, 0);
    meter.setEnabledStrip(&lit, 10, 0, {});
    meter.setDisabledStrip(&grey, 4, 0, {});
    meter.setValue(0.69f);

    RecordingCanvas canvas;
    meter.draw(canvas, 0);
    meter.setEnabled(false);
    meter.draw(canvas, 0);
    ASSERT_EQ(canvas.bitmapNames(), (std::vector<std::string>{"lit", "grey"}));
    // Frames are 10 pixels high, so 60 is frame 6 of ten and 20 is frame 2 of four. Rounding 6.9
    // and 2.76 to the nearest would give 7 and 3 instead.
    EXPECT_EQ(canvas.calls()[0].from.top, 60);
    EXPECT_EQ(canvas.calls()[1].from.top, 20);
    EXPECT_FALSE(meter.isMouseEnabled());
}

}  // namespace
}  // namespace compressor
