#pragma once

#include <array>
#include <cstdint>

#include "framework/core/JResult.h"

template <typename State>
struct JMidiBufferEntry {
    State state{};
    int32_t sampleOffset = 0;
};

/// The history of one kind of MIDI state through a block, as time-stamped snapshots. [audio]
///
/// Changes are pushed in the order of their offsets; beginBlock() makes those pushed so far the block's. A full ring
/// merges further changes into its newest entry: their timing suffers, the state at the block's end never does.
template <typename State, int32_t Capacity>
class JTemplateMidiBufferInfo {
public:
    static constexpr int32_t kNoChange = -1;

    explicit JTemplateMidiBufferInfo(const State& initial = {}) { reset(initial); }

    void reset(const State& state) {
        atBlockStart = latest = atBlockEnd = state;
        readIndex = writeIndex = blockEndIndex = 0;
    }

    int32_t push(const State& state, int32_t sampleOffset) {
        latest = state;
        if (next(writeIndex) != readIndex) {
            entries[writeIndex] = {state, sampleOffset};
            writeIndex = next(writeIndex);
        } else if (writeIndex != blockEndIndex) {  // The running block's own entries are never rewritten.
            entries[previous(writeIndex)] = {state, sampleOffset};
        }
        return kDone;
    }

    void beginBlock() {
        blockEndIndex = writeIndex;
        atBlockStart = atBlockEnd;
        atBlockEnd = latest;
    }

    void endBlock() { readIndex = blockEndIndex; }

    const State* blockStartState() const { return &atBlockStart; }
    const State* blockEndState() const { return &atBlockEnd; }
    /// After the most recent push, which may belong to the next block.
    const State* latestState() const { return &latest; }

    /// A change stamped exactly `sampleOffset` is already in force.
    const State* stateAt(int32_t sampleOffset) const {
        const int32_t later = firstChangeAfter(sampleOffset);
        if (later == blockEndIndex) return &atBlockEnd;
        return later == readIndex ? &atBlockStart : &entries[previous(later)].state;
    }

    /// The same four as copies. Each answers `out`.
    State& getBlockStartState(State& out) const { return out = atBlockStart; }
    State& getBlockEndState(State& out) const { return out = atBlockEnd; }
    State& getLatestState(State& out) const { return out = latest; }
    State& getStateAt(State& out, int32_t sampleOffset) const { return out = *stateAt(sampleOffset); }

    /// The number of changes in the current block.
    int32_t getPendingCount() const { return (blockEndIndex - readIndex + Capacity) % Capacity; }

    /// The offset of the block's first change after `sampleOffset`, or kNoChange.
    int32_t getNextChangeOffset(int32_t sampleOffset) const {
        const int32_t later = firstChangeAfter(sampleOffset);
        return later == blockEndIndex ? kNoChange : entries[later].sampleOffset;
    }

private:
    static int32_t next(int32_t index) { return (index + 1) % Capacity; }
    static int32_t previous(int32_t index) { return (index + Capacity - 1) % Capacity; }

    int32_t firstChangeAfter(int32_t sampleOffset) const {
        int32_t index = readIndex;
        while (index != blockEndIndex && entries[index].sampleOffset <= sampleOffset) index = next(index);
        return index;
    }

    std::array<JMidiBufferEntry<State>, Capacity> entries;
    State atBlockStart;
    State latest;
    State atBlockEnd;
    int32_t readIndex = 0;
    int32_t writeIndex = 0;
    int32_t blockEndIndex = 0;
};
