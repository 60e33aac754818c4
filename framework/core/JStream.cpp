#include "framework/core/JStream.h"

#include <algorithm>
#include <cstring>

namespace {

int32_t firstOf(const char* text, const char* characters) {
    return static_cast<int32_t>(std::strcspn(text, characters));
}

int32_t defaultReadLine(JStream& stream, char* buffer, int32_t max, const char* extraTerminators) {
    const int32_t start = stream.tell();
    const int32_t count = max > 0 ? std::max(stream.read(buffer, max), 0) : 0;
    buffer[count] = '\0';

    const int32_t length = std::min(firstOf(buffer, "\r\n"), firstOf(buffer, extraTerminators ? extraTerminators : ""));
    const char terminator = buffer[length];
    if (terminator == '\0') return count;
    buffer[length] = '\0';

    // The LF of a CR LF is looked for in the stream, because the buffer may have ended between the two.
    const int32_t next = stream.seek(start + length + 1, JSeekOrigin::kStart);
    if (char following = '\0'; terminator == '\r' && stream.read(&following, 1) == 1 && following != '\n') {
        stream.seek(next, JSeekOrigin::kStart);
    }
    return length;
}

int32_t defaultWriteLine(JStream& stream, const char* text, int32_t length) {
    const int32_t written = stream.write(text, length);
    stream.write("\r", 1);
    stream.write("\n", 1);
    return written;
}

}  // namespace

JStream::JStream() : readLineFunction(defaultReadLine), writeLineFunction(defaultWriteLine) {}

int32_t JStream::readLine(char* buffer, int32_t max, const char* extraTerminators) {
    if (!buffer) return kRefused;
    return readLineFunction(*this, buffer, max, extraTerminators);
}

int32_t JStream::writeText(const char* text, int32_t length) {
    if (!text) return kRefused;
    return writeLineFunction(*this, text, length != 0 ? length : static_cast<int32_t>(std::strlen(text)));
}

void JStream::setReadLineFunction(ReadLineFunction function) {
    readLineFunction = function ? function : defaultReadLine;
}

void JStream::setWriteLineFunction(WriteLineFunction function) {
    writeLineFunction = function ? function : defaultWriteLine;
}
