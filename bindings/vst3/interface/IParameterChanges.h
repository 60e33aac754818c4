#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal::Vst {

using ParamID = uint32_t;

/// The normalised values that one parameter takes during a block.
class IParamValueQueue : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);

    virtual ParamID VST3_CALL getParameterId() = 0;
    virtual int32_t VST3_CALL getPointCount() = 0;
    virtual Result VST3_CALL getPoint(int32_t index, int32_t& sampleOffset, double& value) = 0;
    virtual Result VST3_CALL addPoint(int32_t sampleOffset, double value, int32_t& index) = 0;
};

/// One queue for each parameter that changes during a block. The queues are borrowed, and may be null.
class IParameterChanges : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D);

    virtual int32_t VST3_CALL getParameterCount() = 0;
    virtual IParamValueQueue* VST3_CALL getParameterData(int32_t index) = 0;
    virtual IParamValueQueue* VST3_CALL addParameterData(const ParamID& id, int32_t& index) = 0;
};

}  // namespace Brontal::Vst
