/*
 * Implements a byte stream over a vector with one position shared by reading and writing. Each
 * transfer is first cut to what fits, then moves the position by the count that was really
 * transferred, so callers must look at `done` rather than the result.
 */
#include "host/vst3/MemoryStream.h"

#include <algorithm>

namespace host {
namespace {

// A count of 10 with room for 4 gives 4, and negative room gives 0. Comparing in 64 bits keeps a
// large room from being truncated first.
int32_t limited(int32_t count, int64_t room) {
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(count, room), 0));
}

}  // namespace

Result MemoryStream::read(void* buffer, int32_t count, int32_t* done) {
    count = limited(std::min(count, longestRead), std::ssize(bytes) - position);
    std::copy_n(bytes.data() + position, count, static_cast<uint8_t*>(buffer));
    position += count;
    if (done) *done = count;
    return kResultOk;
}

Result MemoryStream::write(const void* buffer, int32_t count, int32_t* done) {
    count = limited(count, capacity - position);
    // Grows but never shrinks: writing 3 bytes at position 4 of a 10-byte stream leaves its size
    // at 10.
    bytes.resize(std::max(bytes.size(), static_cast<size_t>(position + count)));
    std::copy_n(static_cast<const uint8_t*>(buffer), count, bytes.data() + position);
    position += count;
    if (done) *done = count;
    return kResultOk;
}

Result MemoryStream::seek(int64_t offset, SeekOrigin origin, int64_t* newPosition) {
    const int64_t size = std::ssize(bytes);
    const int64_t from = origin == SeekOrigin::kStart ? 0 : origin == SeekOrigin::kCurrent ? position : size;
    // Seeking cannot leave the content or extend it: 5 past the end of 10 bytes lands on 10.
    position = std::clamp<int64_t>(from + offset, 0, size);
    return newPosition ? tell(newPosition) : kResultOk;
}

Result MemoryStream::tell(int64_t* current) {
    *current = position;
    return kResultOk;
}

}  // namespace host
