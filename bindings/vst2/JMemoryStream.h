#pragma once

#include <cstdint>

#include "framework/core/JStream.h"

/// A stream over the caller's buffer, which it never outgrows. The position stays within the data.
class JMemoryStream : public JStream {
public:
    /// The first `dataSize` bytes hold data already: 0 for a writer, all for a reader.
    JMemoryStream(void* memory, int32_t memorySize, int32_t dataSize)
        : buffer(static_cast<uint8_t*>(memory)), capacity(memorySize), size(dataSize) {}

    int32_t read(void* out, int32_t count) override;
    int32_t write(const void* in, int32_t count) override;
    int32_t seek(int32_t offset, JSeekOrigin origin) override;
    int32_t tell() override { return position; }
    int32_t getSize() override { return size; }

    /// A stream of its own over what lies between the position and the end of the buffer.
    JMemoryStream rest() const { return {buffer + position, capacity - position, size - position}; }

private:
    uint8_t* const buffer;
    const int32_t capacity;
    int32_t size;
    int32_t position = 0;
};

// Four bytes each, little-endian, on any stream. Bytes beyond the end read as 0.
void writeStreamInt32(JStream& stream, int32_t value);
void writeStreamFloat(JStream& stream, float value);
int32_t readStreamInt32(JStream& stream);
float readStreamFloat(JStream& stream);
