#pragma once

#include <windows.h>

namespace FrameKit::inline Vst2 {

/// The system's two blending operations, for the bitmaps of a frame. Null where the system lacks them.
class BlendLibrary {
public:
    BlendLibrary() = default;
    BlendLibrary(const BlendLibrary&) = delete;
    BlendLibrary& operator=(const BlendLibrary&) = delete;
    ~BlendLibrary() {
        if (module) FreeLibrary(module);
    }

    auto alphaBlend() const { return find<decltype(&AlphaBlend)>("AlphaBlend"); }
    auto transparentBlt() const { return find<decltype(&TransparentBlt)>("TransparentBlt"); }

private:
    template <typename Function>
    Function find(const char* name) const {
        using AnyFunction = void (*)();
        return module ? reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(GetProcAddress(module, name)))
                      : nullptr;
    }

    // Never from the host's working folder, which is often that of a project someone else made.
    HMODULE module = LoadLibraryExA("msimg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
};

}  // namespace FrameKit::inline Vst2
