#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/dsp/Sections.h"
#include "framework/dsp/Shapers.h"

/// The coefficients of the analogue model at one sample rate. AnalogueChain.h shows where each acts.
struct JAnalogueStageSet {
    JFirstOrderCoefficients allPass;
    JSaturationCoefficients saturation;
    std::array<double, kEvenPolynomialTerms> inputPolynomial{};
    JOnePoleCoefficients dcBlocker;
    JBiquadCoefficients inputBiquad;
    JSoftClipCoefficients softClip;
    JBiquadCoefficients softClipBiquad;
    std::array<double, kEvenPolynomialTerms> outputPolynomial{};
    JFirstOrderCoefficients outputFirstOrder;
    double noiseLevel = 0.0;
    JOnePoleCoefficients noiseFilter;
    JBiquadCoefficients outputBiquad;
};

/// The rates with coefficients of their own, in the order of every table's rows.
inline constexpr std::array<uint32_t, 5> kTabledRates = {44100, 48000, 88200, 96000, 192000};

template <typename Row>
using JRateTable = std::array<Row, kTabledRates.size()>;

/// A section whose zeros are fixed by its type, so that b1 and b2 follow from b0.
struct JSectionRow {
    double b0, a1, a2;
};

/// What sets one product's analogue model apart: rows for the tabled rates, and frequencies in Hz for the others.
struct JAnalogueVoicing {
    struct HighPassRow {
        double c0, c2;
    };

    JRateTable<double> allPass;
    JRateTable<JSectionRow> softClipBiquad;
    JRateTable<HighPassRow> outputFirstOrder;
    JRateTable<double> noiseFilter;
    JRateTable<JSectionRow> outputBiquad;

    double allPassFrequency;
    double softClipLowEdge;
    double softClipHighEdge;
    double outputFirstOrderFrequency;
    double noiseFilterFrequency;
    double outputBiquadFrequency;
};

/// Every stage for `rate`. Allocates, as the designers do: not for the audio thread.
JAnalogueStageSet makeAnalogueStageSet(uint32_t rate, const JAnalogueVoicing& voicing);

// Stages that are the same at every rate. The polynomials fail with room for fewer than two coefficients.

JSaturationCoefficients initSaturationStage();
JSoftClipCoefficients initSoftClipStage();
int32_t initInputPolynomialStage(std::span<double> out);
int32_t initOutputPolynomialStage(std::span<double> out);
double initNoiseLevel();

// Stages that follow the rate: the table's row if there is one, else a design, else (at a rate too low for the design)
// the row of 44.1 kHz.

JFirstOrderCoefficients initAllPassStage(uint32_t rate, const JAnalogueVoicing& voicing);
JBiquadCoefficients initInputBiquadStage(uint32_t rate);
JOnePoleCoefficients initDcBlockerStage(uint32_t rate);
JBiquadCoefficients initSoftClipBiquadStage(uint32_t rate, const JAnalogueVoicing& voicing);
JFirstOrderCoefficients initOutputFirstOrderStage(uint32_t rate, const JAnalogueVoicing& voicing);
JOnePoleCoefficients initNoiseFilterStage(uint32_t rate, const JAnalogueVoicing& voicing);
JBiquadCoefficients initOutputBiquadStage(uint32_t rate, const JAnalogueVoicing& voicing);

// Designers. Frequencies are in Hz, below half the rate.

JFirstOrderCoefficients designAllPassStage(double frequency, uint32_t rate);
JBiquadCoefficients designLowPass2Stage(double frequency, uint32_t rate);
JBiquadCoefficients designBandPassStage(double lowEdge, double highEdge, uint32_t rate);
JFirstOrderCoefficients designHighPass1Stage(double frequency, uint32_t rate);
JOnePoleCoefficients designOnePoleStage(double frequency, uint32_t rate);
JBiquadCoefficients designHighPass2Stage(double frequency, double q, uint32_t rate);
/// At a rate of 0 it designs for kFallbackRate, and fails.
int32_t designDcBlockerStage(double frequency, uint32_t rate, JOnePoleCoefficients& out);

/// Stands in for a rate of 0.
inline constexpr int32_t kFallbackRate = 96000;
