#pragma once

#include "bindings/vst3/base/ComponentBase.h"
#include "bindings/vst3/base/Parameter.h"

namespace Brontal::Vst {

class EditorView;

/// How the host's user wants knobs to follow the mouse. It holds whatever number the host gave, for all instances.
inline constinit std::atomic<KnobMode> gKnobMode = KnobMode::kCircular;

/// The editing half of a plug-in: a set of parameters, and the way from its views to the host's handler. [ui]
///
/// Asked about a parameter that does not exist, it answers kResultFalse, 0, or the value that it was to convert.
class EditController : public Named<"EditController", Implementing<ComponentBase, IEditController, IEditController2>> {
public:
    Result VST3_CALL initialize(FUnknown* context) override { return ComponentBase::initialize(context); }
    Result VST3_CALL terminate() override;

    int32_t VST3_CALL getParameterCount() override { return parameters.itemCount(); }
    Result VST3_CALL getParameterInfo(int32_t position, ParameterInfo& info) override;
    Result VST3_CALL getParamStringByValue(ParamID id, double value, Text128 text) override;
    Result VST3_CALL getParamValueByString(ParamID id, const char16_t* text, double& value) override;
    double VST3_CALL normalizedParamToPlain(ParamID id, double value) override;
    double VST3_CALL plainParamToNormalized(ParamID id, double plainValue) override;
    double VST3_CALL getParamNormalized(ParamID id) override;
    Result VST3_CALL setParamNormalized(ParamID id, double value) override;
    Result VST3_CALL setComponentHandler(IComponentHandler* handler) override;
    Result VST3_CALL setKnobMode(KnobMode mode) override;

    Result VST3_CALL setComponentState(IBStream*) override { return kNotImplemented; }
    Result VST3_CALL setState(IBStream*) override { return kNotImplemented; }
    Result VST3_CALL getState(IBStream*) override { return kNotImplemented; }
    IPlugView* VST3_CALL createView(const char*) override { return nullptr; }
    Result VST3_CALL openHelp(Bool8) override { return kResultFalse; }
    Result VST3_CALL openAboutBox(Bool8) override { return kResultFalse; }

    /// The three steps of an edit, as the host records them. kResultFalse without a handler.
    virtual Result startParameterEdit(ParamID id);
    virtual Result reportParameterEdit(ParamID id, double value);
    virtual Result finishParameterEdit(ParamID id);

    /// kNotImplemented when the host's handler has no `IComponentHandler2`.
    virtual Result startGroupEdit();
    virtual Result finishGroupEdit();
    virtual Result markStateDirty(bool state);
    virtual Result askHostToOpenEditor(const char* viewName);

    virtual void onViewAttached(EditorView* /*view*/) {}
    virtual void onViewRemoved(EditorView* /*view*/) {}
    virtual void onViewDestroyed(EditorView* /*view*/) {}

    virtual Parameter* parameterById(ParamID id) { return parameters.findById(id); }
    virtual Result copyParameterInfoById(ParamID id, ParameterInfo& info);

protected:
    /// kResultFalse without a handler.
    Result restartComponent(int32_t flags);

    ParameterSet parameters;

private:
    IPtr<IComponentHandler> componentHandler;
    IPtr<IComponentHandler2> componentHandler2;
};

}  // namespace Brontal::Vst
