#pragma once

#include <memory>
#include <vector>

#include "bindings/vst3/JRevocablePointer.h"
#include "bindings/vst3/JVst3Environment.h"
#include "bindings/vst3/base/AudioEffect.h"
#include "framework/core/JHxpFactory.h"
#include "framework/core/JParameterChangeList.h"

struct JPoint;

/// The VST 3 processor: it owns the effect of one instance, from `initialize` to `terminate`, and runs the host's
/// blocks through it. [ui] unless marked.
///
/// The controller borrows the effect (see Messages.h) and gives it the host's real-time values directly. The points
/// that come with a block count only offline, where the controller cannot keep up.
class JVst3EffectWrapper final : public Brontal::Vst::AudioEffect, public JEffectWrapper {
public:
    using Result = Brontal::Result;

    /// For the factory; the context is a `JVst3Environment`.
    static Brontal::FUnknown* createInstance(const void* context);

    explicit JVst3EffectWrapper(const JVst3ProductConstants& constants);
    ~JVst3EffectWrapper() override;

    Result VST3_CALL initialize(Brontal::FUnknown* context) override;
    Result VST3_CALL terminate() override;

    /// Answers what the controller says to being given the effect.
    Result VST3_CALL connect(Brontal::Vst::IConnectionPoint* other) override;
    Result VST3_CALL disconnect(Brontal::Vst::IConnectionPoint* other) override;
    Result VST3_CALL notify(Brontal::Vst::IMessage* message) override;

    /// Mono in and out makes the plug-in mono. Anything else makes it stereo, and is answered kResultFalse unless that
    /// is what was asked for. Either way the effect gets a new storage with the same values, and an open editor is
    /// rebuilt.
    Result VST3_CALL setBusArrangements(const Brontal::Vst::Arrangement* inputs, int32_t inputCount,
                                        const Brontal::Vst::Arrangement* outputs, int32_t outputCount) override;
    Result VST3_CALL setupProcessing(const Brontal::Vst::ProcessSetup& setup) override;
    Result VST3_CALL setActive(Brontal::Bool8 state) override;
    uint32_t VST3_CALL getLatencySamples() override { return frameworkEffect ? frameworkEffect->getLatency() : 0; }
    uint32_t VST3_CALL getTailSamples() override { return frameworkEffect ? frameworkEffect->getTailSize() : 0; }

    /// [audio] kResultFalse for 64-bit samples, which are left as they are.
    Result VST3_CALL process(Brontal::Vst::ProcessData& data) override;

    /// [any but audio] A state is "2620", each normalised value as a little-endian float, and what the effect adds.
    /// Reading takes any header, and leaves alone the parameters that a short state does not reach.
    Result VST3_CALL getState(Brontal::IBStream* state) override;
    Result VST3_CALL setState(Brontal::IBStream* state) override;

    bool notifyEditor(JEffectNotification code, void* data) override;
    bool queryEditor(int32_t id, void** out) override;
    void hostValue12(int32_t /*value*/) override {}
    bool getTimeInfo(JTimeInfo* out) override;
    int32_t getHostInfo(char* name) override;
    bool getPlugInDirectory(char* /*path*/, int32_t /*maxLength*/) override { return false; }

private:
    Result createEffect();
    void deleteEffect();
    Result announceEffect();
    Result announceChannelCount(int32_t channels);
    void endLink();

    void addMainBuses(Brontal::Vst::Arrangement input, Brontal::Vst::Arrangement output);
    Result addSideChainBus(int32_t mainChannels);
    Result changeLayout(Brontal::Vst::Arrangement input, Brontal::Vst::Arrangement output);
    void replaceStorage(int32_t channels);
    void refreshEditorAfterBusChange(JPoint position, int32_t channels);

    void applyInputParameterChanges(Brontal::Vst::IParameterChanges* changes);
    void applyInputPoint(Brontal::Vst::ParamID id, int32_t sampleOffset, double value);
    void applyBypassParameter(int32_t index);
    void sendInputEvents(Brontal::Vst::IEventList* events);
    void sendMidi(uint8_t status, int32_t data1, int32_t data2, int32_t sampleOffset);
    void copyProcessContext(const Brontal::Vst::ProcessContext* context);
    Result processAudio(Brontal::Vst::ProcessData& data);
    void publishMeterValues(Brontal::Vst::IParameterChanges* changes);

    const JVst3ProductConstants& product;
    const JHxpFactory::Reference productFactory{JHxpFactory::instance()};
    std::unique_ptr<JEffect> frameworkEffect;
    JParameterStorageBase* parameterStorage = nullptr;  ///< The effect's.
    JRevocablePointer<JGuiEditor> frameworkEditor;      ///< The view's.
    bool hasSideChainBus = false;
    JShared<bool> bypassState;

    // [audio]
    JParameterChangeList parameterChanges;
    JTimeInfo timeInfo;
    Brontal::Vst::ProcessMode previousProcessMode = Brontal::Vst::ProcessMode::kRealTime;
    bool offlineLatch = false;  ///< From an offline block to the end of the next other one that has buses.
};
