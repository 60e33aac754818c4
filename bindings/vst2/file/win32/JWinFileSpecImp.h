#pragma once

#include <array>
#include <cstdint>

#include "bindings/vst2/file/JFileSpecImp.h"

/// A path in the system's 8-bit code page.
class JWinFileSpecImp : public JFileSpecImp {
public:
    static constexpr int32_t kPathSize = 1025;

    void setFileName(const char* name) override { composePath(name); }
    void getFileName(char* out, int32_t maxLen) const override { getNameWithExtension(out, maxLen); }
    void setPath(const char* newPath) override { storePath(newPath); }
    void getPath(char* out, int32_t maxLen) const override { copyPath(out, maxLen); }
    void getFolder(char* out, int32_t maxLen) const override;
    bool isSet() const override { return path.front() != '\0'; }
    void copyFrom(const JFileSpecImp& other) override;
    void clear() override { path = {}; }
    int32_t getNativeSize() const override { return kPathSize; }
    bool exportNative(void* out, int32_t size) const override;
    bool importNative(const void* in, int32_t size) override;

    const char* c_str() const { return path.data(); }

private:
    using Text = std::array<char, kPathSize>;
    struct Parts {
        Text drive;
        Text folder;
        Text name;
        Text extension;
    };

    void composePath(const char* name);
    void getNameWithExtension(char* out, int32_t maxLen) const;
    void storePath(const char* newPath);
    void copyPath(char* out, int32_t maxLen) const;
    Parts splitPath() const;

    Text path{};  ///< Its last byte is always 0.
};
