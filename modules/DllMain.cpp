#include <windows.h>

#include "bindings/common/ModuleHandle.h"

namespace __gnu_cxx {
/// Frees the C++ library's emergency pool for exceptions, which nothing else does.
void __freeres() noexcept;  // NOLINT(bugprone-reserved-identifier): the library's own name, which no header declares
}  // namespace __gnu_cxx

namespace {

void onModuleAttach(HINSTANCE instance) { moduleHandle = instance; }

/// A host may load and unload the DLL a thousand times in one scan, and would lose the pool's 73 KB each time.
void onModuleUnload() { __gnu_cxx::__freeres(); }

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_ATTACH) onModuleAttach(instance);
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) onModuleUnload();
    return TRUE;
}
