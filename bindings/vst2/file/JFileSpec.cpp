#include "bindings/vst2/file/JFileSpec.h"

#include <cstring>
#include <vector>

#include "bindings/vst2/file/win32/JWinFileSpecImp.h"
#include "framework/core/JText.h"

JFileSpec::JFileSpec() : imp(std::make_unique<JWinFileSpecImp>()) {}

void JFileSpec::extension(char* out, int32_t maxLen) const {
    std::vector<char> name(getNativeSize());
    getFileName(name.data(), getNativeSize() - 1);
    const char* const dot = std::strrchr(name.data(), '.');
    copyText(dot && dot != name.data() ? dot + 1 : "", out, maxLen);
}
