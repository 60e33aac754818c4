#pragma once

#include "bindings/vst3/interface/IComponent.h"

namespace Brontal::Vst {

/// A group of parameters.
struct UnitInfo {
    static constexpr int32_t kRootId = 0;
    static constexpr int32_t kNoProgramList = -1;

    int32_t id;
    int32_t parentUnitId;
    Text128 name;
    int32_t programListId;
};

struct ProgramListInfo {
    int32_t id;
    Text128 name;
    int32_t programCount;
};

class IUnitInfo : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1);

    virtual int32_t VST3_CALL getUnitCount() = 0;
    virtual Result VST3_CALL getUnitInfo(int32_t index, UnitInfo& info) = 0;
    virtual int32_t VST3_CALL getProgramListCount() = 0;
    virtual Result VST3_CALL getProgramListInfo(int32_t index, ProgramListInfo& info) = 0;
    virtual Result VST3_CALL getProgramName(int32_t listId, int32_t program, Text128 name) = 0;
    virtual Result VST3_CALL getProgramInfo(int32_t listId, int32_t program, const char* attribute, Text128 value) = 0;
    virtual Result VST3_CALL hasProgramPitchNames(int32_t listId, int32_t program) = 0;
    virtual Result VST3_CALL getProgramPitchName(int32_t listId, int32_t program, int16_t pitch, Text128 name) = 0;
    virtual int32_t VST3_CALL getSelectedUnit() = 0;
    virtual Result VST3_CALL selectUnit(int32_t unitId) = 0;
    virtual Result VST3_CALL getUnitByBus(MediaType type, BusDirection direction, int32_t bus, int32_t channel,
                                          int32_t& unitId) = 0;
    virtual Result VST3_CALL setUnitProgramData(int32_t listOrUnitId, int32_t program, IBStream* data) = 0;
};

}  // namespace Brontal::Vst
