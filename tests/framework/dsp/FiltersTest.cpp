/*
 * Judges filter designs by measurement: an impulse is run through the sections, and the spectrum
 * of the answer is compared with the analogue formula at a few frequencies. Further tests pin down
 * which calls clear the state or leave coefficients alone. The filters keep their state between
 * designs, so the measurement works on a copy.
 */
#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/dsp/JCascadeFilter.h"

namespace {

constexpr double kRate = 48000.0;
constexpr double kProbes[] = {500.0, 2000.0, 3500.0, 6000.0, 15000.0};

/// Measured: the spectrum of the filter's answer to an impulse.
std::complex<double> responseOf(JCascadeFilter filter, double frequency) {
    // The sum is x[n]·e^(-2πi·f·n/rate), with the phasor turned one step per sample instead of
    // being computed anew. `filter` is a by-value copy, so running it doesn't disturb the caller's
    // states.
    const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi * frequency / kRate);
    std::complex<double> phasor = 1.0;
    std::complex<double> sum;
    // The run is cut at 1000 samples, so the answer must have died away by then for the tight
    // tolerances to hold.
    for (int32_t n = 0; n < 1000; ++n, phasor *= turn) {
        double x = n == 0 ? 1.0 : 0.0;
        for (int32_t k = 0; k < filter.evenOrder / 2; ++k)
            x = processBiquad(x, filter.coefficients[k], filter.states[k]);
        // An odd order has one first-order section after its biquads; order 5 runs two biquads and
        // then this.
        if (filter.oddFlag) x = processFirstOrder(x, filter.firstOrderCoefficients, filter.firstOrderStates);
        sum += x * phasor;
    }
    return sum;
}

// The bilinear transform maps a digital frequency to this analogue one, so formulas for analogue
// filters hold exactly. A quarter of the rate, 12000, maps to tan(π/4) = 1.
double warped(double frequency) { return std::tan(std::numbers::pi * frequency / kRate); }

TEST(CascadeFilter, ButterworthDesignsAreMaximallyFlatAtEveryOrder) {
    const double low = warped(2000.0);
    const double high = warped(6000.0);
    JCascadeFilter lowPass, highPass, bandPass;
    for (int32_t order = 1; order <= 6; ++order) {
        designButterworthLowPass(lowPass, order, 2000.0, kRate);
        designButterworthHighPass(highPass, order, 2000.0, kRate);
        designButterworthBandPass(bandPass, order, 2000.0, 6000.0, kRate);
        // The Butterworth magnitude for a corner at 1: whatever the order, w = 1 gives 1/√2.
        const auto prototype = [order](double w) { return 1.0 / std::sqrt(1.0 + std::pow(w, 2 * order)); };
        for (const double frequency : kProbes) {
            SCOPED_TRACE(testing::Message() << "order " << order << " at " << frequency);
            const double w = warped(frequency);
            EXPECT_NEAR(std::abs(responseOf(lowPass, frequency)), prototype(w / low), 1e-9);
            EXPECT_NEAR(std::abs(responseOf(highPass, frequency)), prototype(low / w), 1e-9);
            // The band-pass mapping sends the upper edge to 1 and the lower to -1, and the even
            // power drops the sign, so both edges lie at 1/√2. The probes at 2000 and 6000 hit
            // these edges.
            EXPECT_NEAR(std::abs(responseOf(bandPass, frequency)), prototype((w - low * high / w) / (high - low)),
                        1e-9);
        }
    }
}

// For a second-order high-pass the gain at the corner equals Q, here 3, and a constant input is
// blocked entirely.
TEST(CascadeFilter, AHighPassPeaksByItsQ) {
    JCascadeFilter filter;
    designHighPass2(filter, 2000.0, 3.0, kRate);
    EXPECT_NEAR(std::abs(responseOf(filter, 2000.0)), 3.0, 1e-9);
    EXPECT_NEAR(std::abs(responseOf(filter, 0.0)), 0.0, 1e-9);
}

TEST(CascadeFilter, AnAllPassLagsByAQuarterTurnAtItsCorner) {
    JCascadeFilter filter;
    // Just beside a quarter of the rate, a form in sines and cosines loses all its digits.
    for (const double corner : {2000.0, kRate / 4.0, kRate / 4.0 + 5e-5, 20000.0}) {
        designAllPass1(filter, corner, kRate);
        EXPECT_NEAR(std::arg(responseOf(filter, corner)), -std::numbers::pi / 2.0, 1e-9);
        // Whatever the corner, an all-pass may change the phase but not the level.
        for (const double frequency : kProbes) EXPECT_NEAR(std::abs(responseOf(filter, frequency)), 1.0, 1e-9);
    }
}

TEST(CascadeFilter, ASmootherKeepsTheLevelAndCutsAtItsCorner) {
    JCascadeFilter filter;
    setOnePoleCutoff(filter, 200.0, kRate);
    EXPECT_NEAR(std::abs(responseOf(filter, 0.0)), 1.0, 1e-9);
    // The corner is held to a looser tolerance than the level at 0 Hz, where the gain must be 1.
    EXPECT_NEAR(std::abs(responseOf(filter, 200.0)), std::sqrt(0.5), 1e-4);
}

TEST(CascadeFilter, OnlyAChangeOfOrderClearsIt) {
    JCascadeFilter filter;
    initCascadeFilter(filter);
    // Marks a state and a coefficient by hand. `at` would throw if `initCascadeFilter` left no
    // section.
    filter.states.at(0).y1 = 1.0;
    filter.firstOrderCoefficients.c0 = 1.0;
    // A second-order design on the fresh filter keeps the order, so both marks survive; moving a
    // cutoff thus doesn't interrupt the signal.
    designHighPass2(filter, 100.0, 1.0, kRate);
    JFirstOrderCoefficients firstOrder;
    copyOnePoleCoefficients(filter, firstOrder);
    EXPECT_EQ(firstOrder.c0, 1.0);
    EXPECT_EQ(filter.states[0].y1, 1.0);

    // Going to order 4 changes the layout, and both marks are wiped.
    designButterworthLowPass(filter, 4, 100.0, kRate);
    EXPECT_EQ(filter.firstOrderCoefficients.c0, 0.0);
    EXPECT_EQ(filter.states[0].y1, 0.0);
}

TEST(CascadeFilter, WithoutSectionsNothingIsWrittenOrCopied) {
    JCascadeFilter filter;
    JBiquadCoefficients section = kIdentityBiquad;
    // Order 1 consists of the first-order section alone, so there is no biquad to copy and
    // `section` keeps its value.
    designButterworthLowPass(filter, 1, 100.0, kRate);
    copySectionCoefficients(filter, section);
    EXPECT_EQ(section, kIdentityBiquad);

    designButterworthLowPass(filter, 3, 100.0, kRate);
    copySectionCoefficients(filter, section);
    EXPECT_EQ(section, filter.coefficients[0]);
    const JFirstOrderCoefficients before = filter.firstOrderCoefficients;
    freeCascadeFilter(filter);
    // After the filter is freed, a design at the same order finds no sections to write. The
    // low-pass coefficients from before therefore remain, and a reset doesn't touch them either.
    designButterworthHighPass(filter, 3, 100.0, kRate);
    resetCascadeFilter(filter);
    EXPECT_EQ(filter.firstOrderCoefficients, before);
}

}  // namespace
