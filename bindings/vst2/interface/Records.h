#pragma once

#include <cstdint>
#include <span>

// The records that dispatcher and host calls point to.

struct ERect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;

    bool operator==(const ERect&) const = default;
};

/// The arguments of effEditKeyDown and effEditKeyUp, gathered.
struct VstKeyCode {
    static constexpr uint8_t kShift = 0x1;
    static constexpr uint8_t kAlternate = 0x2;
    static constexpr uint8_t kCommand = 0x4;
    static constexpr uint8_t kControl = 0x8;

    int32_t character;
    uint8_t virtualKey;  ///< Not a Windows key code; 0 for a plain character.
    uint8_t modifiers;

    bool operator==(const VstKeyCode&) const = default;
};

/// The host's transport. JTimeInfo, its twin in the framework, explains the fields and the flags.
struct VstTimeInfo {
    double samplePosition;
    double sampleRate;
    double nanoSeconds;
    double quarterPosition;
    double tempo;
    double barStartPosition;
    double cycleStart;
    double cycleEnd;
    int32_t timeSigNumerator;
    int32_t timeSigDenominator;
    int32_t smpteOffset;
    int32_t smpteFrameRate;
    int32_t samplesToNextClock;
    int32_t flags;
};

enum VstEventType : int32_t { kVstMidiType = 1, kVstSysExType = 6 };

/// How every event begins. Its type says what follows; its byte size is not to be trusted.
struct VstEvent {
    VstEventType type;
    int32_t byteSize;
    int32_t deltaFrames;  ///< From the start of the next block.
    int32_t flags;
};

struct VstMidiEvent {
    VstEvent header;
    int32_t noteLength;
    int32_t noteOffset;
    uint8_t status;
    uint8_t data1;
    uint8_t data2;
    uint8_t zero;
    int8_t detune;
    uint8_t noteOffVelocity;
    uint8_t reserved[2];
};

struct VstSysExEvent {
    VstEvent header;
    int32_t dumpSize;
    intptr_t reserved1;
    const uint8_t* dump;
    intptr_t reserved2;
};

/// The head of an event list; the events' addresses follow it in memory.
struct VstEvents {
    int32_t count;
    intptr_t reserved;

    std::span<const VstEvent* const> events() const {
        return {reinterpret_cast<const VstEvent* const*>(this + 1), static_cast<size_t>(count > 0 ? count : 0)};
    }
};

struct VstParameterProperties {
    static constexpr int32_t kIsSwitch = 0x1;
    static constexpr int32_t kUsesIntegerRange = 0x2;
    static constexpr int32_t kUsesIntegerStep = 0x8;

    float step;
    float smallStep;
    float largeStep;
    char label[64];
    int32_t flags;
    int32_t minInteger;
    int32_t maxInteger;
    int32_t stepInteger;
    int32_t largeStepInteger;
    char shortLabel[8];
    int16_t displayIndex;
    int16_t category;
    int16_t parametersInCategory;
    int16_t reserved;
    char categoryLabel[24];
    uint8_t spare[16];
};

struct VstPinProperties {
    static constexpr int32_t kActive = 0x1;
    static constexpr int32_t kStereo = 0x2;

    char label[64];
    int32_t flags;
    int32_t arrangementType;
    char shortLabel[8];
    uint8_t spare[48];
};

struct VstSpeaker {
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[64];
    int32_t type;
    uint8_t spare[28];
};

/// The head of an arrangement; one speaker record per channel follows it in memory.
struct VstSpeakerArrangement {
    int32_t type;
    int32_t channelCount;

    VstSpeaker* speakers() { return reinterpret_cast<VstSpeaker*>(this + 1); }
    const VstSpeaker* speakers() const { return reinterpret_cast<const VstSpeaker*>(this + 1); }
};

/// Announces the bank or program that the host is about to load.
struct VstPatchChunkInfo {
    int32_t formatVersion;
    int32_t uniqueID;
    int32_t pluginVersion;
    int32_t elementCount;
    uint8_t spare[48];
};
