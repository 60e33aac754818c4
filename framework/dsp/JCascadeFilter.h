#pragma once

#include <cstdint>
#include <vector>

#include "framework/dsp/Sections.h"

/// A drawing board for filters: make one, run a design, copy the coefficients out. It holds second-order sections and,
/// at odd orders, a first-order part. Changing the order allocates, so keep it off the audio thread.
///
/// Every design pre-warps its frequencies and uses the bilinear transform. Frequencies are in Hz and must lie below
/// half the rate.
struct JCascadeFilter {
    std::vector<JBiquadState<double>> states;  ///< One per section.
    std::vector<JBiquadCoefficients> coefficients;
    JFirstOrderState<double> firstOrderStates;
    JFirstOrderCoefficients firstOrderCoefficients;
    int32_t evenOrder = 0;  ///< Twice the number of sections.
    int32_t oddFlag = 0;    ///< 1 when the first-order part is in use.
    int32_t order = 0;
};

// Management

/// Order 2, with one cleared section.
void initCascadeFilter(JCascadeFilter& filter);
/// Gives the sections up early. Until the order changes, designs that need them write nothing.
void freeCascadeFilter(JCascadeFilter& filter);
/// Replaces the sections by cleared ones; the first-order part stays.
void setCascadeOrder(JCascadeFilter& filter, int32_t order);
/// Clears all coefficients and states, unless the sections have been given up.
void resetCascadeFilter(JCascadeFilter& filter);

/// The first section; `out` stays as it was when there is none.
void copySectionCoefficients(const JCascadeFilter& filter, JBiquadCoefficients& out);
void copyOnePoleCoefficients(const JCascadeFilter& filter, JFirstOrderCoefficients& out);

// Designs. Each clears the filter only if it has to change its order.

void designButterworthHighPass(JCascadeFilter& filter, int32_t order, double frequency, double rate);
void designButterworthLowPass(JCascadeFilter& filter, int32_t order, double frequency, double rate);
/// `order` is that of the low-pass prototype, and so the number of sections.
void designButterworthBandPass(JCascadeFilter& filter, int32_t order, double lowEdge, double highEdge, double rate);
void designHighPass2(JCascadeFilter& filter, double frequency, double q, double rate);
/// A first-order all-pass that lags by 90 degrees at `frequency`, stored as a section.
void designAllPass1(JCascadeFilter& filter, double frequency, double rate);
/// A smoother that covers the fraction `a` of the remaining way at each sample.
void setOnePoleCoefficient(JCascadeFilter& filter, double a);
void setOnePoleCutoff(JCascadeFilter& filter, double frequency, double rate);

// Building blocks. None allocates.

/// The analogue frequency K that the bilinear transform maps to `frequency`.
double prewarp(double frequency, double rate);

/// The sections s², 1 and s over the pre-warped denominator s² + p1 s + p2.
JBiquadCoefficients makeHighPassSection(double p1, double p2);
JBiquadCoefficients makeLowPassSection(double p1, double p2);
JBiquadCoefficients makeBandPassSection(double p1, double p2);

/// The denominators s² + p1 s + q1 and s² + p2 s + q2.
struct JBandPassPolePair {
    double p1, q1, p2, q2;
};

/// What becomes of the low-pass poles s² + a1 s + a2 in a band-pass between the pre-warped edges k1 and k2.
JBandPassPolePair computeBandPassPolePair(double a1, double a2, double k1, double k2);
