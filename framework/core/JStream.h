#pragma once

#include <cstdint>

enum class JSeekOrigin : int32_t { kStart = 0, kCurrent = 1, kEnd = 2 };

/// A seekable sequence of bytes, with lines of text on top. Concrete streams supply the five primitives.
class JStream {
public:
    using ReadLineFunction = int32_t (*)(JStream& stream, char* buffer, int32_t max, const char* extraTerminators);
    using WriteLineFunction = int32_t (*)(JStream& stream, const char* text, int32_t length);

    /// What the line operations answer, having read or written nothing, for a null buffer or text.
    static constexpr int32_t kRefused = -1;

    JStream();
    JStream(const JStream&) = delete;
    JStream& operator=(const JStream&) = delete;
    virtual ~JStream() = default;

    /// Both move up to `count` bytes, advance, and answer how many they moved.
    virtual int32_t read(void* buffer, int32_t count) = 0;
    virtual int32_t write(const void* buffer, int32_t count) = 0;
    /// Answers the new position.
    virtual int32_t seek(int32_t offset, JSeekOrigin origin) = 0;
    virtual int32_t tell() = 0;
    virtual int32_t getSize() = 0;

    /// Reads up to CR LF, CR, LF or one of `extraTerminators` into `max + 1` bytes and answers the line's length. A
    /// longer line comes in pieces. The end of the stream reads like an empty line: tell() and getSize() know better.
    int32_t readLine(char* buffer, int32_t max, const char* extraTerminators = nullptr);

    /// Writes the text and CR LF, and answers how many bytes of the text were written. Length 0 means all of it.
    int32_t writeText(const char* text, int32_t length = 0);

    /// Replace what the two above do. Null puts back the default.
    void setReadLineFunction(ReadLineFunction function);
    void setWriteLineFunction(WriteLineFunction function);

private:
    ReadLineFunction readLineFunction;
    WriteLineFunction writeLineFunction;
};
