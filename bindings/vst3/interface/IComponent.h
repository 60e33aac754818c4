#pragma once

#include "bindings/vst3/interface/IBStream.h"
#include "bindings/vst3/interface/IPluginFactory.h"

namespace Brontal::Vst {

enum class MediaType : int32_t { kAudio = 0, kEvent = 1 };
enum class BusDirection : int32_t { kInput = 0, kOutput = 1 };
enum class BusType : int32_t { kMain = 0, kAux = 1 };
enum class IoMode : int32_t { kSimple = 0, kAdvanced = 1, kOffline = 2 };

struct BusInfo {
    static constexpr uint32_t kDefaultActive = 1;

    MediaType mediaType;
    BusDirection direction;
    int32_t channelCount;
    Text128 name;
    BusType busType;
    uint32_t flags;
};

struct RoutingInfo {
    MediaType mediaType;
    int32_t busIndex;
    int32_t channel;
};

class IComponent : public IPluginBase {
public:
    static constexpr TUID kId = makeTuid(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);

    virtual Result VST3_CALL getControllerClassId(TUID& classId) = 0;
    virtual Result VST3_CALL setIoMode(IoMode mode) = 0;
    virtual int32_t VST3_CALL getBusCount(MediaType type, BusDirection direction) = 0;
    virtual Result VST3_CALL getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo& info) = 0;
    virtual Result VST3_CALL getRoutingInfo(RoutingInfo& input, RoutingInfo& output) = 0;
    virtual Result VST3_CALL activateBus(MediaType type, BusDirection direction, int32_t index, Bool8 state) = 0;
    virtual Result VST3_CALL setActive(Bool8 state) = 0;
    virtual Result VST3_CALL setState(IBStream* state) = 0;
    virtual Result VST3_CALL getState(IBStream* state) = 0;
};

}  // namespace Brontal::Vst
