#pragma once

#include <vector>

#include "bindings/vst3/JVst3Environment.h"
#include "bindings/vst3/JVst3View.h"
#include "bindings/vst3/base/EditControllerEx1.h"
#include "framekit/vst3/base/CFrameKitTimer.h"
#include "framework/core/JHxpFactory.h"

/// The VST 3 edit controller: it shows the host the processor's parameters, makes the views, and turns what the user
/// does in them into the host's edit gestures. [ui] unless marked.
///
/// It keeps no state of its own. While connected it borrows the processor's effect (see Messages.h), and is the way by
/// which the host's real-time values reach it.
class JVst3ControllerWrapper final
    : public Brontal::Implementing<Brontal::Vst::EditControllerEx1, Brontal::Vst::IMidiMapping>,
      public FrameKit::CBaseObject {
public:
    using Result = Brontal::Result;
    using ParamID = Brontal::Vst::ParamID;
    using EditorView = Brontal::Vst::EditorView;

    /// For the factory; the context is a `JVst3Environment`.
    static Brontal::FUnknown* createInstance(const void* context);

    explicit JVst3ControllerWrapper(const JVst3Environment& surroundings) : environment(surroundings) {}

    // The host

    /// The thread that calls this is taken for the user-interface thread.
    Result VST3_CALL initialize(Brontal::FUnknown* context) override;
    Result VST3_CALL terminate() override;
    Result VST3_CALL connect(Brontal::Vst::IConnectionPoint* other) override;
    Result VST3_CALL disconnect(Brontal::Vst::IConnectionPoint* other) override;
    Result VST3_CALL notify(Brontal::Vst::IMessage* message) override;

    /// [any] Takes the values from the storage, where the processor has just restored them, and not from the stream.
    Result VST3_CALL setComponentState(Brontal::IBStream* state) override;
    Result VST3_CALL setState(Brontal::IBStream*) override { return Brontal::kResultOk; }
    Result VST3_CALL getState(Brontal::IBStream*) override { return Brontal::kResultOk; }

    /// [any] Passes a parameter's value to the effect, or a meter's to the editors. On the user-interface thread,
    /// whatever else the effect then stores is reported to the host; a call from within that report gets no further
    /// than the parameter object, and is answered kResultFalse.
    Result VST3_CALL setParamNormalized(ParamID id, double value) override;
    Brontal::Vst::Parameter* parameterById(ParamID id) override;
    Result VST3_CALL getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller,
                                                 ParamID& id) override;
    /// Null for any name but "editor", and for a product without a panel.
    Brontal::IPlugView* VST3_CALL createView(const char* name) override;

    // The views. A host may have several at once, if only because it makes a new one before it releases the old.

    /// Between the two, the editor is told whenever a part of the effect goes. The processor knows the newest editor.
    void connectEditor(JGuiEditor& editor);
    void disconnectEditor(JGuiEditor& editor);
    /// For as long as a view's frame is open.
    void registerEditorView(EditorView* view) { viewList.add(view); }
    void unregisterEditorView(EditorView* view) { viewList.remove(view); }
    void onViewAttached(EditorView* view) override;
    void onViewRemoved(EditorView* view) override;
    void onViewDestroyed(EditorView* view) override;

    void setParameterFromEditor(int32_t index, float normalized);
    bool sendMessageToEffect(int32_t id, void* data);
    /// The meter buffer is the controller's own; everything else is the effect's.
    bool getEffectInfo(JEffectProperty id, void* out);
    /// [any] Whether the processor is active.
    void setActiveFlag(bool active);
    bool isActiveFlag() const { return activeFlag; }

    // Gestures. The host hears one begin and one end for each, however often they are asked for. Those of the editor
    // take over from the pending ones, which frame the changes that the effect makes by itself. All of one kind end two
    // seconds after the last activity in any: no button comes up to end a turn of the wheel.

    void beginGesture(int32_t index);
    void endGesture(int32_t index);
    void endAllGestures();
    void beginPendingGesture(int32_t index);
    void endPendingGesture(int32_t index);
    void endAllPendingGestures();

    bool receiveNotification(FrameKit::CBaseObject* sender, const char* message) override;

private:
    static constexpr int32_t kTimerPeriodMs = 20;

    Result onEffectMessage(Brontal::Vst::IMessage& message);
    void setFrameworkEffect(JEffect* effect);
    void attachStorage(JParameterStorageBase* storage);
    void forgetEffect();
    void endLink();
    void announceEditor();
    void showActiveFlag();
    void tellEditors(JEffectNotification code, void* data);

    void buildUnits(const JParameterStorageBase& storage);
    void buildParameters(const JParameterStorageBase* storage);
    void rebindParameters(JParameterStorageBase& storage);
    void refreshParametersFromStorage(JParameterStorageBase* storage);
    void followStorage();

    bool alreadyHolds(ParamID id, double value);
    Result applyAndReport(int32_t index, float value);
    bool isUiThread() const;
    void onGestureTimer();

    const JVst3Environment& environment;
    const JHxpFactory::Reference productFactory{JHxpFactory::instance()};
    JVuBuffer meterBuffer{environment.product.meterCount};
    uint64_t uiThread = 0;

    JEffect* frameworkEffect = nullptr;                 ///< The processor's.
    JParameterStorageBase* parameterStorage = nullptr;  ///< The effect's.
    int32_t channelCount = kMonoChannels;
    JShared<bool> activeFlag = true;

    bool settingParameter = false;
    std::vector<float> valueSnapshot;  ///< Of the storage, before and after the effect takes a value.
    std::vector<float> valuesAfterwards;

    std::vector<JGuiEditor*> editors;  ///< The views', oldest first.
    Brontal::TArray<EditorView*> viewList;
    EditorView* attachedView = nullptr;

    std::vector<int32_t> editorGestures;  ///< Parameter indices, in opening order.
    std::vector<int32_t> pendingGestures;
    uint32_t editorGestureTime = 0;  ///< The tick count at the latest activity.
    uint32_t pendingGestureTime = 0;
    FrameKit::CFrameKitTimer gestureTimer{this, kTimerPeriodMs};
};
