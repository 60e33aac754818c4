#pragma once

#include <algorithm>
#include <cstdint>

namespace FrameKit {

/// What the controls of both builds hold: a value in a range, and the value that the screen shows. [ui]
class ControlValue {
public:
    void setValue(float newValue) { value = newValue; }
    float getValue() const { return value; }
    void setMin(float newMinimum) { minimum = newMinimum; }
    float getMin() const { return minimum; }
    void setMax(float newMaximum) { maximum = newMaximum; }
    float getMax() const { return maximum; }
    void setDefaultValue(float newDefault) { defaultValue = newDefault; }
    float getDefaultValue() const { return defaultValue; }
    void setLastDrawnValue(float drawn) { lastDrawnValue = drawn; }
    float getLastDrawnValue() const { return lastDrawnValue; }
    void setWheelIncrement(float increment) { wheelIncrement = increment; }
    float getWheelIncrement() const { return wheelIncrement; }
    void setTag(int32_t newTag) { tag = newTag; }
    int32_t getTag() const { return tag; }
    /// In milliseconds.
    int32_t getDoubleClickTime() const { return doubleClickTime; }

    /// Brings the value back into the range.
    void bounceValue() { value = std::max(minimum, std::min(value, maximum)); }

protected:
    ControlValue(int32_t tag, int32_t systemDoubleClickTime)
        : tag(tag), doubleClickTime(std::max(systemDoubleClickTime, kShortestDoubleClickTime)) {}
    ~ControlValue() = default;

    bool isValueOnScreen() const { return value == lastDrawnValue; }
    void setValueOnScreen(bool shown) {
        const float anotherValue = value == -1.0f ? 0.0f : -1.0f;
        lastDrawnValue = shown ? value : anotherValue;
    }

private:
    static constexpr int32_t kShortestDoubleClickTime = 250;

    int32_t tag;
    int32_t doubleClickTime;
    float value = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.5f;
    float lastDrawnValue = 1.0f;
    float wheelIncrement = 0.1f;
};

}  // namespace FrameKit
