/*
 * Ties a dlopen handle to the life of an object.
 */
#include "host/Library.h"

#include <dlfcn.h>

namespace host {

Library::Library(const std::string& path) : handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) throw std::runtime_error(std::string("it cannot be loaded (") + dlerror() + ")");
}

// A constructor that throws never leads here, so the handle is not null.
Library::~Library() { dlclose(handle); }

Library::AnyFunction Library::lookUp(const char* name) const {
    return reinterpret_cast<AnyFunction>(dlsym(handle, name));
}

}  // namespace host
