/*
 * Stores the parameter changes and events that pass between host and processor during a block.
 * Lookups by index refuse anything out of range, so a caller may also count upwards until one
 * fails.
 */
#include "host/vst3/Queues.h"

namespace host {

Result ValueQueue::getPoint(int32_t index, int32_t& sampleOffset, double& value) {
    if (index < 0 || index >= getPointCount()) return kResultFalse;
    sampleOffset = points[index].sampleOffset;
    value = points[index].value;
    return kResultOk;
}

Result ValueQueue::addPoint(int32_t sampleOffset, double value, int32_t& index) {
    // Points are appended in the order of the calls, not sorted by offset; `index` is the new
    // point's place.
    index = getPointCount();
    points.push_back({sampleOffset, value});
    return kResultOk;
}

void ParameterChanges::add(ParamID id, double value, int32_t sampleOffset) {
    int32_t index = 0;
    addParameterData(id, index)->addPoint(sampleOffset, value, index);
}

ValueQueue* ParameterChanges::getParameterData(int32_t index) {
    return index >= 0 && index < queuesInUse ? queues[index].get() : nullptr;
}

ValueQueue* ParameterChanges::addParameterData(const ParamID& id, int32_t& index) {
    // If no queue has this id, the loop ends with `index` equal to `queuesInUse`, which is exactly
    // the slot taken below.
    for (index = 0; index < queuesInUse; ++index) {
        if (queues[index]->id == id) return queues[index].get();
    }
    if (queuesInUse == std::ssize(queues)) queues.push_back(makeObject<ValueQueue>());
    ValueQueue& queue = *queues[queuesInUse++];
    queue.id = id;
    // A reused queue still has an earlier block's points. Clearing them here keeps the vector's
    // memory.
    queue.points.clear();
    return &queue;
}

Result EventList::getEvent(int32_t index, Event& event) {
    if (index < 0 || index >= getEventCount()) return kResultFalse;
    event = events[index];
    return kResultOk;
}

Result EventList::addEvent(Event& event) {
    events.push_back(event);
    return kResultOk;
}

}  // namespace host
