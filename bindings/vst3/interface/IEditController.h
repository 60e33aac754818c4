#pragma once

#include "bindings/vst3/interface/IBStream.h"
#include "bindings/vst3/interface/IComponentHandler.h"
#include "bindings/vst3/interface/IPlugView.h"
#include "bindings/vst3/interface/IPluginFactory.h"

namespace Brontal::Vst {

struct ParameterInfo {
    static constexpr int32_t kCanAutomate = 0x1;
    static constexpr int32_t kReadOnly = 0x2;
    static constexpr int32_t kIsBypass = 0x10000;

    ParamID id;
    Text128 title;
    Text128 shortTitle;
    Text128 units;
    int32_t stepCount;  ///< 0 is continuous; n means n + 1 positions.
    double defaultNormalizedValue;
    int32_t unitId;
    int32_t flags;
};

inline constexpr char kEditorViewName[] = "editor";

/// Values are normalised to 0..1 unless they are called plain.
class IEditController : public IPluginBase {
public:
    static constexpr TUID kId = makeTuid(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);

    virtual Result VST3_CALL setComponentState(IBStream* state) = 0;
    virtual Result VST3_CALL setState(IBStream* state) = 0;
    virtual Result VST3_CALL getState(IBStream* state) = 0;
    virtual int32_t VST3_CALL getParameterCount() = 0;
    virtual Result VST3_CALL getParameterInfo(int32_t position, ParameterInfo& info) = 0;
    virtual Result VST3_CALL getParamStringByValue(ParamID id, double value, Text128 text) = 0;
    virtual Result VST3_CALL getParamValueByString(ParamID id, const char16_t* text, double& value) = 0;
    virtual double VST3_CALL normalizedParamToPlain(ParamID id, double value) = 0;
    virtual double VST3_CALL plainParamToNormalized(ParamID id, double plainValue) = 0;
    virtual double VST3_CALL getParamNormalized(ParamID id) = 0;
    virtual Result VST3_CALL setParamNormalized(ParamID id, double value) = 0;
    virtual Result VST3_CALL setComponentHandler(IComponentHandler* handler) = 0;
    /// The caller gets one reference, or null.
    virtual IPlugView* VST3_CALL createView(const char* name) = 0;
};

enum class KnobMode : int32_t { kCircular = 0, kRelativeCircular = 1, kLinear = 2 };

class IEditController2 : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038);

    virtual Result VST3_CALL setKnobMode(KnobMode mode) = 0;
    virtual Result VST3_CALL openHelp(Bool8 onlyCheck) = 0;
    virtual Result VST3_CALL openAboutBox(Bool8 onlyCheck) = 0;
};

class IMidiMapping : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);
    /// Controllers 0 to 127 are MIDI's own; channel pressure and pitch bend follow.
    static constexpr int32_t kChannelPressure = 128;
    static constexpr int32_t kPitchBend = 129;
    static constexpr int32_t kControllerCount = 130;

    virtual Result VST3_CALL getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller,
                                                         ParamID& id) = 0;
};

}  // namespace Brontal::Vst
