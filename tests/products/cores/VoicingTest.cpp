/*
 * Checks the filter coefficients that makeAnalogueStageSet returns against the design functions
 * that compute them from a corner frequency and a rate. The first test walks the tabled rates for
 * both products' voicings and compares within tolerances. The second asks for untabled rates and
 * compares exactly, to pin down when a stage is designed for the rate and when it falls back to
 * the 44.1 kHz coefficients. The expectNear overloads widen the smaller coefficient types to a
 * biquad, so a single loop does the comparing.
 */
#include <gtest/gtest.h>

#include "products/compressor/Voicing.h"
#include "products/equaliser/Voicing.h"

namespace {

void expectNear(const JBiquadCoefficients& a, const JBiquadCoefficients& b, double tolerance) {
    for (const auto term : {&JBiquadCoefficients::b0, &JBiquadCoefficients::b1, &JBiquadCoefficients::b2,
                            &JBiquadCoefficients::a1, &JBiquadCoefficients::a2}) {
        EXPECT_NEAR(a.*term, b.*term, tolerance);
    }
}

void expectNear(const JFirstOrderCoefficients& a, const JFirstOrderCoefficients& b, double tolerance) {
    // The members not listed get the same defaults on both sides, so they compare equal and add no
    // failures of their own.
    expectNear(JBiquadCoefficients{a.c0, a.c1, a.c2}, JBiquadCoefficients{b.c0, b.c1, b.c2}, tolerance);
}

void expectNear(const JOnePoleCoefficients& a, const JOnePoleCoefficients& b, double tolerance) {
    expectNear(JBiquadCoefficients{a.c0, a.c1}, JBiquadCoefficients{b.c0, b.c1}, tolerance);
}

constexpr std::array kVoicings = {compressor::kVoicing, equaliser::kVoicing};

TEST(Voicing, TheDesignersAgreeWithTheRows) {
    // The rows come from frequencies that differ in the last digit of a float.
    constexpr double kTolerance = 1e-6;
    for (const JAnalogueVoicing& voicing : kVoicings) {
        for (const uint32_t rate : kTabledRates) {
            SCOPED_TRACE(rate);
            const JAnalogueStageSet rows = makeAnalogueStageSet(rate, voicing);
            // This corner is a literal because it is the same for both voicings, whereas the two
            // corners below come from the voicing.
            expectNear(rows.inputBiquad, designLowPass2Stage(34.859004974365234, rate), 1e-12);
            expectNear(rows.noiseFilter, designOnePoleStage(voicing.noiseFilterFrequency, rate), kTolerance);
            expectNear(rows.outputBiquad, designHighPass2Stage(voicing.outputBiquadFrequency, 0.7799999117851257, rate),
                       1e-9);

            JOnePoleCoefficients dcBlocker;
            // At 192 kHz the corner is about 4.618 Hz; at the other tabled rates it is twice
            // 4.6176, about 9.235 Hz.
            designDcBlockerStage(rate == 192000 ? 4.61790566935672 : 2.0 * 4.61758242912261, rate, dcBlocker);
            expectNear(rows.dcBlocker, dcBlocker, kTolerance);
        }

        // The corners near 20 kHz move with the rate; the frequencies for other rates are those of the first row.
        const JAnalogueStageSet rows = makeAnalogueStageSet(44100, voicing);
        expectNear(rows.allPass, designAllPassStage(voicing.allPassFrequency, 44100), kTolerance);
        expectNear(rows.softClipBiquad, designBandPassStage(voicing.softClipLowEdge, voicing.softClipHighEdge, 44100),
                   kTolerance);
        expectNear(rows.outputFirstOrder, designHighPass1Stage(voicing.outputFirstOrderFrequency, 44100), kTolerance);

        // And those for 176.4 kHz are the last row's.
        const JAnalogueStageSet last = makeAnalogueStageSet(192000, voicing);
        // These corners are literals shared by both voicings; the voicing's own fields hold the
        // first row's frequencies.
        expectNear(last.allPass, designAllPassStage(40318.375, 192000), kTolerance);
        expectNear(last.softClipBiquad, designBandPassStage(1963.50048828125, 25140.4921875, 192000), kTolerance);
        expectNear(last.outputFirstOrder, designHighPass1Stage(38859.8203125, 192000), kTolerance);
    }
}

TEST(Voicing, OtherRatesAreDesignedWhereTheCornerFits) {
    const JAnalogueVoicing& voicing = equaliser::kVoicing;
    const auto at = [&](uint32_t rate) { return makeAnalogueStageSet(rate, voicing); };
    const JAnalogueStageSet first = at(44100);

    // Half of 32 kHz is 16 kHz, too low for corners near 20 kHz, so these stages must equal the
    // 44.1 kHz ones exactly.
    EXPECT_EQ(at(32000).allPass, first.allPass);
    EXPECT_EQ(at(32000).softClipBiquad, first.softClipBiquad);
    EXPECT_EQ(at(32000).outputFirstOrder, first.outputFirstOrder);
    EXPECT_EQ(at(32000).noiseFilter, first.noiseFilter);
    // Each pair of rates brackets the point where half the rate passes the corner. For the 34.859
    // Hz low-pass, 69 gives 34.5 and falls back, while 70 gives 35 and is designed.
    EXPECT_EQ(at(69).inputBiquad, first.inputBiquad);
    EXPECT_NE(at(70).inputBiquad, first.inputBiquad);
    EXPECT_EQ(at(40).outputBiquad, first.outputBiquad);
    EXPECT_NE(at(41).outputBiquad, first.outputBiquad);
    // Half the rate is 4.5 and then 5, so the deciding corner is the one near 4.6 Hz, not its
    // double.
    EXPECT_EQ(at(9).dcBlocker, first.dcBlocker);
    EXPECT_NE(at(10).dcBlocker, first.dcBlocker);

    // One hertz off a tabled rate is enough to need a design of its own, with the first row's
    // frequency.
    EXPECT_EQ(at(44101).allPass, designAllPassStage(voicing.allPassFrequency, 44101));
    EXPECT_EQ(at(64000).softClipBiquad, designBandPassStage(voicing.softClipLowEdge, voicing.softClipHighEdge, 64000));
    EXPECT_EQ(at(64000).outputFirstOrder, designHighPass1Stage(voicing.outputFirstOrderFrequency, 64000));
    EXPECT_EQ(at(176400).allPass, designAllPassStage(40318.375, 176400));
    EXPECT_EQ(at(176400).softClipBiquad, designBandPassStage(1963.50048828125, 25140.4921875, 176400));
    EXPECT_EQ(at(176400).outputFirstOrder, designHighPass1Stage(38859.8203125, 176400));
}

}  // namespace
