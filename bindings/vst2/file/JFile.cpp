#include "bindings/vst2/file/JFile.h"

#include "bindings/vst2/file/win32/JWinFileImp.h"

JFile::JFile() : backEnd(std::make_unique<JWinFileImp>()) {}
