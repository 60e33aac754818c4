#include "framework/core/JParameterChangeList.h"

#include <algorithm>
#include <exception>

#include "framework/core/Containers.h"

int32_t JParameterChangeList::reserve(int32_t points) {
    try {
        changes.reserve(std::max(points, 0));
        return kDone;
    } catch (const std::exception&) {
        return kNotDone;
    }
}

int32_t JParameterChangeList::addPoint(int32_t sampleOffset, int32_t parameterIndex, float value) {
    const bool hasRoom = changes.size() < changes.capacity() || dropOverriddenPoint(parameterIndex) ||
                         reserve(2 * countOf(changes) + 1) == kDone;
    if (!hasRoom) return kNotDone;
    changes.push_back({sampleOffset, parameterIndex, value});
    return kDone;
}

bool JParameterChangeList::dropOverriddenPoint(int32_t incomingParameter) {
    for (auto point = changes.begin(); point != changes.end(); ++point) {
        const auto overrides = [&](const auto& later) { return later.parameterIndex == point->parameterIndex; };
        if (point->parameterIndex == incomingParameter || std::any_of(point + 1, changes.end(), overrides)) {
            changes.erase(point);
            return true;
        }
    }
    return false;
}

int32_t JParameterChangeList::getPointCount(int32_t& count) const {
    count = countOf(changes);
    return kDone;
}

int32_t JParameterChangeList::getPoint(int32_t index, int32_t& sampleOffset, int32_t& parameterIndex,
                                       float& value) const {
    const JParameterChangePoint* point = elementAt(changes, index);
    if (!point) return kNotDone;
    sampleOffset = point->sampleOffset;
    parameterIndex = point->parameterIndex;
    value = point->value;
    return kDone;
}
