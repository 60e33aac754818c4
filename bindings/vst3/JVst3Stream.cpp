/*
 * Turns the framework's stream calls into calls on a host's stream and drops the host's result
 * codes, so a failure shows only in the count or position returned.
 */
#include "bindings/vst3/JVst3Stream.h"

using Brontal::SeekOrigin;

namespace {

SeekOrigin hostOriginOf(JSeekOrigin origin) {
    switch (origin) {
        case JSeekOrigin::kCurrent: return SeekOrigin::kCurrent;
        case JSeekOrigin::kEnd: return SeekOrigin::kEnd;
        default: return SeekOrigin::kStart;
    }
}

}  // namespace

int32_t JVst3Stream::read(void* buffer, int32_t count) {
    int32_t done = 0;
    hostStream->read(buffer, count, &done);
    return done;
}

int32_t JVst3Stream::write(const void* buffer, int32_t count) {
    int32_t done = 0;
    hostStream->write(buffer, count, &done);
    return done;
}

int32_t JVst3Stream::seek(int32_t offset, JSeekOrigin origin) {
    int64_t position = 0;
    hostStream->seek(offset, hostOriginOf(origin), &position);
    return static_cast<int32_t>(position);
}

int32_t JVst3Stream::tell() {
    int64_t position = 0;
    hostStream->tell(&position);
    return static_cast<int32_t>(position);
}

// Measures by moving to the end and back, so the stream must be able to seek. At 28 of 100 bytes
// it returns 100 and stands at 28 again.
int32_t JVst3Stream::getSize() {
    const int32_t position = tell();
    seek(0, JSeekOrigin::kEnd);
    const int32_t size = tell();
    seek(position, JSeekOrigin::kStart);
    return size;
}
