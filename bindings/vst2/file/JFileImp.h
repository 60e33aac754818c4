#pragma once

#include <cstdint>

#include "bindings/vst2/file/JFileSpecImp.h"
#include "framework/core/JStream.h"

enum class JFileMode : int32_t {
    kRead = 1,       ///< The file must exist; the other modes create it.
    kWrite = 2,      ///< Empties it.
    kReadWrite = 3,  ///< Keeps its content and begins at the start.
    kAppend = 4,     ///< Keeps its content and begins at the end.
};

/// A system's open file. JFile describes the operations.
class JFileImp {
public:
    JFileImp() = default;
    JFileImp(const JFileImp&) = delete;
    JFileImp& operator=(const JFileImp&) = delete;
    virtual ~JFileImp() = default;

    virtual bool open(const JFileSpecImp& spec, JFileMode mode) = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    virtual int32_t read(void* buffer, int32_t count) = 0;
    virtual int32_t write(const void* buffer, int32_t count) = 0;
    virtual int32_t seek(int32_t offset, JSeekOrigin origin) = 0;
    virtual int32_t tell() = 0;
    virtual int32_t getSize() = 0;
};
