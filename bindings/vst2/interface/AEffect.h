#pragma once

#include <cstdint>

#include "bindings/vst2/interface/Opcodes.h"

// What a VST 2.4 host and plug-in hold of each other. Every function has the C calling convention, which is the
// compilers' default, and no exception may leave one.

/// The first character goes into the top byte.
constexpr int32_t fourCharacterCode(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr int32_t kEffectMagic = fourCharacterCode("VstP");
inline constexpr int32_t kEffectIdentity = fourCharacterCode("NvEf");
inline constexpr int32_t kVstVersion = 2400;

// The most characters of each text, the terminator not counted.
inline constexpr int32_t kVstMaxParameterText = 8;
inline constexpr int32_t kVstMaxProgramName = 24;
inline constexpr int32_t kVstMaxEffectName = 32;
inline constexpr int32_t kVstMaxVendorText = 64;
inline constexpr int32_t kVstMaxProductText = 64;

enum AEffectFlag : int32_t {
    effFlagsHasEditor = 0x1,
    effFlagsHasClip = 0x2,
    effFlagsHasVu = 0x4,
    effFlagsCanMono = 0x8,
    effFlagsCanReplacing = 0x10,
    effFlagsProgramsAreChunks = 0x20,
    effFlagsIsSynth = 0x100,
    effFlagsNoTail = 0x200,
    effFlagsAsyncOperation = 0x400,
    effFlagsExternalBuffer = 0x800,
    effFlagsCanDoubleReplacing = 0x1000,
};

enum PlugCategory : int32_t { kPlugCategUnknown = 0, kPlugCategEffect = 1, kPlugCategSynth = 2 };

struct AEffect;

/// The host's one function. `effect` may be null for audioMasterVersion.
using audioMasterCallback = intptr_t (*)(AEffect* effect, HostOpcode opcode, int32_t index, intptr_t value,
                                         void* pointer, float option);
/// The module's one function: a new instance, or null.
using PluginEntry = AEffect* (*)(audioMasterCallback audioMaster);

/// One instance. It keeps its address until effClose, which frees it.
struct AEffect {
    template <typename Sample>
    using Process = void (*)(AEffect* effect, Sample** inputs, Sample** outputs, int32_t frames);

    int32_t magic;
    intptr_t (*dispatcher)(AEffect* effect, EffectOpcode opcode, int32_t index, intptr_t value, void* pointer,
                           float option);
    Process<float> process;  ///< Adds to the outputs.
    void (*setParameter)(AEffect* effect, int32_t index, float value);
    float (*getParameter)(AEffect* effect, int32_t index);
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;  ///< AEffectFlag
    intptr_t reserved[2];
    int32_t initialDelay;  ///< Latency in samples.
    int32_t realQualities;
    int32_t offQualities;
    float ioRatio;
    void* object;  ///< The plug-in's own.
    void* user;    ///< The host's own.
    int32_t uniqueID;
    int32_t version;
    Process<float> processReplacing;
    Process<double> processDoubleReplacing;
    uint8_t spare[56];
};
