#pragma once

#include <array>
#include <cstdint>

#include "framework/core/JResult.h"
#include "framework/core/JShared.h"
#include "framework/dsp/Numbers.h"

template <typename Value>
struct JVuBufferEntry {
    Value value{};
    int32_t sampleOffset = 0;  ///< Samples left until the value becomes current.
};

/// Holds back one meter's values, each until the audio it describes leaves the host.
/// One thread at a time, except where marked. When the ring is full, the oldest value is shown early rather than lost.
template <typename Value, int32_t Capacity>
class JTemplateVuBufferInfo {
public:
    /// Shows `value` and drops what is pending. The offset base stays.
    int32_t reset(Value value) {
        setCurrent(value);
        readIndex = writeIndex = 0;
        return kDone;
    }

    /// `value` falls due `sampleOffset` samples after the offset base.
    void push(Value value, int32_t sampleOffset) {
        if (next(writeIndex) == readIndex) consumeOldest();
        entries[writeIndex] = {value, saturatedSum(sampleOffset, offsetBase)};
        writeIndex = next(writeIndex);
    }

    /// Brings every pending value `samples` nearer.
    void shiftOffsets(int32_t samples) {
        for (int32_t i = readIndex; i != writeIndex; i = next(i)) {
            entries[i].sampleOffset = saturatedSum(entries[i].sampleOffset, -static_cast<double>(samples));
        }
    }

    /// Makes the values that are due current, oldest first.
    void consumeDue() {
        while (readIndex != writeIndex && entries[readIndex].sampleOffset <= 0) consumeOldest();
    }

    /// What will be current `sampleOffset` samples from now. Answers `out`.
    Value* getValueAt(Value* out, int32_t sampleOffset) const {
        getCurrent(out);
        for (int32_t i = readIndex; i != writeIndex && entries[i].sampleOffset <= sampleOffset; i = next(i)) {
            *out = entries[i].value;
        }
        return out;
    }

    /// [any] Answers `out`.
    Value* getCurrent(Value* out) const {
        *out = current;
        return out;
    }

    /// [any]
    void setCurrent(Value value) { current = value; }
    /// [any]
    void setOffsetBase(int32_t samples) { offsetBase = samples; }

private:
    static int32_t next(int32_t index) { return (index + 1) % Capacity; }

    /// The offset base is the host's word for its latency, and can be anything.
    static int32_t saturatedSum(double a, double b) { return truncateToInt(a + b); }

    void consumeOldest() {
        setCurrent(entries[readIndex].value);
        readIndex = next(readIndex);
    }

    std::array<JVuBufferEntry<Value>, Capacity> entries;
    JShared<Value> current;
    JShared<int32_t> offsetBase;
    int32_t readIndex = 0;
    int32_t writeIndex = 0;
};
