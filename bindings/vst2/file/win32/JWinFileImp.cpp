#include "bindings/vst2/file/win32/JWinFileImp.h"

#include "bindings/vst2/file/win32/JWinFileSpecImp.h"

namespace {

HANDLE createFile(const char* path, JFileMode mode) {
    constexpr DWORD kNoSharing = 0;
    const auto create = [path](DWORD access, DWORD disposition) {
        return CreateFileA(path, access, kNoSharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    switch (mode) {
        case JFileMode::kRead: return create(GENERIC_READ, OPEN_EXISTING);
        case JFileMode::kWrite: return create(GENERIC_WRITE, CREATE_ALWAYS);
        case JFileMode::kReadWrite: return create(GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
        case JFileMode::kAppend: return create(GENERIC_WRITE, OPEN_ALWAYS);
    }
    return INVALID_HANDLE_VALUE;
}

DWORD moveMethodOf(JSeekOrigin origin) {
    return origin == JSeekOrigin::kCurrent ? FILE_CURRENT : origin == JSeekOrigin::kEnd ? FILE_END : FILE_BEGIN;
}

}  // namespace

bool JWinFileImp::open(const JFileSpecImp& spec, JFileMode mode) {
    close();
    const auto* path = dynamic_cast<const JWinFileSpecImp*>(&spec);
    if (!path || !path->isSet()) return false;
    handle = createFile(path->c_str(), mode);
    if (mode == JFileMode::kAppend) seek(0, JSeekOrigin::kEnd);
    return isOpen();
}

bool JWinFileImp::close() {
    if (isOpen()) CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
    return true;
}

int32_t JWinFileImp::read(void* buffer, int32_t count) {
    DWORD moved = 0;
    return isOpen() && count > 0 && ReadFile(handle, buffer, count, &moved, nullptr) ? moved : 0;
}

int32_t JWinFileImp::write(const void* buffer, int32_t count) {
    DWORD moved = 0;
    return isOpen() && count > 0 && WriteFile(handle, buffer, count, &moved, nullptr) ? moved : 0;
}

int32_t JWinFileImp::seek(int32_t offset, JSeekOrigin origin) {
    if (!isOpen()) return 0;
    const DWORD position = SetFilePointer(handle, offset, nullptr, moveMethodOf(origin));
    return position == INVALID_SET_FILE_POINTER ? 0 : position;
}

int32_t JWinFileImp::getSize() {
    if (!isOpen()) return 0;
    const DWORD size = GetFileSize(handle, nullptr);
    return size == INVALID_FILE_SIZE ? 0 : size;
}
