#pragma once

#include "bindings/vst3/interface/IParameterChanges.h"

namespace Brontal::Vst {

/// Where a controller reports the user's edits. A value comes back to the processor in the next block's queue.
class IComponentHandler : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);
    /// Flags of `restartComponent`.
    static constexpr int32_t kValuesChanged = 0x4;
    static constexpr int32_t kTitlesChanged = 0x10;

    virtual Result VST3_CALL beginEdit(ParamID id) = 0;
    virtual Result VST3_CALL performEdit(ParamID id, double value) = 0;
    virtual Result VST3_CALL endEdit(ParamID id) = 0;
    virtual Result VST3_CALL restartComponent(int32_t flags) = 0;
};

class IComponentHandler2 : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0xF040B4B3, 0xA36045EC, 0xABCDC045, 0xB4D5A2CC);

    virtual Result VST3_CALL setDirty(Bool8 state) = 0;
    virtual Result VST3_CALL requestOpenEditor(const char* viewName) = 0;
    virtual Result VST3_CALL startGroupEdit() = 0;
    virtual Result VST3_CALL finishGroupEdit() = 0;
};

}  // namespace Brontal::Vst
