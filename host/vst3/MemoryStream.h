#pragma once

#include <limits>

#include "bindings/vst3/interface/IBStream.h"
#include "host/Plugin.h"
#include "host/vst3/HostObject.h"

namespace host {

/// A stream that never reports an error: at its limits it succeeds with fewer bytes than it was asked for.
class MemoryStream : public HostObject<IBStream> {
public:
    explicit MemoryStream(std::span<const uint8_t> content = {}) : bytes(content.begin(), content.end()) {}

    Result VST3_CALL read(void* buffer, int32_t count, int32_t* done) override;
    Result VST3_CALL write(const void* buffer, int32_t count, int32_t* done) override;
    Result VST3_CALL seek(int64_t offset, SeekOrigin origin, int64_t* newPosition) override;
    Result VST3_CALL tell(int64_t* current) override;

    Bytes bytes;
    int64_t position = 0;
    int64_t capacity = std::numeric_limits<int32_t>::max();
    int32_t longestRead = std::numeric_limits<int32_t>::max();
};

}  // namespace host
