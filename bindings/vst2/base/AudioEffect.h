#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "bindings/vst2/base/AEffEditor.h"
#include "bindings/vst2/interface/AEffect.h"
#include "framework/core/JShared.h"

/// The plug-in's side of the VST 2 interface: owns the record that the host holds, turns the host's calls on it into
/// virtual operations, and wraps the host callback.
///
/// Once the host has the record, it owns the object: effClose deletes it. Operations run on whichever thread the host
/// calls on, without a lock. Any pointer that comes from the host may be null.
class AudioEffect {
public:
    /// Without a host callback every question to the host is answered with 0.
    AudioEffect(audioMasterCallback hostCallback, int32_t programCount, int32_t parameterCount);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect() = default;

    // Life. A host may send effClose from inside a call that the editor makes to it.

    /// Between the two, effClose leaves the deletion to the last letGo().
    void retain() { ++holders; }
    void letGo();
    /// The end of effClose: closes the editor, makes no more calls to the host, and gives up the host's hold.
    void leaveHost();

    // What the host calls

    virtual intptr_t dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual void setBlockSize(int32_t frames) { blockSize = frames; }

    /// [audio] An output may be the same memory as an input. process() adds to the outputs.
    virtual void processReplacing(float** inputs, float** outputs, int32_t frames) = 0;
    virtual void processDoubleReplacing(double** /*inputs*/, double** /*outputs*/, int32_t /*frames*/) {}
    virtual void process(float** /*inputs*/, float** /*outputs*/, int32_t /*frames*/) {}

    /// [any] Values are 0..1.
    virtual void setParameter(int32_t /*index*/, float /*value*/) {}
    virtual float getParameter(int32_t /*index*/) { return 0.0f; }
    virtual void getParameterName(int32_t /*index*/, char* text) { clearText(text); }
    virtual void getParameterLabel(int32_t /*index*/, char* text) { clearText(text); }
    virtual void getParameterDisplay(int32_t /*index*/, char* text) { clearText(text); }

    /// [any] The dispatcher passes on only programs that exist.
    virtual void setProgram(int32_t index) { currentProgram = index; }
    virtual int32_t getProgram() { return currentProgram; }
    virtual void setProgramName(const char* /*name*/) {}
    virtual void getProgramName(char* name) { clearText(name); }

    /// Points `*data` at bytes that the plug-in keeps, and answers how many they are.
    virtual int32_t getChunk(void** /*data*/, bool /*isPreset*/) { return 0; }
    virtual bool setChunk(void* /*data*/, int32_t /*byteSize*/, bool /*isPreset*/) { return false; }

    /// The level of a plug-in that meters itself. Its opcode is retired.
    virtual float getVu() { return 0.0f; }

    // What the record tells the host

    AEffect* getAeffect() { return &record; }
    void setUniqueID(int32_t id) { record.uniqueID = id; }
    virtual void setNumInputs(int32_t count) { record.numInputs = count; }
    virtual void setNumOutputs(int32_t count) { record.numOutputs = count; }
    void setInitialDelay(int32_t samples) { record.initialDelay = samples; }
    void setRealtimeQualities(int32_t qualities) { record.realQualities = qualities; }
    void setOfflineQualities(int32_t qualities) { record.offQualities = qualities; }
    void canProcessReplacing(bool state) { setFlag(effFlagsCanReplacing, state); }
    void canDoubleReplacing(bool state) { setFlag(effFlagsCanDoubleReplacing, state); }
    void programsAreChunks(bool state) { setFlag(effFlagsProgramsAreChunks, state); }
    void hasVu(bool state) { setFlag(effFlagsHasVu, state); }
    void hasClip(bool state) { setFlag(effFlagsHasClip, state); }
    void canMono(bool state) { setFlag(effFlagsCanMono, state); }

    /// Deletes the previous editor, and tells the host whether there is one.
    void setEditor(std::unique_ptr<AEffEditor> newEditor);
    AEffEditor* getEditor() const { return editor.get(); }

    float getSampleRate() const { return sampleRate; }
    int32_t getBlockSize() const { return blockSize; }

    // Calls to the host

    /// Sets the parameter and has the host record the change.
    void setParameterAutomated(int32_t index, float value);
    /// 1 for a host that does not say.
    int32_t getMasterVersion();
    int32_t getCurrentUniqueId() { return askHost(audioMasterCurrentUniqueId); }
    /// The host may call the dispatcher from inside this.
    void masterIdle() { callHost(audioMasterIdle); }
    bool isInputConnected(int32_t pin) { return callHost(audioMasterPinConnected, pin, 0) == 0; }
    bool isOutputConnected(int32_t pin) { return callHost(audioMasterPinConnected, pin, 1) == 0; }

    // Numbers as text, into `maxLength + 1` bytes

    /// An amplitude factor in dB; "-oo" for silence.
    static void dB2string(float factor, char* text, int32_t maxLength);
    /// A period in samples, as a frequency and as a time.
    void Hz2string(float samples, char* text, int32_t maxLength) const;
    void ms2string(float samples, char* text, int32_t maxLength) const;
    /// "Huge!" for a number that eight characters cannot show.
    static void float2string(float value, char* text, int32_t maxLength);
    static void int2string(int32_t value, char* text, int32_t maxLength);

protected:
    /// A dispatcher `value` as a count or code. One too large for that must not wrap round into a valid one.
    static int32_t narrow(intptr_t value);

    void setFlag(AEffectFlag flag, bool state) { record.flags = state ? record.flags | flag : record.flags & ~flag; }
    bool hasFlag(AEffectFlag flag) const { return (record.flags & flag) != 0; }

    intptr_t callHost(HostOpcode opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr,
                      float option = 0.0f);
    /// For an answer that is a number, and for one that is an address.
    int32_t askHost(HostOpcode opcode, intptr_t value = 0) { return static_cast<int32_t>(callHost(opcode, 0, value)); }
    template <typename Record>
    Record* askHostFor(HostOpcode opcode, intptr_t value = 0) {
        return reinterpret_cast<Record*>(callHost(opcode, 0, value));
    }

    const int32_t numPrograms;
    const int32_t numParams;
    JShared<float> sampleRate = 44100.0f;
    JShared<int32_t> blockSize = 1024;
    JShared<int32_t> currentProgram;
    AEffect record{};

private:
    static void clearText(char* text);

    JShared<audioMasterCallback> audioMaster;
    std::atomic<int32_t> holders = 1;  ///< The first is the host.
    std::unique_ptr<AEffEditor> editor;
};
