#pragma once

#include <cstdint>

/// A system's way of keeping a path. JFileSpec describes the operations.
class JFileSpecImp {
public:
    JFileSpecImp() = default;
    JFileSpecImp(const JFileSpecImp&) = delete;
    JFileSpecImp& operator=(const JFileSpecImp&) = delete;
    virtual ~JFileSpecImp() = default;

    virtual void setFileName(const char* name) = 0;
    virtual void getFileName(char* out, int32_t maxLen) const = 0;
    virtual void setPath(const char* path) = 0;
    virtual void getPath(char* out, int32_t maxLen) const = 0;
    virtual void getFolder(char* out, int32_t maxLen) const = 0;
    virtual bool isSet() const = 0;
    virtual void copyFrom(const JFileSpecImp& other) = 0;
    virtual void clear() = 0;
    virtual int32_t getNativeSize() const = 0;
    virtual bool exportNative(void* out, int32_t size) const = 0;
    virtual bool importNative(const void* in, int32_t size) = 0;
};
