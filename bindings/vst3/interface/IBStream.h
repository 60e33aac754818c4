#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

enum class SeekOrigin : int32_t { kStart = 0, kCurrent = 1, kEnd = 2 };

/// A host's byte stream. It need not start at position 0, and may report success for fewer bytes than were asked for.
class IBStream : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);

    virtual Result VST3_CALL read(void* buffer, int32_t bytes, int32_t* bytesDone) = 0;
    virtual Result VST3_CALL write(const void* buffer, int32_t bytes, int32_t* bytesDone) = 0;
    virtual Result VST3_CALL seek(int64_t offset, SeekOrigin origin, int64_t* newPosition) = 0;
    virtual Result VST3_CALL tell(int64_t* position) = 0;
};

}  // namespace Brontal
