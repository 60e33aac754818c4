#pragma once

#include "bindings/vst3/base/Bus.h"
#include "bindings/vst3/base/ComponentBase.h"
#include "bindings/vst3/base/FUID.h"

namespace Brontal::Vst {

/// The processing half of a plug-in, as far as its buses and the class of its controller. [ui]
class Component : public Named<"Component", Implementing<ComponentBase, IComponent>> {
public:
    Result VST3_CALL initialize(FUnknown* context) override { return ComponentBase::initialize(context); }
    Result VST3_CALL terminate() override;

    /// kResultFalse until `setControllerClass`.
    Result VST3_CALL getControllerClassId(TUID& classId) override;
    int32_t VST3_CALL getBusCount(MediaType type, BusDirection direction) override;
    /// Both answer kResultFalse when there is no such bus.
    Result VST3_CALL getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo& info) override;
    Result VST3_CALL activateBus(MediaType type, BusDirection direction, int32_t index, Bool8 state) override;

    Result VST3_CALL setIoMode(IoMode) override { return kNotImplemented; }
    Result VST3_CALL getRoutingInfo(RoutingInfo&, RoutingInfo&) override { return kNotImplemented; }
    Result VST3_CALL setActive(Bool8) override { return kResultOk; }
    Result VST3_CALL setState(IBStream*) override { return kNotImplemented; }
    Result VST3_CALL getState(IBStream*) override { return kNotImplemented; }

    void setControllerClass(const FUID& classId) { controllerClass = classId; }

    /// Null for an unknown media type.
    BusList* busListFor(MediaType type, BusDirection direction);
    /// Null when there is no such bus.
    Bus* busAt(MediaType type, BusDirection direction, int32_t index);
    void removeAudioBuses();
    void removeEventBuses();
    void removeAllBuses();

protected:
    BusList audioInputs{MediaType::kAudio, BusDirection::kInput};
    BusList audioOutputs{MediaType::kAudio, BusDirection::kOutput};
    BusList eventInputs{MediaType::kEvent, BusDirection::kInput};
    BusList eventOutputs{MediaType::kEvent, BusDirection::kOutput};

private:
    FUID controllerClass;
};

}  // namespace Brontal::Vst
