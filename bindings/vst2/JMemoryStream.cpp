/*
 * Moves bytes between callers and one fixed buffer at a shared position, and puts four-byte
 * integers and floats on top of any stream's read and write.
 */
#include "bindings/vst2/JMemoryStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

int32_t JMemoryStream::read(void* out, int32_t count) {
    // With 10 bytes of data and the position at 8, a request for 4 moves 2.
    const int32_t moved = std::min(count, size - position);
    if (moved < 1) return 0;
    std::memcpy(out, buffer + position, moved);
    position += moved;
    return moved;
}

int32_t JMemoryStream::write(const void* in, int32_t count) {
    const int32_t moved = std::min(count, capacity - position);
    if (moved < 1) return 0;
    std::memcpy(buffer + position, in, moved);
    position += moved;
    // Overwriting earlier data leaves the size alone; writing past its end extends it.
    size = std::max(size, position);
    return moved;
}

int32_t JMemoryStream::seek(int32_t offset, JSeekOrigin origin) {
    // Summed in 64 bits, so that a large offset is clamped instead of overflowing.
    const int64_t base = origin == JSeekOrigin::kCurrent ? position : origin == JSeekOrigin::kEnd ? size : 0;
    position = static_cast<int32_t>(std::clamp<int64_t>(base + offset, 0, size));
    return position;
}

void writeStreamInt32(JStream& stream, int32_t value) { stream.write(&value, sizeof value); }

void writeStreamFloat(JStream& stream, float value) { writeStreamInt32(stream, std::bit_cast<int32_t>(value)); }

int32_t readStreamInt32(JStream& stream) {
    int32_t value = 0;
    stream.read(&value, sizeof value);
    return value;
}

float readStreamFloat(JStream& stream) { return std::bit_cast<float>(readStreamInt32(stream)); }
