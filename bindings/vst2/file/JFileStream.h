#pragma once

#include "bindings/vst2/file/JFile.h"
#include "framework/core/JStream.h"

/// A file for code that knows only streams.
class JFileStream : public JFile, public JStream {
public:
    int32_t read(void* buffer, int32_t count) override { return JFile::read(buffer, count); }
    int32_t write(const void* buffer, int32_t count) override { return JFile::write(buffer, count); }
    int32_t seek(int32_t offset, JSeekOrigin origin) override { return JFile::seek(offset, origin); }
    int32_t tell() override { return JFile::tell(); }
    int32_t getSize() override { return JFile::getSize(); }
};
