/*
 * Keeps a DLL loaded for as long as the object lives and finds its exported functions by name; a
 * failed load throws from the constructor.
 */
#include "host/Library.h"

#include <windows.h>

namespace host {

Library::Library(const std::string& path) : handle(LoadLibraryA(path.c_str())) {
    if (!handle) throw std::runtime_error("it cannot be loaded (Windows error " + std::to_string(GetLastError()) + ")");
}

Library::~Library() { FreeLibrary(static_cast<HMODULE>(handle)); }

Library::AnyFunction Library::lookUp(const char* name) const {
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

}  // namespace host
