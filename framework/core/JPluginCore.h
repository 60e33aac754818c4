#pragma once

#include <cstdint>

#include "framework/core/JAudioBlock.h"
#include "framework/core/JResult.h"
#include "framework/core/JShared.h"

class JMidiEvent;
class JStream;
class JVuBuffer;

/// The effect as the core base sees it.
class JPluginCoreOwner {
public:
    /// [any] The host's way in: a normalised value for storage and core.
    virtual void setParameter(int32_t index, float normalized) = 0;
    /// Whether bypassing is how this plug-in format suspends.
    virtual bool suspendsByBypass() const = 0;

protected:
    ~JPluginCoreOwner() = default;
};

/// The base of a product's signal processing. Its effect owns it and makes every call.
class JPluginCore {
public:
    /// `owner` is the JEffect; a core that is driven directly may have none.
    explicit JPluginCore(JPluginCoreOwner* owner) : ownerEffect(owner) {}
    JPluginCore(const JPluginCore&) = delete;
    JPluginCore& operator=(const JPluginCore&) = delete;
    virtual ~JPluginCore() = default;

    // Set-up [ui]

    virtual void setVuBuffer(JVuBuffer* buffer) { vuBuffer = buffer; }
    virtual void setMidiEvent(JMidiEvent* event) { midiEvent = event; }
    /// An override must call this one: processBypassed() needs the counts.
    virtual void setChannelCounts(int32_t inputs, int32_t outputs);
    /// In Hz: finite and at least 1.
    virtual void setSampleRate(double /*rate*/) {}
    virtual void setBlockSize(int32_t /*samples*/) {}

    // Control [any]

    /// `index` is always one of the storage's. Several threads may be in here at once, also while a block runs; the
    /// value of the call that stores last must win.
    virtual void setParameter(int32_t /*index*/, float /*plain*/) {}
    virtual void setProgram(int32_t /*index*/) {}
    /// Suspends and resumes where the format does so by bypassing; does nothing elsewhere.
    virtual void setBypass(bool bypass);
    /// Resumes or suspends.
    virtual int32_t setActive(bool active);
    virtual void resume() {}
    virtual void suspend() {}
    virtual void startProcess() {}
    virtual void stopProcess() {}

    // Processing [audio]. An input may be the same buffer as its output.

    virtual void processReplacing(float** /*inputs*/, float** /*outputs*/, int32_t /*frames*/) {}
    /// Copies every input to its output, with 0 for a sample that is not finite; an output without input is silenced.
    virtual void processBypassed(float** inputs, float** outputs, int32_t frames);
    /// The two above for a whole block. Offline its parameter changes are applied first; in real time they reach the
    /// effect by another way. kNotDone, with nothing touched, unless the samples are 32-bit.
    virtual int32_t processBlock(JAudioBlock* block);
    virtual int32_t processBlockBypassed(JAudioBlock* block);
    /// Gives the effect every point at once, in order, regardless of its offset. Null is an empty list.
    virtual int32_t applyParameterChanges(const JParameterChangeList* changes);
    virtual void midiMessage(uint8_t /*status*/, uint8_t /*data1*/, uint8_t /*data2*/, int32_t /*sampleOffset*/) {}
    virtual void sysEx(const uint8_t* /*data*/, int32_t /*size*/, int32_t /*sampleOffset*/) {}

    // Questions from the host [ui]

    virtual int32_t getLatency() const { return 0; }
    virtual int32_t getTailSize() const { return 0; }
    /// Mode 0 is no side chain.
    virtual int32_t getSideChainMode(int32_t bus, int32_t* mode) const;
    /// Vendor requests; false declines.
    virtual bool getRequestValuePair(int32_t /*index*/, int32_t* /*a*/, int32_t* /*b*/) { return false; }
    virtual bool getRequestValuePair2(int32_t /*index*/, int32_t* /*a*/, int32_t* /*b*/) { return false; }
    virtual bool writeRequestFile(int32_t /*index*/, float /*value*/, JStream* /*stream*/) { return false; }

    /// One byte for the product's own use.
    void setFlag(uint8_t flag) { coreFlag = flag; }
    uint8_t getFlag() const { return coreFlag; }

protected:
    JPluginCoreOwner* const ownerEffect;
    JVuBuffer* vuBuffer = nullptr;
    JMidiEvent* midiEvent = nullptr;

private:
    using Process = void (JPluginCore::*)(float**, float**, int32_t);
    int32_t runBlock(JAudioBlock& block, Process process);

    JShared<int32_t> numInputs = 1;
    JShared<int32_t> numOutputs = 1;
    JShared<uint8_t> coreFlag;
};
