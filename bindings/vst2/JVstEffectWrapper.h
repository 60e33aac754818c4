#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bindings/vst2/JChannelBuffers.h"
#include "bindings/vst2/JMemoryStream.h"
#include "bindings/vst2/JVstParameterStorage.h"
#include "bindings/vst2/Platform.h"
#include "bindings/vst2/VendorRequests.h"
#include "bindings/vst2/base/AudioEffectX.h"
#include "framework/core/JEffect.h"
#include "framework/core/ModuleConstants.h"

class JGuiEditor;

/// What the effect wrapper needs of its editor wrapper beyond AEffEditor.
class JVstEditorLink {
public:
    /// [any] Exists whether or not the window is open; may be null.
    virtual JGuiEditor* frameworkEditor() const = 0;

protected:
    ~JVstEditorLink() = default;
};

/// The VST 2 plug-in object. It owns the framework effect and passes the host's requests to it, and is in turn that
/// effect's way to the host and the editor.
///
/// A subclass supplies effect and storage in initEffect(); the host gets the object only after that has succeeded.
/// Operations are [ui] unless a base tags them otherwise.
class JVstEffectWrapper : public AudioEffectX, public JEffectWrapper, private JIdleTimer::Client {
public:
    using AudioEffectX::AudioEffectX;
    ~JVstEffectWrapper() override;

    // Assembly

    /// Builds the framework side. False when a part of it cannot be had.
    virtual bool initEffect() = 0;
    virtual void afterInitEffect() {}

    /// Closes and deletes the previous effect, and forgets its storage.
    void setFrameworkEffect(std::unique_ptr<JEffect> newEffect);
    /// The effect owns it.
    void setParameterStorage(JVstParameterStorage* newStorage) { storage = newStorage; }
    /// Deletes the previous editor. `Editor` is both an AEffEditor and a JVstEditorLink.
    template <typename Editor>
    void setEditorWrapper(std::unique_ptr<Editor> wrapper) {
        editorLink = wrapper.get();
        setEditor(std::move(wrapper));
    }
    JEffect* frameworkEffect() const { return effect.get(); }
    JVstParameterStorage* parameterStorage() const { return storage; }

    /// Each text is cut to the length that the host allows.
    void setEffectName(std::string_view name) { effectName = name.substr(0, kVstMaxEffectName); }
    void setVendorName(std::string_view name) { vendorName = name.substr(0, kVstMaxVendorText); }
    void setProductName(std::string_view name) { productName = name.substr(0, kVstMaxProductText); }
    void setVendorVersion(int32_t version) { vendorVersion = version; }
    /// From now on canDo() says yes to this entry of kVst2CanDoTable.
    void enableCanDo(std::string_view ability);
    void setNumInputs(int32_t count) override;
    void setNumOutputs(int32_t count) override;

    // Life

    /// Opens the effect first if the host has not. Lets no exception out: the answer is then 1.
    intptr_t dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) override;
    void open() override;
    /// Stops the timer; the effect stays open until it is deleted.
    void close() override { timer.reset(); }
    /// While suspended, blocks pass through unchanged. This is the only bypass that the host has.
    void suspend() override { effect->setBypass(true); }
    void resume() override;
    int32_t startProcess() override;
    int32_t stopProcess() override;
    void setSampleRate(float rate) override;
    void setBlockSize(int32_t frames) override;
    void setBlockSizeAndSampleRate(int32_t frames, float rate);
    /// [any] The timer's call.
    int32_t fxIdle();

    // Processing [audio]

    void processReplacing(float** inputs, float** outputs, int32_t frames) override;
    void process(float** inputs, float** outputs, int32_t frames) override;
    int32_t processEvents(const VstEvents* events) override;
    void sendMidiToEffect(const VstMidiEvent& event);
    void sendSysExToEffect(const VstSysExEvent& event);

    // Parameters

    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    /// The text of a parameter that does not exist is empty.
    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;
    /// Takes a plain value as a bare number.
    bool string2parameter(int32_t index, const char* text) override;
    bool getParameterProperties(int32_t index, VstParameterProperties* properties) override;

    // Programs

    void setProgram(int32_t index) override;
    void setProgramName(const char* name) override { storage->setProgramName(name); }
    void getProgramName(char* name) override { getProgramNameIndexed(0, storage->getCurrentProgram(), name); }
    /// True also for a program that does not exist, whose name is not written.
    bool getProgramNameIndexed(int32_t category, int32_t index, char* name) override;
    /// Copies the current program.
    bool copyProgram(int32_t destination);

    /// A preset is the current program, a bank all of them. The bytes stay valid until the next getChunk().
    int32_t getChunk(void** data, bool isPreset) override;
    /// False, with nothing changed, for bytes that are not a whole chunk.
    bool setChunk(void* data, int32_t byteSize, bool isPreset) override;

    // Identity and abilities

    bool getEffectName(char* text) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override { return vendorVersion; }
    PlugCategory getPlugCategory() override { return hasFlag(effFlagsIsSynth) ? kPlugCategSynth : kPlugCategEffect; }
    int32_t getGetTailSize() override { return effect->getTailSize(); }
    /// Only an instrument describes its outputs.
    bool getOutputProperties(int32_t pin, VstPinProperties* properties) override;
    /// Never -1.
    int32_t canDo(const char* ability) override;
    intptr_t vendorSpecific(int32_t index, intptr_t value, void* pointer, float option) override;

    // The effect's way out

    bool notifyEditor(JEffectNotification code, void* data) override;
    bool queryEditor(int32_t id, void** out) override;
    void hostValue12(int32_t /*value*/) override {}
    bool getTimeInfo(JTimeInfo* timeInfo) override;
    int32_t getHostInfo(char* /*name*/) override { return kNotDone; }
    bool getPlugInDirectory(char* path, int32_t maxLength) override;
    bool suspendsByBypass() const override { return true; }

private:
    using ParameterText = void (JParameterStorageBase::*)(int32_t, char*, int32_t) const;

    void onIdleTimer() override { fxIdle(); }
    JGuiEditor* findFrameworkEditor() const { return editorLink ? editorLink->frameworkEditor() : nullptr; }
    /// A name or a label, which hosts may keep in a project.
    void writeParameterText(ParameterText read, int32_t index, char* text) const;

    // JVstEffectWrapperChunk.cpp
    void buildChunk(bool isPreset);
    bool parseChunk(JMemoryStream& stream, bool isPreset);

    // JVstEffectWrapperRequests.cpp
    VendorAnswer handleVendorRequest(VendorRequest request, void* data);
    static VendorAnswer answerIdentity(IdentityRecord& identity);
    VendorAnswer requestNormalizedToPlain(ConversionRecord& conversion) const;
    VendorAnswer requestPlainToNormalized(ConversionRecord& conversion) const;
    VendorAnswer requestPushMeterValue(const MeterRecord& meter) const;
    VendorAnswer requestParameterName(NameRecord& name) const;
    VendorAnswer requestParameterRange(RangeRecord& range) const;
    VendorAnswer requestCoreValuePair(ValuePairRecord& pair) const;
    VendorAnswer requestCoreValuePair2(ValuePairRecord& pair) const;
    VendorAnswer requestWriteCoreFile(const FileRecord& file) const;
    template <typename Serve>
    VendorAnswer serveForParameter(int32_t index, Serve serve) const;
    template <typename Serve>
    VendorAnswer serveByCore(int32_t index, Serve serve) const;

    std::unique_ptr<JEffect> effect;
    JVstParameterStorage* storage = nullptr;
    JVstEditorLink* editorLink = nullptr;
    std::atomic<bool> opened = false;
    std::unique_ptr<JIdleTimer> timer;

    JChannelBuffers channelBuffers;
    std::vector<uint8_t> chunkBuffer;

    std::string effectName;
    std::string vendorName;
    std::string productName;
    int32_t vendorVersion = 0;
    std::bitset<kVst2CanDoTable.size()> canDoAnswers;
};
