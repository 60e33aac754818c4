#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "bindings/vst2/file/JFileSpecImp.h"

/// The path of a file, which need not exist. Texts are handed out as by copyText(), into `maxLen + 1` bytes.
class JFileSpec {
public:
    JFileSpec();

    /// Cuts a path of more than 1023 characters.
    void setPath(const char* path) { imp->setPath(path); }
    /// At most `maxLen - 1` characters.
    void getPath(char* out, int32_t maxLen) const { imp->getPath(out, maxLen); }
    /// Keeps drive and folder. Changes nothing when the new path would not fit.
    void setFileName(const char* name) { imp->setFileName(name); }
    /// With its extension.
    void getFileName(char* out, int32_t maxLen) const { imp->getFileName(out, maxLen); }
    /// With the drive and the closing separator.
    void getFolder(char* out, int32_t maxLen) const { imp->getFolder(out, maxLen); }
    /// What follows the name's last dot, unless the name begins with that dot.
    void extension(char* out, int32_t maxLen) const;

    bool isSet() const { return imp->isSet(); }
    void clear() { imp->clear(); }
    /// Changes nothing unless both have the same kind of back end.
    void copyFrom(const JFileSpec& other) { imp->copyFrom(*other.imp); }

    /// The back end's own bytes. Both directions refuse any size but getNativeSize().
    int32_t getNativeSize() const { return imp->getNativeSize(); }
    bool exportNative(void* out, int32_t size) const { return imp->exportNative(out, size); }
    bool importNative(const void* in, int32_t size) { return imp->importNative(in, size); }

    /// Never null.
    void setImp(std::unique_ptr<JFileSpecImp> newImp) { imp = std::move(newImp); }
    JFileSpecImp* getImp() const { return imp.get(); }

private:
    std::unique_ptr<JFileSpecImp> imp;
};
