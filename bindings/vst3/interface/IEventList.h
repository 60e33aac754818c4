#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal::Vst {

/// There are more kinds, none of which an effect of ours reads.
enum class EventType : uint16_t { kNoteOn = 0, kNoteOff = 1, kData = 2 };

struct NoteOn {
    int16_t channel;
    int16_t pitch;
    float tuning;
    float velocity;  ///< 0..1
    int32_t length;
    int32_t noteId;
};

struct NoteOff {
    int16_t channel;
    int16_t pitch;
    float velocity;  ///< 0..1
    int32_t noteId;
    float tuning;
};

struct Event {
    int32_t busIndex;
    int32_t sampleOffset;
    double quarterPosition;
    uint16_t flags;
    EventType type;
    union {
        uint64_t payload[3];  ///< The room and alignment that the largest kind needs.
        NoteOn noteOn;
        NoteOff noteOff;
    };
};

class IEventList : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);

    virtual int32_t VST3_CALL getEventCount() = 0;
    virtual Result VST3_CALL getEvent(int32_t index, Event& event) = 0;
    virtual Result VST3_CALL addEvent(Event& event) = 0;
};

}  // namespace Brontal::Vst
