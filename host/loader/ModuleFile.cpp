#include "host/loader/ModuleFile.h"

#include "host/vst2/Vst2Module.h"

namespace host {

ModuleFile::ModuleFile(const std::string& path) : library(path) { module = std::make_unique<Vst2Module>(library); }

}  // namespace host
