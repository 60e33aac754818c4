#pragma once

#include <windows.h>

#include "bindings/vst2/file/JFileImp.h"

class JWinFileImp : public JFileImp {
public:
    ~JWinFileImp() override { JWinFileImp::close(); }

    /// Fails unless `spec` is a JWinFileSpecImp.
    bool open(const JFileSpecImp& spec, JFileMode mode) override;
    bool close() override;
    bool isOpen() const override { return handle != INVALID_HANDLE_VALUE; }
    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
    int32_t seek(int32_t offset, JSeekOrigin origin) override;
    int32_t tell() override { return seek(0, JSeekOrigin::kCurrent); }
    int32_t getSize() override;

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
};
