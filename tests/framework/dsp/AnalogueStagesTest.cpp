// The chain as a whole is held to a plain model in the products' tests.

#include <array>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "framework/dsp/AnalogueChain.h"
#include "framework/dsp/FastMath.h"

namespace {

// Saturation is even, c·a·x² / (1 + a·|x|), so -2 gives a positive result. The soft clip is odd,
// b·x / (1 + a·|x|), and levels off at b / a on either side.
TEST(Shapers, BendAsTheirFormulasSay) {
    const JSaturationCoefficients saturation = initSaturationStage();
    const JSoftClipCoefficients softClip = initSoftClipStage();
    EXPECT_NEAR(processSaturation(-2.0, saturation), saturation.c * saturation.a * 4.0 / (1.0 + saturation.a * 2.0),
                1e-15);
    EXPECT_NEAR(processSoftClip(-1e9, softClip), -softClip.b / softClip.a, 1e-15);

    // Here 1 + a·|x| is 1 - 0.5·2 = 0 at an input of 2. The stage must not divide by it and
    // returns b·x = 6 instead, in the scalar form as well as in each lane of a pair.
    const JSoftClipCoefficients withAPole{.a = -0.5, .b = 3.0};
    EXPECT_EQ(processSoftClip(2.0, withAPole), 6.0);
    EXPECT_EQ(processSoftClip(JSamplePair{1.0, -2.0}, withAPole)[1], -6.0);
}

// The terms weight x², x⁴ and so on, and the sum is negated: 0.5 gives -(2·0.25 + 3·0.0625) =
// -0.6875. The limited form holds the input at 16, so 100 gives the same result as 16, while -16
// passes unchanged.
TEST(Shapers, ThePolynomialIsLimitedOnlyInTheChain) {
    constexpr std::array kTerms = {2.0, 3.0};
    for (const double x : {0.5, -16.0, 100.0}) {
        double y = 0.0;
        EXPECT_EQ(processEvenPolynomial(x, kTerms, y), kStatusOk);
        EXPECT_EQ(y, -(2.0 * x * x + 3.0 * x * x * x * x));
        EXPECT_EQ(processLimitedPolynomial(x, kTerms), x > 16.0 ? processLimitedPolynomial(16.0, kTerms) : y);
    }
}

TEST(AnalogueStages, RefuseTooLittleRoomAndARateOfZero) {
    // One element is too little room for these calls. The 7 in each array doubles as a marker: it
    // must survive, which shows that a refused call writes nothing.
    std::array<double, 1> term = {7.0};
    std::array<uint32_t, 1> seed = {7};
    EXPECT_EQ(processEvenPolynomial(1.0, term, term[0]), kStatusFailed);
    EXPECT_EQ(initInputPolynomialStage(term), kStatusFailed);
    EXPECT_EQ(initOutputPolynomialStage(term), kStatusFailed);
    EXPECT_EQ(initNoiseSeeds(1, seed), kStatusFailed);
    EXPECT_EQ(term[0], 7.0);
    EXPECT_EQ(seed[0], 7u);

    // A rate of 0 is reported as a failure, yet the coefficients are still filled in, with those
    // for 96000.
    JOnePoleCoefficients atZero, at96k;
    EXPECT_EQ(designDcBlockerStage(5.0, 0, atZero), kStatusFailed);
    EXPECT_EQ(designDcBlockerStage(5.0, 96000, at96k), kStatusOk);
    EXPECT_EQ(atZero, at96k);
}

TEST(AnalogueNoise, SeedsAreOddAndNeverRepeat) {
    std::array<uint32_t, 2> seeds{};
    std::set<uint32_t> seen;
    for (int32_t instance = 0; instance < 500; ++instance) {
        initNoiseSeeds(makeNoiseSeed(), seeds);
        ASSERT_TRUE(seeds[0] % 2 == 1 && seeds[1] % 2 == 1);
        // The top bit is masked off, so two seeds that differ in that bit alone count as a repeat.
        ASSERT_TRUE(seen.insert(seeds[0] & 0x7FFFFFFF).second);
    }
    // Seed 0 is a special case with a fixed pair, to which the rule of odd seeds doesn't apply.
    initNoiseSeeds(0, seeds);
    EXPECT_EQ(seeds, (std::array<uint32_t, 2>{100, 50}));
}

TEST(AnalogueChain, GivesOneChannelTheSameBitsAloneAsInAPair) {
    // Draws for both lanes and hands on the second, so the single channel receives exactly the
    // noise that the right lane of the pair gets. Both noise sources must start from the same
    // state for this to hold.
    struct RightNoise {
        double draw() { return both.draw()[1]; }
        JAnalogueNoise both;
    };
    JAnalogueVoicing voicing{};
    voicing.allPassFrequency = voicing.softClipHighEdge = voicing.outputFirstOrderFrequency = 19000.0;
    voicing.softClipLowEdge = voicing.noiseFilterFrequency = voicing.outputBiquadFrequency = 2000.0;
    const JAnalogueStageSet stages = makeAnalogueStageSet(64000, voicing);

    std::array<double, kMaxRunLength> alone, aloneTraces;
    std::array<JSamplePair, kMaxRunLength> paired, pairedTraces;
    for (int32_t n = 0; n < kMaxRunLength; ++n) {
        // The growing swing takes the chain from silence to high levels. The left lane stays at a
        // constant 1, so a mix-up of lanes would show in the right one.
        alone[n] = n * std::sin(n);
        paired[n] = JSamplePair{1.0, alone[n]};
    }
    RightNoise rightNoise;
    JAnalogueNoise noise;
    JAnalogueChannelState<double> aloneState;
    JAnalogueChannelState<JSamplePair> pairedState;
    processInputChain<double>(alone, aloneTraces, rightNoise, stages, aloneState);
    processInputChain<JSamplePair>(paired, pairedTraces, noise, stages, pairedState);
    // The comparison is exact on purpose: a tolerance would hide a different order of operations
    // between the scalar and the paired code.
    for (int32_t n = 0; n < kMaxRunLength; ++n) EXPECT_EQ(alone[n], paired[n][1]) << n;
}

TEST(FastMath, IsRightToThreeTenMillionthsOfADb) {
    // The bound is given in dB and divided by the dB in an octave, because the errors below are
    // differences of base-2 logarithms.
    constexpr double kToleranceOctaves = 3e-7 / kDbPerOctave;
    for (int32_t step = -3000; step <= 3000; ++step) {
        // One lane covers ±3 octaves in fine steps, the other about ±130 in coarse ones, so the
        // lanes never share an exponent except near zero.
        const JSamplePair octaves{step / 1000.0, step / 23.0};
        const JSamplePair powers = fastExp2(octaves);
        const JSamplePair logarithms = fastLog2(JSamplePair{std::exp2(octaves[0]), std::exp2(octaves[1])});
        for (const int lane : {0, 1}) {
            ASSERT_NEAR(std::log2(powers[lane]), octaves[lane], kToleranceOctaves);
            ASSERT_NEAR(logarithms[lane], octaves[lane], kToleranceOctaves);
        }
    }
    // Very low inputs stop at 2^-500 rather than running down to 0.
    EXPECT_EQ(fastExp2(bothLanes(-1e9))[0], 0x1p-500);
}

}  // namespace
