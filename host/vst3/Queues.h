/*
 * Declares the lists a processor reads and fills through VST 3 interfaces, with public storage so
 * that the host can inspect them directly. `ParameterChanges` holds one `ValueQueue` per parameter
 * used in the block; `EventList` is a plain sequence.
 */
#pragma once

#include <vector>

#include "bindings/vst3/interface/IEventList.h"
#include "bindings/vst3/interface/IParameterChanges.h"
#include "host/vst3/HostObject.h"

namespace host {

class ValueQueue final : public HostObject<IParamValueQueue> {
public:
    struct Point {
        int32_t sampleOffset;
        double value;

        bool operator==(const Point&) const = default;
    };

    ParamID VST3_CALL getParameterId() override { return id; }
    int32_t VST3_CALL getPointCount() override { return static_cast<int32_t>(points.size()); }
    Result VST3_CALL getPoint(int32_t index, int32_t& sampleOffset, double& value) override;
    Result VST3_CALL addPoint(int32_t sampleOffset, double value, int32_t& index) override;

    ParamID id = 0;
    std::vector<Point> points;
};

/// It keeps its queues when it is cleared, so a block like an earlier one allocates nothing.
class ParameterChanges final : public HostObject<IParameterChanges> {
public:
    // Just the count is reset. The queues keep their old ids and points until `addParameterData`
    // hands them out again.
    void clear() { queuesInUse = 0; }
    void add(ParamID id, double value, int32_t sampleOffset = 0);

    int32_t VST3_CALL getParameterCount() override { return queuesInUse; }
    ValueQueue* VST3_CALL getParameterData(int32_t index) override;
    // Returns the queue already in use for this id, or takes the next one, so an id has at most
    // one queue in use.
    ValueQueue* VST3_CALL addParameterData(const ParamID& id, int32_t& index) override;

private:
    std::vector<IPtr<ValueQueue>> queues;
    // Queues before this index are current; those from it on are spares with stale content.
    int32_t queuesInUse = 0;
};

class EventList final : public HostObject<IEventList> {
public:
    int32_t VST3_CALL getEventCount() override { return static_cast<int32_t>(events.size()); }
    Result VST3_CALL getEvent(int32_t index, Event& event) override;
    Result VST3_CALL addEvent(Event& event) override;

    std::vector<Event> events;
};

}  // namespace host
