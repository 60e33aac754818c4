#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "bindings/vst2/base/AudioEffect.h"
#include "bindings/vst2/interface/Records.h"

/// Adds the requests and host calls of VST 2.x. Unless overridden, a request is declined with false or 0.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    intptr_t dispatcher(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) override;
    /// Asks the host for events if the plug-in takes any.
    void resume() override;

    // What the host calls: identity and abilities

    virtual bool getEffectName(char* /*text*/) { return false; }
    virtual bool getVendorString(char* /*text*/) { return false; }
    virtual bool getProductString(char* /*text*/) { return false; }
    virtual int32_t getVendorVersion() { return 0; }
    virtual int32_t getVstVersion() { return kVstVersion; }
    virtual PlugCategory getPlugCategory() { return hasFlag(effFlagsIsSynth) ? kPlugCategSynth : kPlugCategUnknown; }
    /// 1 yes, 0 unknown, -1 no.
    virtual int32_t canDo(const char* /*ability*/) { return 0; }
    virtual intptr_t vendorSpecific(int32_t /*index*/, intptr_t /*value*/, void* /*pointer*/, float /*option*/) {
        return 0;
    }
    virtual int32_t getNextShellPlugin(char* /*name*/) { return 0; }

    // Parameters and programs

    virtual bool canParameterBeAutomated(int32_t /*index*/) { return true; }
    virtual bool string2parameter(int32_t /*index*/, const char* /*text*/) { return false; }
    virtual bool getParameterProperties(int32_t /*index*/, VstParameterProperties* /*properties*/) { return false; }
    virtual bool getProgramNameIndexed(int32_t /*category*/, int32_t /*index*/, char* /*name*/) { return false; }
    virtual bool beginSetProgram() { return false; }
    virtual bool endSetProgram() { return false; }
    virtual int32_t beginLoadBank(const VstPatchChunkInfo* /*bank*/) { return 0; }
    virtual int32_t beginLoadProgram(const VstPatchChunkInfo* /*program*/) { return 0; }

    // Processing

    virtual int32_t startProcess() { return 0; }
    virtual int32_t stopProcess() { return 0; }
    /// In samples.
    virtual int32_t getGetTailSize() { return 0; }
    virtual bool setBypass(bool /*bypass*/) { return false; }
    virtual bool setProcessPrecision(int32_t /*precision*/) { return false; }
    virtual bool setPanLaw(int32_t /*law*/, float /*gain*/) { return false; }
    virtual int32_t setTotalSampleToProcess(int32_t samples) { return samples; }
    virtual bool processVariableIo(void* /*buffers*/) { return false; }
    virtual bool offlineNotify(void* /*files*/, int32_t /*fileCount*/, bool /*start*/) { return false; }
    virtual bool offlinePrepare(void* /*tasks*/, int32_t /*taskCount*/) { return false; }
    virtual bool offlineRun(void* /*tasks*/, int32_t /*taskCount*/) { return false; }

    // Pins and speakers

    virtual bool getInputProperties(int32_t /*pin*/, VstPinProperties* /*properties*/) { return false; }
    virtual bool getOutputProperties(int32_t /*pin*/, VstPinProperties* /*properties*/) { return false; }
    virtual bool setSpeakerArrangement(VstSpeakerArrangement* /*input*/, VstSpeakerArrangement* /*output*/) {
        return false;
    }
    virtual bool getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output);

    // MIDI

    /// [audio]
    virtual int32_t processEvents(const VstEvents* /*events*/) { return 0; }
    virtual int32_t getMidiProgramName(int32_t /*channel*/, void* /*name*/) { return 0; }
    /// -1 for none.
    virtual int32_t getCurrentMidiProgram(int32_t /*channel*/, void* /*name*/) { return -1; }
    virtual int32_t getMidiProgramCategory(int32_t /*channel*/, void* /*category*/) { return 0; }
    virtual bool haveMidiProgramsChanged(int32_t /*channel*/) { return false; }
    virtual bool getMidiKeyName(int32_t /*channel*/, void* /*name*/) { return false; }
    virtual int32_t getMidiInputChannelCount() { return 0; }
    virtual int32_t getMidiOutputChannelCount() { return 0; }

    // What the record tells the host

    void isSynth(bool state) { setFlag(effFlagsIsSynth, state); }
    void noTail(bool state) { setFlag(effFlagsNoTail, state); }
    void wantAsyncOperation(bool state) { setFlag(effFlagsAsyncOperation, state); }
    void hasExternalBuffer(bool state) { setFlag(effFlagsExternalBuffer, state); }

    // Calls to the host: who it is. A bool says whether the host served the call; an address may be null.

    bool getHostVendorString(char* text) { return tellHost(audioMasterGetVendorText, text); }
    bool getHostProductString(char* text) { return tellHost(audioMasterGetProductText, text); }
    int32_t getHostVendorVersion() { return askHost(audioMasterGetVendorVersion); }
    int32_t getHostLanguage() { return askHost(audioMasterGetLanguage); }
    bool canHostDo(const char* ability);
    intptr_t hostVendorSpecific(int32_t index, intptr_t value, void* pointer, float option) {
        return callHost(audioMasterVendorSpecific, index, value, pointer, option);
    }
    const char* getDirectory() { return askHostFor<const char>(audioMasterGetDirectory); }

    // Time, set-up and connections

    /// `filter` holds the validity flags wanted. The record is the host's: copy it at once.
    const VstTimeInfo* getTimeInfo(int32_t filter) { return askHostFor<const VstTimeInfo>(audioMasterGetTime, filter); }
    int32_t tempoAt(int32_t position) { return askHost(audioMasterTempoAt, position); }
    int32_t wantEvents(int32_t filter) { return askHost(audioMasterWantMidi, filter); }
    /// Both adopt the host's figure if it has one, and answer the one that now holds.
    float updateSampleRate();
    int32_t updateBlockSize();
    int32_t setOutputSamplerate(float rate);
    int32_t getInputLatency() { return askHost(audioMasterGetInputLatency); }
    int32_t getOutputLatency() { return askHost(audioMasterGetOutputLatency); }
    int32_t willProcessReplacing() { return askHost(audioMasterWillReplace); }
    int32_t getCurrentProcessLevel() { return askHost(audioMasterGetProcessLevel); }
    bool ioChanged() { return tellHost(audioMasterIoChanged); }
    bool needIdle() { return tellHost(audioMasterNeedIdle); }
    AEffect* getPreviousPlug() { return askHostFor<AEffect>(audioMasterGetPreviousPlug); }
    AEffect* getNextPlug() { return askHostFor<AEffect>(audioMasterGetNextPlug); }
    const VstSpeakerArrangement* getInputSpeakerArrangement() {
        return askHostFor<const VstSpeakerArrangement>(audioMasterGetInputArrangement);
    }
    const VstSpeakerArrangement* getOutputSpeakerArrangement() {
        return askHostFor<const VstSpeakerArrangement>(audioMasterGetOutputArrangement);
    }

    // Automation

    bool beginEdit(int32_t index) { return callHost(audioMasterBeginEdit, index) != 0; }
    bool endEdit(int32_t index) { return callHost(audioMasterEndEdit, index) != 0; }
    int32_t getNumAutomatableParameters() { return askHost(audioMasterGetAutomatableCount); }
    int32_t getParameterQuantization() { return askHost(audioMasterGetParameterQuantization); }
    int32_t getAutomationState() { return askHost(audioMasterGetAutomationState); }

    // Offline processing

    bool offlineStart(void* files, int32_t fileCount, int32_t newFileCount) {
        return callHost(audioMasterOfflineStart, newFileCount, fileCount, files) != 0;
    }
    bool offlineRead(void* task, int32_t option, bool readSource) {
        return callHost(audioMasterOfflineRead, readSource, option, task) != 0;
    }
    bool offlineWrite(void* task, int32_t option) { return callHost(audioMasterOfflineWrite, 0, option, task) != 0; }
    bool offlineGetCurrentPass() { return tellHost(audioMasterOfflineGetPass); }
    bool offlineGetCurrentMetaPass() { return tellHost(audioMasterOfflineGetMetaPass); }

    // Windows and files

    bool sizeWindow(int32_t width, int32_t height) { return callHost(audioMasterSizeWindow, width, height) != 0; }
    bool updateDisplay() { return tellHost(audioMasterUpdateDisplay); }
    intptr_t openWindow(void* window) { return callHost(audioMasterOpenWindow, 0, 0, window); }
    bool closeWindow(void* window) { return tellHost(audioMasterCloseWindow, window); }
    bool openFileSelector(void* selector) { return selector && tellHost(audioMasterOpenFileSelector, selector); }
    bool closeFileSelector(void* selector) { return selector && tellHost(audioMasterCloseFileSelector, selector); }
    bool getChunkFile(char* path) { return path && tellHost(audioMasterGetChunkFile, path); }

    // Speaker arrangements of the plug-in's own

    struct FreeArrangement {
        void operator()(VstSpeakerArrangement* arrangement) const { std::free(arrangement); }
    };
    using OwnedArrangement = std::unique_ptr<VstSpeakerArrangement, FreeArrangement>;

    /// Replaces `arrangement` by a blank one. False, with nothing left, for a count that cannot be had.
    static bool allocateArrangement(OwnedArrangement& arrangement, int32_t channelCount);
    static bool deallocateArrangement(OwnedArrangement& arrangement);
    static bool copySpeaker(VstSpeaker* to, const VstSpeaker* from);
    /// Replaces `to` by a copy of `from`.
    static bool matchArrangement(OwnedArrangement& to, const VstSpeakerArrangement* from);

private:
    bool tellHost(HostOpcode opcode, void* pointer = nullptr) { return callHost(opcode, 0, 0, pointer) != 0; }
};
