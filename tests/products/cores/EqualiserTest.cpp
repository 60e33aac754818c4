/*
 * Checks the equaliser from the single band up to the whole product. The designs turn band
 * settings into biquad coefficients, which are tested for their response, their stability and the
 * cases where a band is off. The cascade that runs several biquads over a block is compared with
 * the same sections run one after another. Played sound is then compared with the response that
 * the core reports for its graph.
 */
#include <gtest/gtest.h>

#include "products/equaliser/BandDesigns.h"
#include "products/equaliser/Cascade.h"
#include "tests/products/cores/ProductRig.h"

namespace equaliser {
namespace {

using Rig = ProductRig<EqualiserProduct>;

// In the order of the band indices: the stability test uses one index for this array and for
// kBandParameters.
constexpr std::array kDesigners = {designLfBand, designLmfBand, designMfBand, designHmfBand, designHfBand};

// A failed status is recorded but does not end the test, because ASSERT cannot be used in a
// function that returns a value.
double responseDb(const JBiquadCoefficients& filter, int32_t rate, double frequency) {
    double power = 0.0;
    EXPECT_EQ(biquadPowerGain(rate, frequency, filter, &power), kStatusOk);
    return powerToDb(power);
}

double shownDb(Rig& rig, int32_t band, double frequency) {
    double dB = 0.0;
    EXPECT_EQ(rig.core->getBandResponseDb(band, frequency, &dB), kStatusOk);
    return dB;
}

// One row for each branch of the fits. The levels were worked out apart from this code.
TEST(Equaliser, BandsHaveTheirKnownShapes) {
    // A band at 300 Hz is thus checked at 120, 270 and 390 Hz.
    constexpr std::array kMultiples = {0.4, 0.9, 1.3};
    const struct {
        decltype(&designLfBand) design;
        BandSettings settings;
        int32_t rate;
        std::array<double, 3> levelsDb;  ///< At those multiples of the band's frequency.
    } kCases[] = {
        {designLfBand, {true, 12, 30}, 44100, {12.1677888, 12.1942077, 10.3553922}},
        {designLfBand, {true, -7, 80}, 48000, {-7.3189245, -7.8530506, -3.6960386}},
        {designLfBand, {true, 5, 300}, 96000, {5.4699705, 4.1123667, 2.0670264}},
        {designLmfBand, {true, 9, 50, 0.7}, 48000, {6.8727056, 8.9696190, 8.8124268}},
        {designLmfBand, {true, -12, 400, 5}, 44100, {-0.5561222, -9.0896720, -4.5986081}},
        {designMfBand, {true, -3, 330, 1.5}, 48000, {-1.1638530, -2.9518025, -2.7200405}},
        {designMfBand, {true, 12, 2500, 3}, 32000, {1.4078234, 10.6698532, 7.1270997}},
        {designHmfBand, {true, 6, 16000, 5}, 44100, {0.5984497, 5.0866185, 0.4456972}},
        {designHmfBand, {true, -6, 12000, 1}, 48000, {-3.7278933, -5.9491264, -5.5171420}},
        {designHmfBand, {true, 12, 16000, 2}, 88200, {3.4185949, 11.4947062, 9.1695384}},
        {designHmfBand, {true, -9, 15000, 4}, 192000, {-1.0580825, -8.1633719, -5.5953132}},
        {designHmfBand, {true, 19, 1800, 0.7}, 96000, {12.4767389, 18.8423797, 18.0885517}},
        {designHfBand, {true, 12, 2500}, 44100, {1.3277414, 6.7129755, 10.6924993}},
        {designHfBand, {true, -8, 6374}, 48000, {-0.3203307, -7.4771852, -8.4330842}},
        {designHfBand, {true, 8, 6375}, 48000, {-0.0357583, 6.7723405, 8.3961811}},
        {designHfBand, {true, -12, 25000}, 64000, {-0.9258420, -7.8706329, -8.1928840}},
        {designHfBand, {true, 3, 2600}, 88200, {0.3397434, 2.2096688, 3.0573006}},
        {designHfBand, {true, -5, 4500}, 96000, {-0.2277921, -4.1971706, -5.2258799}},
        {designHfBand, {true, 10, 12000}, 96000, {0.5883985, 9.8720207, 10.1114883}},
        {designHfBand, {true, 12, 25000}, 192000, {1.0737936, 9.3744370, 10.6890448}},
    };
    // In one row the last point lies above half the rate: 1.3 times 25000 is 32500 Hz at a rate of
    // 64000. The response there is the one at 32000 Hz.
    for (const auto& [design, settings, rate, levelsDb] : kCases) {
        for (size_t i = 0; i < kMultiples.size(); ++i) {
            EXPECT_NEAR(responseDb(design(settings, rate), rate, settings.frequency * kMultiples[i]), levelsDb[i], 1e-6)
                << settings.gainDb << " dB at " << settings.frequency << " of " << rate << " Hz";
        }
    }
}

TEST(Equaliser, EveryReachableDesignIsStable) {
    for (const int32_t rate : {8000, 22050, 44100, 48000, 88200, 96000, 768000}) {
        for (int32_t band = 0; band < kBandCount; ++band) {
            const JParameterTableEntry& range = kParameters[kBandParameters[band].frequency];
            for (int32_t step = 0; step <= 20; ++step) {
                // 21 points, both ends of the parameter's range included.
                const double frequency = std::lerp(range.min, range.max, step / 20.0);
                for (const auto& [gainDb, q] : {std::pair{-12.0, 0.7}, {-0.1, 5.0}, {0.1, 0.7}, {12.0, 5.0}}) {
                    const JBiquadCoefficients c = kDesigners[band]({true, gainDb, frequency, q}, rate);
                    // The feedback terms are added, y = ... + a1 * y1 + a2 * y2, which is why a2
                    // is subtracted here. In that form the two conditions hold exactly when both
                    // poles lie inside the unit circle.
                    ASSERT_TRUE(std::fabs(c.a2) < 1.0 && std::fabs(c.a1) < 1.0 - c.a2)
                        << "band " << band << ", " << gainDb << " dB at " << frequency << " of " << rate << " Hz";
                }
            }
        }
    }
}

TEST(Equaliser, ABandIsOffByItsSwitchItsGainOrForLackOfRoom) {
    for (const auto design : kDesigners) {
        EXPECT_EQ(design({false, 6.0, 300.0, 2.0}, 48000), kIdentityBiquad);
        EXPECT_EQ(design({true, 0.0, 300.0, 2.0}, 48000), kIdentityBiquad);
        // 9 Hz below half the rate a band is off, while the shelf below still works at 10 Hz.
        EXPECT_EQ(design({true, 6.0, 15991.0, 2.0}, 32000), kIdentityBiquad);
    }
    EXPECT_NE(designHfBand({true, 6.0, 15990.0}, 32000), kIdentityBiquad);
    // This shelf lies above half the rate, 22050 Hz, and has an effect all the same.
    EXPECT_NE(designHfBand({true, 6.0, 25000.0}, 44100), kIdentityBiquad);
}

TEST(Equaliser, SoundsAsItsGraphShows) {
    constexpr int32_t kRate = 44100;
    const auto levelDb = [](Rig& rig, double frequency) {
        // Plays half a second and measures the last tenth, when the glides and fades from the
        // start are over.
        return host::levelDb(
            std::span<const float>(rig.play(host::sine({frequency, -50.0, kRate}, 1, kRate / 2))[0]).last(kRate / 10));
    };
    for (const double frequency : {60.0, 200.0, 1000.0, 5000.0, 15000.0}) {
        Rig flat(kRate);
        Rig shaped(kRate, EqualiserProduct::kBusy);
        shaped.set({{Param::kLmfFrequency, 0.4f}});
        double sumDb = 0.0;
        // The bands work in series, so their gains multiply and their levels in dB add up.
        // Subtracting the flat rig's level leaves out whatever the rest of the product does to the
        // tone.
        for (int32_t band = 0; band < kBandCount; ++band) sumDb += shownDb(shaped, band, frequency);
        EXPECT_NEAR(levelDb(shaped, frequency) - levelDb(flat, frequency), sumDb, 0.005) << frequency;
    }
}

TEST(Equaliser, TheGraphIsAheadOfGlideAndFade) {
    Rig rig(96000.5, {{Param::kLfGain, 1.0f}, {Param::kLmfGain, 1.0f}, {Param::kLmfFrequency, 0.0f}});
    // A fractional rate is reported as a whole number.
    EXPECT_EQ(rig.core->getSampleRate(), 96000);
    // No audio has been played yet, but the graph already shows the full 12 dB at the band's
    // centre.
    EXPECT_NEAR(shownDb(rig, Band::kLmf, 50.0), 12.0, 1e-6);

    const double shelfDb = shownDb(rig, Band::kLf, 40.0);
    rig.set({{Param::kLfHfIn, 0.0f}});
    EXPECT_EQ(shownDb(rig, Band::kLf, 40.0), 0.0);
    // An index outside the bands gets an answer too: the low shelf as it was before its switch
    // went off, not the zero that the band itself now shows.
    for (const int32_t noBand : {-1, kBandCount}) EXPECT_EQ(shownDb(rig, noBand, 40.0), shelfDb);
}

// Its passes keep the history in the run, so the first samples, the last ones and the shortest runs are where it could
// go wrong. The sections' states need not follow from each other, as after a fade.
TEST(Equaliser, TheCascadeGivesBitForBitWhatItsSectionsGiveInSeries) {
    std::minstd_rand random;
    std::uniform_real_distribution<double> anyValue(-1.0, 1.0);
    // Braces evaluate their elements from left to right, so the draws come in the same order with
    // every compiler.
    const auto anyPair = [&] { return JSamplePair{anyValue(random), anyValue(random)}; };
    const auto same = [](JSamplePair a, JSamplePair b) { return a[0] == b[0] && a[1] == b[1]; };
    // One section more than there are bands, with a second mid band as the last.
    const std::array<JBiquadCoefficients, kBandCount + 1> filters = {
        designLfBand({true, 9.0, 100.0}, 48000),       designLmfBand({true, -6.0, 200.0, 5.0}, 48000),
        designMfBand({true, 3.0, 1000.0, 0.7}, 48000), designHmfBand({true, -12.0, 5000.0, 2.0}, 48000),
        designHfBand({true, 6.0, 10000.0}, 48000),     designMfBand({true, -3.0, 700.0, 1.5}, 48000),
    };
    for (size_t count = 1; count <= filters.size(); ++count) {
        std::array<JBiquadState<JSamplePair>, kBandCount + 1> states, expectedStates;
        for (JBiquadState<JSamplePair>& state : states) state = {anyPair(), anyPair(), anyPair(), anyPair()};
        // Copied before the cascade gets hold of `states`: it updates those in place, so they also
        // have to outlive it.
        expectedStates = states;
        Cascade<kBandCount + 1> cascade;
        for (size_t section = 0; section < count; ++section) cascade.append(filters[section], states[section]);
        // The states are not reset between lengths, so each run goes on from the history of the
        // one before. A run of no samples must leave them untouched.
        for (const size_t length : {0, 1, 2, 3, 4, 5, 128}) {
            std::array<JSamplePair, kMaxRunLength> run, expected;
            for (size_t n = 0; n < length; ++n) run[n] = expected[n] = anyPair();
            cascade.process(::Run(run).first(length));
            for (size_t n = 0; n < length; ++n) {
                for (size_t section = 0; section < count; ++section) {
                    // The plain way, one sample at a time through all the sections.
                    expected[n] = processBiquad(expected[n], filters[section], expectedStates[section]);
                }
                EXPECT_TRUE(same(run[n], expected[n])) << count << " sections, sample " << n << " of " << length;
            }
            // A wrong history would be heard only in the next run, so it is checked right after
            // each one.
            for (size_t section = 0; section < count; ++section) {
                const JBiquadState<JSamplePair>& actual = states[section];
                const JBiquadState<JSamplePair>& wanted = expectedStates[section];
                EXPECT_TRUE(same(actual.x1, wanted.x1) && same(actual.x2, wanted.x2) && same(actual.y1, wanted.y1) &&
                            same(actual.y2, wanted.y2))
                    << count << " sections, section " << section << " after " << length;
            }
        }
    }
}

TEST(Equaliser, ResponsesHaveAnAnswerAtTheirEdges) {
    const JBiquadCoefficients average{.b0 = 0.5, .b1 = 0.5};
    double power = 0.0;
    // A rate of 0 is a failure but still yields a power. This filter passes half the power at a
    // quarter of the rate, and 24000 is a quarter of 96000.
    EXPECT_EQ(biquadPowerGain(0, 24000.0, average, &power), kStatusFailed);
    EXPECT_NEAR(power, 0.5, 1e-12);
    // Above half the rate the answer is the one at half the rate, here 0 dB. Folding 40000 Hz back
    // to 8000 would give about -6 dB.
    EXPECT_NEAR(responseDb({.b0 = 0.5, .b1 = -0.5}, 48000, 40000.0), 0.0, 1e-12);
    // Nothing passes this filter, and its level is a finite -1000 dB, not minus infinity.
    EXPECT_EQ(responseDb({}, 48000, 1000.0), -1000.0);
    // The pole sits exactly at 0 Hz, where the response has no finite value; the answer is 0 dB.
    EXPECT_EQ(responseDb({.b0 = 3.0, .a1 = 1.0}, 48000, 0.0), 0.0);
    EXPECT_EQ(dbToGainFloor(-500.1), 0.0);
}

}  // namespace
}  // namespace equaliser
