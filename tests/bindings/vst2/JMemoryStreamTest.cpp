/*
 * Checks that a memory stream over a fixed buffer clamps positions to the data written so far and
 * transfers to the buffer's end.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "bindings/vst2/JMemoryStream.h"

namespace {

TEST(MemoryStream, StaysWithinItsBufferAndItsData) {
    std::vector<uint8_t> buffer(10);
    JMemoryStream stream(buffer.data(), 10, 0);
    writeStreamFloat(stream, 0.5f);
    EXPECT_EQ(stream.seek(9, JSeekOrigin::kStart), 4);
    EXPECT_EQ(stream.write("abcdefgh", 8), 6);
    EXPECT_EQ(stream.write("x", 1), 0);
    EXPECT_EQ(stream.getSize(), 10);

    // Position 10 plus the largest int32_t would overflow; the result is the end of the data.
    EXPECT_EQ(stream.seek(std::numeric_limits<int32_t>::max(), JSeekOrigin::kCurrent), 10);
    EXPECT_EQ(stream.seek(-1, JSeekOrigin::kEnd), 9);
    // One byte is left at position 9, the 'f'; the missing three count as zero.
    EXPECT_EQ(readStreamInt32(stream), 'f');
    EXPECT_EQ(readStreamInt32(stream), 0);
    EXPECT_EQ(stream.seek(-11, JSeekOrigin::kEnd), 0);
    EXPECT_EQ(stream.read(buffer.data(), -1), 0);
    EXPECT_EQ(readStreamFloat(stream), 0.5f);
}

}  // namespace
