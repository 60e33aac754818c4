/*
 * Exercises the line reading and writing of `JStream` over a stream that lives in a string. Since
 * reads follow `position` while writes go to the end, one object can hold input and collect
 * output, and the tests compare its raw bytes with what they expect.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/Containers.h"
#include "framework/core/JStream.h"

namespace {

// `seek` takes its offset as absolute whatever the origin, and `write` leaves `position` alone.
struct StringStream : JStream {
    explicit StringStream(std::string contents = {}) : bytes(std::move(contents)) {}

    int32_t read(void* buffer, int32_t count) override {
        // At the end of the string `copy` yields 0; a position beyond the end would make it throw
        // `std::out_of_range`.
        const auto copied = static_cast<int32_t>(bytes.copy(static_cast<char*>(buffer), count, position));
        position += copied;
        return copied;
    }
    int32_t write(const void* buffer, int32_t count) override {
        bytes.append(static_cast<const char*>(buffer), count);
        return count;
    }
    int32_t seek(int32_t offset, JSeekOrigin) override { return position = offset; }
    int32_t tell() override { return position; }
    int32_t getSize() override { return countOf(bytes); }

    std::string bytes;
    int32_t position = 0;
};

TEST(Stream, ReadsLinesWhateverEndsThem) {
    constexpr int32_t kMax = 4;
    const struct {
        const char* bytes;
        const char* extraTerminators;
        std::vector<std::string> lines;
    } cases[] = {{"ab\r\ncd", nullptr, {"ab", "cd"}},   {"ab\rcd\r", nullptr, {"ab", "cd"}},
                 {"a\n\rb", "", {"a", "", "b"}},        {"x;y\n", ",;", {"x", "y"}},
                 {"abcdef\n", nullptr, {"abcd", "ef"}}, {"abc\r\nd", nullptr, {"abc", "d"}}};
    // CR LF counts as one ending, but LF CR as two, hence the empty line in the fourth-from-last
    // case. In "abc\r\nd" the CR is the fourth byte, equal to `kMax`, and the LF after it must
    // still be swallowed.
    for (const auto& [bytes, extraTerminators, expected] : cases) {
        StringStream stream(bytes);
        std::vector<std::string> lines;
        // The extra byte holds the terminating zero behind a line of full length, as with "abcd"
        // cut from "abcdef".
        char line[kMax + 1];
        while (stream.tell() < stream.getSize()) {
            const int32_t length = stream.readLine(line, kMax, extraTerminators);
            EXPECT_EQ(length, countOf(lines.emplace_back(line)));
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(stream.readLine(line, kMax), 0);
        EXPECT_EQ(stream.tell(), stream.getSize());
    }
}

TEST(Stream, WritesLinesThroughAReplaceableFunction) {
    StringStream stream;
    EXPECT_EQ(stream.writeText("abc"), 3);
    EXPECT_EQ(stream.writeText("abc", 1), 1);
    // The built-in function adds CR LF without counting it in the result; the replacement adds
    // nothing, so "bare" ends the bytes.
    stream.setWriteLineFunction([](JStream& to, const char* text, int32_t length) { return to.write(text, length); });
    stream.writeText("bare");
    EXPECT_EQ(stream.bytes, "abc\r\na\r\nbare");
}

TEST(Stream, RefusesANullTextOrBufferAndANullFunction) {
    StringStream stream("ab\r\n");
    for (const int32_t length : {0, 3}) EXPECT_EQ(stream.writeText(nullptr, length), JStream::kRefused);
    EXPECT_EQ(stream.readLine(nullptr, 4), JStream::kRefused);
    EXPECT_EQ(stream.tell(), 0);
    EXPECT_EQ(stream.bytes, "ab\r\n");

    // A bare writer goes in first, so the CR LF after "c" proves that null brings back the
    // built-in one.
    stream.setWriteLineFunction([](JStream& to, const char* text, int32_t length) { return to.write(text, length); });
    stream.setWriteLineFunction(nullptr);
    stream.setReadLineFunction(nullptr);
    char line[5];
    EXPECT_EQ(stream.readLine(line, 4), 2);
    EXPECT_EQ(stream.writeText("c"), 1);
    EXPECT_EQ(stream.bytes, "ab\r\nc\r\n");
}

}  // namespace
