#pragma once

#include <cstdint>

/// Keeps GDI+ running; sessions may overlap. [ui] Never a global: GDI+ must not start or stop while a DLL loads or
/// unloads.
class JGdiPlusSession {
public:
    JGdiPlusSession();
    JGdiPlusSession(const JGdiPlusSession&) = delete;
    JGdiPlusSession& operator=(const JGdiPlusSession&) = delete;
    ~JGdiPlusSession();

private:
    uintptr_t token = 0;
    bool started = false;
};
