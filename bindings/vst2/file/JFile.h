#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "bindings/vst2/file/JFileImp.h"
#include "bindings/vst2/file/JFileSpec.h"

/// A file that nobody else can open while it is open here. Destruction closes it.
/// Counts, positions and sizes are 0 while it is closed and when the system fails.
class JFile {
public:
    JFile();
    virtual ~JFile() = default;

    /// Closes the previous file first.
    bool open(const JFileSpec& spec, JFileMode mode) { return backEnd->open(*spec.getImp(), mode); }
    bool close() { return backEnd->close(); }
    bool isOpen() const { return backEnd->isOpen(); }

    /// As in JStream.
    int32_t read(void* buffer, int32_t count) { return backEnd->read(buffer, count); }
    int32_t write(const void* buffer, int32_t count) { return backEnd->write(buffer, count); }
    int32_t seek(int32_t offset, JSeekOrigin origin) { return backEnd->seek(offset, origin); }
    int32_t tell() { return backEnd->tell(); }
    int32_t getSize() { return backEnd->getSize(); }

    /// Never null.
    void setImp(std::unique_ptr<JFileImp> newImp) { backEnd = std::move(newImp); }
    JFileImp* imp() const { return backEnd.get(); }

private:
    std::unique_ptr<JFileImp> backEnd;
};
