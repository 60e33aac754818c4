#pragma once

#include <stdexcept>
#include <string>

namespace host {

/// A shared library, loaded for as long as the object lives.
class Library {
public:
    /// Throws std::runtime_error when the system cannot load it.
    explicit Library(const std::string& path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    /// The exported function of that name. Throws std::runtime_error when there is none.
    template <typename FunctionPointer>
    FunctionPointer find(const char* name) const {
        const AnyFunction function = lookUp(name);
        if (!function) throw std::runtime_error(std::string("it does not export ") + name);
        return reinterpret_cast<FunctionPointer>(function);
    }

private:
    using AnyFunction = void (*)();

    AnyFunction lookUp(const char* name) const;

    void* handle;
};

}  // namespace host
