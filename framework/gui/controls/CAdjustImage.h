#pragma once

#include <cstdint>

/// A panel's own rule for the frame of a film strip that shows a normalised value.
class CAdjustImage {
public:
    virtual ~CAdjustImage() = default;

    virtual int32_t frameForValue(float value, int32_t frameCount) const = 0;
};
