#include "bindings/vst3/base/EditControllerEx1.h"

namespace Brontal::Vst {

Result EditControllerEx1::getUnitInfo(int32_t index, UnitInfo& info) {
    const IPtr<Unit> unit = units.at(index);
    if (!unit) return kResultFalse;
    info = unit->info;
    return kResultOk;
}

Result EditControllerEx1::selectUnit(int32_t unitId) {
    selectedUnit = unitId;
    return kResultOk;
}

}  // namespace Brontal::Vst
