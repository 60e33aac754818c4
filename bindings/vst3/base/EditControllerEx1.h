#pragma once

#include "bindings/vst3/base/EditController.h"
#include "bindings/vst3/interface/IUnitInfo.h"

namespace Brontal::Vst {

class Unit : public Named<"Vst::Unit", FObject> {
public:
    explicit Unit(const UnitInfo& info) : info(info) {}

    const UnitInfo info;
};

/// A controller whose parameters may be grouped in units. It has no program lists. [ui]
class EditControllerEx1 : public Named<"EditControllerEx1", Implementing<EditController, IUnitInfo>> {
public:
    int32_t VST3_CALL getUnitCount() override { return units.itemCount(); }
    Result VST3_CALL getUnitInfo(int32_t index, UnitInfo& info) override;
    int32_t VST3_CALL getSelectedUnit() override { return selectedUnit; }
    /// Any identifier is taken.
    Result VST3_CALL selectUnit(int32_t unitId) override;

    int32_t VST3_CALL getProgramListCount() override { return 0; }
    Result VST3_CALL getProgramListInfo(int32_t, ProgramListInfo&) override { return kResultFalse; }
    Result VST3_CALL getProgramName(int32_t, int32_t, Text128) override { return kResultFalse; }
    Result VST3_CALL getProgramInfo(int32_t, int32_t, const char*, Text128) override { return kResultFalse; }
    Result VST3_CALL hasProgramPitchNames(int32_t, int32_t) override { return kResultFalse; }
    Result VST3_CALL getProgramPitchName(int32_t, int32_t, int16_t, Text128) override { return kResultFalse; }
    Result VST3_CALL getUnitByBus(MediaType, BusDirection, int32_t, int32_t, int32_t&) override { return kResultFalse; }
    Result VST3_CALL setUnitProgramData(int32_t, int32_t, IBStream*) override { return kResultFalse; }

protected:
    TArray<IPtr<Unit>> units;

private:
    int32_t selectedUnit = UnitInfo::kRootId;
};

}  // namespace Brontal::Vst
