/*
 * Loads the library first, then chooses the module class by the path's ending, in which case
 * matters.
 */
#include "host/loader/ModuleFile.h"

#include "host/vst2/Vst2Module.h"
#include "host/vst3/Vst3Module.h"

namespace host {

ModuleFile::ModuleFile(const std::string& path) : library(path) {
    if (path.ends_with(".vst3")) {
        module = std::make_unique<Vst3Module>(library);
    } else {
        module = std::make_unique<Vst2Module>(library);
    }
}

}  // namespace host
