/*
 * Turns frequencies into filter coefficients. A design first settles the order through
 * prepareOrder(), then maps its frequencies with prewarp() and writes the sections, from which the
 * copy functions hand results out. No signal is filtered here: the states are only sized and
 * cleared.
 */
#include "framework/dsp/JCascadeFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

constexpr double square(double x) { return x * x; }

/// False when the design has nowhere to write its sections.
bool prepareOrder(JCascadeFilter& filter, int32_t order) {
    // A new order needs both calls: setCascadeOrder() leaves the first-order part alone, so
    // without the reset the coefficients of an odd order would outlive a change to an even one.
    if (filter.order != order) {
        setCascadeOrder(filter, order);
        resetCascadeFilter(filter);
    }
    // Order 1 needs no sections. From order 2 up, empty coefficients mean that freeCascadeFilter()
    // ran and the order has not changed since.
    return order < 2 || !filter.coefficients.empty();
}

/// The coefficient of s in one pole pair of the Butterworth prototype.
double butterworthDamping(int32_t order, int32_t pair) {
    // Order 2 gives 1.414 for its one pair; order 4 gives 0.765 and 1.848. The real pole of an odd
    // order is not covered.
    return -2.0 * std::cos((order + 1 + 2 * pair) * pi / (2 * order));
}

JBiquadCoefficients makeSection(double b0, double b1, double b2, double p1, double p2) {
    // Puts s = (1 - z⁻¹) / (1 + z⁻¹) into s² + p1 s + p2 and divides by d, the factor of the
    // newest output. a1 and a2 have their signs turned because processBiquad() adds the feedback.
    const double d = 1.0 + p1 + p2;
    return {b0 / d, b1 / d, b2 / d, 2.0 * (1.0 - p2) / d, -(1.0 - p1 + p2) / d};
}

JFirstOrderCoefficients makeFirstOrder(double c0, double c1, double k) {
    const double d = 1.0 + k;
    return {c0 / d, c1 / d, (1.0 - k) / d};
}

JBiquadCoefficients amplified(const JBiquadCoefficients& c, double gain) {
    return {c.b0 * gain, c.b1 * gain, c.b2 * gain, c.a1, c.a2};
}

}  // namespace

void initCascadeFilter(JCascadeFilter& filter) { setCascadeOrder(filter, 2); }

void freeCascadeFilter(JCascadeFilter& filter) {
    // Assigning an empty vector gives the memory back, where clear() would keep the capacity.
    // evenOrder stays, which is how resetCascadeFilter() recognises this state.
    filter.states = decltype(filter.states)();
    filter.coefficients = decltype(filter.coefficients)();
}

void setCascadeOrder(JCascadeFilter& filter, int32_t order) {
    freeCascadeFilter(filter);
    filter.order = order;
    filter.oddFlag = order % 2;
    filter.evenOrder = order - filter.oddFlag;
    if (order < 2) return;
    filter.states.resize(order / 2);
    filter.coefficients.resize(order / 2);
}

void resetCascadeFilter(JCascadeFilter& filter) {
    if (filter.evenOrder != 0 && filter.coefficients.empty()) return;
    std::ranges::fill(filter.states, JBiquadState<double>{});
    std::ranges::fill(filter.coefficients, JBiquadCoefficients{});
    filter.firstOrderStates = {};
    filter.firstOrderCoefficients = {};
}

void copySectionCoefficients(const JCascadeFilter& filter, JBiquadCoefficients& out) {
    if (!filter.coefficients.empty()) out = filter.coefficients.front();
}

void copyOnePoleCoefficients(const JCascadeFilter& filter, JFirstOrderCoefficients& out) {
    out = filter.firstOrderCoefficients;
}

void designButterworthHighPass(JCascadeFilter& filter, int32_t order, double frequency, double rate) {
    if (!prepareOrder(filter, order)) return;
    const double k = prewarp(frequency, rate);
    for (int32_t pair = 0; pair < order / 2; ++pair) {
        filter.coefficients[pair] = makeHighPassSection(k * butterworthDamping(order, pair), k * k);
    }
    if (filter.oddFlag) filter.firstOrderCoefficients = makeFirstOrder(1.0, -1.0, k);
}

void designButterworthLowPass(JCascadeFilter& filter, int32_t order, double frequency, double rate) {
    if (!prepareOrder(filter, order)) return;
    const double k = prewarp(frequency, rate);
    for (int32_t pair = 0; pair < order / 2; ++pair) {
        // With a numerator of 1 the section passes 1 / k² at 0 Hz; the gain k² brings that to 1.
        filter.coefficients[pair] = amplified(makeLowPassSection(k * butterworthDamping(order, pair), k * k), k * k);
    }
    if (filter.oddFlag) filter.firstOrderCoefficients = makeFirstOrder(k, k, k);
}

void designButterworthBandPass(JCascadeFilter& filter, int32_t order, double lowEdge, double highEdge, double rate) {
    // Each prototype pole becomes two, so the order doubles: a prototype of order 3 gives three
    // sections, two from its pair and one from its real pole.
    if (!prepareOrder(filter, 2 * order)) return;
    const double k1 = prewarp(lowEdge, rate);
    const double k2 = prewarp(highEdge, rate);
    const double width = k2 - k1;
    for (int32_t pair = 0; pair < order / 2; ++pair) {
        const JBandPassPolePair poles = computeBandPassPolePair(butterworthDamping(order, pair), 1.0, k1, k2);
        filter.coefficients[2 * pair] = amplified(makeBandPassSection(poles.p1, poles.q1), width * width);
        filter.coefficients[2 * pair + 1] = makeBandPassSection(poles.p2, poles.q2);
    }
    // The real pole s + 1 becomes s² + width s + k1 k2. Its section passes 1 / width at the
    // centre, which the gain cancels.
    if (order % 2 == 1) filter.coefficients.back() = amplified(makeBandPassSection(width, k1 * k2), width);
}

void designHighPass2(JCascadeFilter& filter, double frequency, double q, double rate) {
    if (!prepareOrder(filter, 2)) return;
    const double k = prewarp(frequency, rate);
    filter.coefficients.front() = makeHighPassSection(k / q, k * k);
}

void designAllPass1(JCascadeFilter& filter, double frequency, double rate) {
    if (!prepareOrder(filter, 2)) return;
    // Equal to (sin w - 1) / cos w, which however is 0/0 at a quarter of the rate.
    const double k = prewarp(frequency, rate);
    // At a quarter of the rate k is 1 and c is 0, which leaves a delay of one sample: 90 degrees
    // there.
    const double c = (k - 1.0) / (k + 1.0);
    filter.coefficients.front() = {.b0 = c, .b1 = 1.0, .a1 = -c};
}

void setOnePoleCoefficient(JCascadeFilter& filter, double a) {
    prepareOrder(filter, 1);
    filter.firstOrderCoefficients = {a, 0.0, 1.0 - a};
}

void setOnePoleCutoff(JCascadeFilter& filter, double frequency, double rate) {
    // Matches an exponential decay instead of pre-warping: 1 kHz at 48 kHz gives a = 0.123.
    setOnePoleCoefficient(filter, 1.0 - std::exp(-2.0 * pi * frequency / rate));
}

double prewarp(double frequency, double rate) { return std::tan(pi * frequency / rate); }

JBiquadCoefficients makeHighPassSection(double p1, double p2) { return makeSection(1.0, -2.0, 1.0, p1, p2); }
JBiquadCoefficients makeLowPassSection(double p1, double p2) { return makeSection(1.0, 2.0, 1.0, p1, p2); }
JBiquadCoefficients makeBandPassSection(double p1, double p2) { return makeSection(1.0, 0.0, -1.0, p1, p2); }

// Needs edges above 0 and 4 a2 > a1², that is, a complex pole pair. With a1 = 1.414, a2 = 1, k1 =
// 0.5 and k2 = 2, centre is 1, a = c = 1.061, d = 4, e = 2.072 and f = 0.543. The results are p1 =
// 1.604, q1 = 3.097, p2 = 0.518 and q2 = 0.323; q1 q2 equals centre⁴.
JBandPassPolePair computeBandPassPolePair(double a1, double a2, double k1, double k2) {
    const double centre = std::sqrt(k1 * k2);
    const double relativeWidth = (k2 - k1) / centre;

    // The prototype's pole -a + ic, scaled to the band, splits by the complex root f + ie of its square less 4.
    const double a = relativeWidth * a1 / 2.0;
    const double c = relativeWidth * std::sqrt(4.0 * a2 - square(a1)) / 2.0;
    const double d = square(c) + 4.0 - square(a);
    const double e = std::sqrt(std::hypot(a * c, d / 2.0) + d / 2.0);
    const double f = c * a / e;

    const double scale = square(centre) / 4.0;
    return {.p1 = (a + f) * centre,
            .q1 = (square(c + e) + square(a + f)) * scale,
            .p2 = (a - f) * centre,
            .q2 = (square(c - e) + square(a - f)) * scale};
}
