#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/core/JEffectWrapper.h"
#include "framework/core/JMidiEvent.h"
#include "framework/core/JParameterStorageBase.h"
#include "framework/core/JPluginCore.h"
#include "framework/core/JVuBuffer.h"

/// A plug-in without a format: every request of a host binding enters the product here, goes to the storage and the
/// core in a fixed order, and is reported to the editor.
///
/// The effect owns its four parts: core, storage, meter buffer and MIDI state. Any of them may be missing, and what
/// would go to it then does nothing. They are attached [ui] while no other thread uses the effect, the storage before
/// the core. Operations that answer a bool and notify answer what the editor did.
class JEffect : public JPluginCoreOwner {
public:
    /// `wrapper` outlives the effect; without one there is no host and no editor to ask.
    explicit JEffect(JEffectWrapper* wrapper) : effectWrapper(wrapper) {}
    JEffect(const JEffect&) = delete;
    JEffect& operator=(const JEffect&) = delete;
    virtual ~JEffect() = default;

    // Life and parts [ui]

    void open() { onOpen(); }
    /// Lets go of the four parts, telling the editor of each.
    void close();

    /// Fills the storage, attaches it and selects program 0.
    void setParameterStorage(std::unique_ptr<JParameterStorageBase> storage,
                             std::span<const JParameterDescriptor> parameters,
                             std::span<const JProgramDescriptor> programs);
    /// Attaches the core and tells it everything that the effect knows, down to each parameter.
    void setPluginCore(std::unique_ptr<JPluginCore> core);
    void createVuBuffer(int32_t channelCount);
    void deleteVuBuffer();
    void createMidiEvent();
    void deleteMidiEvent();

    /// Each replaces a part, notifies, and deletes the previous one.
    virtual void attachPluginCore(std::unique_ptr<JPluginCore> core);
    virtual void attachParameterStorage(std::unique_ptr<JParameterStorageBase> storage);
    virtual void attachVuBuffer(std::unique_ptr<JVuBuffer> buffer);
    virtual void attachMidiEvent(std::unique_ptr<JMidiEvent> event);

    JEffectWrapper* getEffectWrapper() const { return effectWrapper; }
    JPluginCore* getPluginCore() const { return pluginCore.get(); }
    JParameterStorageBase* getParameterStorage() const { return parameterStorage.get(); }
    JVuBuffer* getVuBuffer() const { return vuBuffer.get(); }

    // Configuration [ui]

    virtual void setChannelCounts(int32_t inputs, int32_t outputs);
    /// Ignores a rate that is not finite or is below 1 Hz.
    virtual bool setSampleRate(double rate);
    virtual bool setBlockSize(int32_t samples);
    virtual int32_t setActive(bool active);

    // Control [any]. None of these allocates or waits.

    /// Ignores an index that the storage lacks and not-a-number; limits every other value to 0..1. When several
    /// threads set one parameter, storage and core end up with the same value.
    void setParameter(int32_t index, float normalized) override;
    /// Runs `action`, which calls setParameter() once, and answers whether no other call of it overlapped. Only then
    /// can what `action` saw change in the storage be put down to its own call.
    template <typename Action>
    bool isOnlySetterDuring(Action action) const {
        const uint32_t finishedBefore = settersFinished;
        action();
        return settersStarted == finishedBefore + 1;
    }
    float getParameter(int32_t index) const { return getParameterValue(index); }
    /// Selects the program, if there is one of that index, and sends all current values through setParameter().
    virtual void setProgram(int32_t index);
    /// While set, blocks go to the core's bypassed entries.
    virtual bool setBypass(bool state);
    /// How many samples after a block its meter values are shown.
    void setInputLatency(int32_t samples) { inputLatency = samples; }
    virtual bool startProcess();
    virtual bool stopProcess();
    virtual void idle() {}

    // Processing [audio]

    /// kNotDone when the core refuses the block's sample size.
    virtual int32_t processBlock(JAudioBlock* block);
    virtual void processReplacing(float** inputs, float** outputs, int32_t frames);
    virtual void midiMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t sampleOffset);
    virtual void sysEx(const uint8_t* data, int32_t size, int32_t sampleOffset);

    // Questions to the effect [ui]

    /// False for a null `out` or an unknown id.
    virtual bool getProperty(JEffectProperty id, void* out);
    virtual int32_t getLatency() const;
    virtual int32_t getTailSize() const;
    virtual int32_t getSideChainMode(int32_t bus, int32_t* mode) const;
    virtual bool queryOption() { return false; }
    virtual int32_t reservedQueryA() { return kNotDone; }
    virtual int32_t reservedQueryB() { return kNotDone; }

    /// What a product saves beyond its parameters.
    virtual int32_t getExtraChunkSize() { return 0; }
    virtual void writeExtraChunk(JStream* /*stream*/) {}
    virtual void readExtraChunk(JStream* /*stream*/) {}

    // The way to the binding; see JEffectWrapper.

    bool notifyHost(JEffectNotification code, void* data);
    bool queryHost(int32_t id, void** out);
    bool setHostValue(int32_t value);
    bool getTimeInfo(JTimeInfo* timeInfo);
    int32_t getHostName(char* name);
    bool suspendsByBypass() const override;

    // For a product whose parameters move each other [any]: each stores one value and tells the core.

    void applyParameterValue(int32_t index, float normalized);
    void applyParameterPlain(int32_t index, float plain);
    void applyParameterBool(int32_t index, bool on);
    void applyParameterStep(int32_t index, int32_t step);

protected:
    virtual void onOpen() {}
    virtual void onClose() {}
    /// Null when memory runs out.
    virtual std::unique_ptr<JVuBuffer> newVuBuffer(int32_t channelCount);
    virtual std::unique_ptr<JMidiEvent> newMidiEvent();

    /// [any] Where setParameter() and getParameter() end.
    virtual void setParameterValue(int32_t index, float normalized) { applyParameterValue(index, normalized); }
    virtual float getParameterValue(int32_t index) const;
    /// [any]
    virtual void onProgramChanged(int32_t /*index*/) {}
    /// [any] The parameters have just been set in one unbroken run from the first to the last, as in a recall.
    virtual void onAllParametersSet() {}

    JParameterValues programValues;  ///< As they were when the program was selected.
    JParameterValues hostValues;     ///< As setParameter() last received them.
    JShared<int32_t> inputLatency;

private:
    template <typename Part>
    [[nodiscard]] std::unique_ptr<Part> replacePart(std::unique_ptr<Part>& held, std::unique_ptr<Part> part,
                                                    JEffectNotification code);
    template <typename Value>
    bool notifyValue(JEffectNotification code, Value value);

    bool hasParameter(int32_t index) const;
    void applyParameter(int32_t index, float normalized, float plain);
    void trackParameterRun(int32_t index);
    void beginBlock();
    void endBlock(int32_t frames);

    JEffectWrapper* const effectWrapper;
    std::unique_ptr<JMidiEvent> midiEvent;
    std::unique_ptr<JVuBuffer> vuBuffer;
    std::unique_ptr<JParameterStorageBase> parameterStorage;
    std::unique_ptr<JPluginCore> pluginCore;  // Last, so that it goes before the parts it points to.

    std::atomic<uint32_t> settersStarted = 0;
    std::atomic<uint32_t> settersFinished = 0;
    JShared<bool> parameterRunActive;
    JShared<int32_t> lastParameterIndex;
    int32_t numInputs = 1;
    int32_t numOutputs = 1;
    JShared<double> sampleRate = 44100.0;
    JShared<int32_t> blockSize = 1024;
    JShared<bool> bypass;
};
