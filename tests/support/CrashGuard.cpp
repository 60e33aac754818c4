// Wine swallows a crash inside a window or timer procedure and carries on. A vectored handler sees it first, and ends
// the test program there.

#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr UINT kCrashExitCode = 70;

LONG WINAPI endOnCrash(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    // A vectored handler runs before the handlers on the stack, so ordinary C++ exceptions pass
    // through here too. Only these five codes end the program; the rest go on to the next handler.
    switch (record.ExceptionCode) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_PRIV_INSTRUCTION:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_STACK_OVERFLOW: break;
        default: return EXCEPTION_CONTINUE_SEARCH;
    }

    HMODULE module = nullptr;
    char name[MAX_PATH] = "no module";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(record.ExceptionAddress), &module)) {
        GetModuleFileNameA(module, name, MAX_PATH);
    }
    // Without a module the handle is still null, so the offset is the whole address.
    const auto offset = reinterpret_cast<uintptr_t>(record.ExceptionAddress) - reinterpret_cast<uintptr_t>(module);
    std::printf("\nCrashed with exception %08lX at offset %llX of %s\n", record.ExceptionCode,
                static_cast<unsigned long long>(offset), name);
    // This ends the process without flushing stdio, so the report relies on `main` having made
    // stdout unbuffered.
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

// Initialising this global registers the handler, and the 1 puts it ahead of those already
// registered.
[[maybe_unused]] void* const kHandler = AddVectoredExceptionHandler(1, endOnCrash);

}  // namespace
