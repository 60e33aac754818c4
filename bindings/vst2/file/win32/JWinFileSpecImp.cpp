#include "bindings/vst2/file/win32/JWinFileSpecImp.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/core/JText.h"

namespace {

constexpr int32_t kLongestStoredPath = 1023;

}  // namespace

void JWinFileSpecImp::getFolder(char* out, int32_t maxLen) const {
    const Parts parts = splitPath();
    copyText((std::string(parts.drive.data()) + parts.folder.data()).c_str(), out, maxLen);
}

void JWinFileSpecImp::copyFrom(const JFileSpecImp& other) {
    if (const auto* spec = dynamic_cast<const JWinFileSpecImp*>(&other)) path = spec->path;
}

bool JWinFileSpecImp::exportNative(void* out, int32_t size) const {
    if (!out || size != kPathSize) return false;
    std::memcpy(out, path.data(), kPathSize);
    return true;
}

bool JWinFileSpecImp::importNative(const void* in, int32_t size) {
    if (!in || size != kPathSize) return false;
    std::memcpy(path.data(), in, kPathSize);
    path.back() = '\0';
    return true;
}

void JWinFileSpecImp::composePath(const char* name) {
    if (!name) return;
    const Parts parts = splitPath();
    // Windows accepts doubled separators below a drive's root. Before any other folder one more would lead elsewhere.
    const bool isFromRoot =
        parts.drive.front() != '\0' && (parts.folder.front() == '\\' || parts.folder.front() == '/');
    const std::string separator = isFromRoot ? "\\" : "";
    const std::string composed = parts.drive.data() + separator + parts.folder.data() + separator + name;
    if (composed.size() < path.size()) copyText(composed.c_str(), path.data(), kPathSize - 1);
}

void JWinFileSpecImp::getNameWithExtension(char* out, int32_t maxLen) const {
    const Parts parts = splitPath();
    copyText((std::string(parts.name.data()) + parts.extension.data()).c_str(), out, maxLen);
}

void JWinFileSpecImp::storePath(const char* newPath) { copyText(newPath, path.data(), kLongestStoredPath); }

void JWinFileSpecImp::copyPath(char* out, int32_t maxLen) const {
    if (!out || maxLen < 1) return;
    copyText(path.data(), out, maxLen);
    out[maxLen - 1] = '\0';
}

JWinFileSpecImp::Parts JWinFileSpecImp::splitPath() const {
    // Unlike a search for backslashes, the C library knows one from the second byte of a double-byte character.
    Parts parts{};
    _splitpath_s(path.data(), parts.drive.data(), kPathSize, parts.folder.data(), kPathSize, parts.name.data(),
                 kPathSize, parts.extension.data(), kPathSize);
    return parts;
}
