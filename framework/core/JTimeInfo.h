#pragma once

#include <cstdint>

/// The host's transport at the start of a block. All zero when the host tells nothing.
struct JTimeInfo {
    static constexpr int32_t kTransportChanged = 0x1;
    static constexpr int32_t kPlaying = 0x2;
    static constexpr int32_t kCycleActive = 0x4;
    static constexpr int32_t kRecording = 0x8;
    static constexpr int32_t kAutomationWriting = 0x40;
    static constexpr int32_t kAutomationReading = 0x80;
    static constexpr int32_t kNanoSecondsValid = 0x100;
    static constexpr int32_t kQuarterPositionValid = 0x200;
    static constexpr int32_t kTempoValid = 0x400;
    static constexpr int32_t kBarStartValid = 0x800;
    static constexpr int32_t kCyclePositionsValid = 0x1000;
    static constexpr int32_t kTimeSignatureValid = 0x2000;
    static constexpr int32_t kSmpteValid = 0x4000;
    static constexpr int32_t kClockValid = 0x8000;
    /// No other bit of `flags` is ever set.
    static constexpr int32_t kAllFlags = 0xFFCF;

    double samplePosition = 0.0;
    double sampleRate = 0.0;
    double nanoSeconds = 0.0;       ///< System time.
    double quarterPosition = 0.0;   ///< In quarter notes, like the bar and cycle positions.
    double tempo = 0.0;             ///< Beats per minute.
    double barStartPosition = 0.0;  ///< Of the last bar that began.
    double cycleStart = 0.0;
    double cycleEnd = 0.0;
    int32_t timeSigNumerator = 0;
    int32_t timeSigDenominator = 0;
    int32_t smpteOffset = 0;
    int32_t smpteFrameRate = 0;
    int32_t samplesToNextClock = 0;
    int32_t flags = 0;
};

static_assert(sizeof(JTimeInfo) == 88, "laid out like the VST 2.4 time record");
