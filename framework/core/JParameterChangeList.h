#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/JResult.h"

struct JParameterChangePoint {
    int32_t sampleOffset = 0;
    int32_t parameterIndex = 0;
    float value = 0.0f;  ///< Normalised.
};

/// The parameter values that came with one block, in their order of arrival. [audio]
class JParameterChangeList {
public:
    /// [ui] kNotDone when memory runs out.
    int32_t reserve(int32_t points);
    void clear() { changes.clear(); }

    /// Does not allocate while the reserved room is at least one point per parameter: a full list gives up its oldest
    /// point that a later one overrides. kNotDone when it has to grow and cannot.
    int32_t addPoint(int32_t sampleOffset, int32_t parameterIndex, float value);

    /// Always kDone.
    int32_t getPointCount(int32_t& count) const;
    /// kNotDone, with nothing written, when there is no such point.
    int32_t getPoint(int32_t index, int32_t& sampleOffset, int32_t& parameterIndex, float& value) const;

private:
    bool dropOverriddenPoint(int32_t incomingParameter);

    std::vector<JParameterChangePoint> changes;
};
