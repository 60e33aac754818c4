#pragma once

#include <cstdint>

#include "framework/dsp/Numbers.h"
#include "framework/gui/controls/CAdjustImage.h"

/// Spreads a knob's frames evenly over its range, whichever parameter it shows.
class AdjustDialImage final : public CAdjustImage {
public:
    explicit AdjustDialImage(int32_t parameter) : kind(parameter) {}

    int32_t getKind() const { return kind; }
    int32_t frameForValue(float value, int32_t frameCount) const override {
        return truncateToInt(frameCount * static_cast<double>(value) + 0.5);
    }

private:
    int32_t kind;
};
