#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/JStream.h"

// All that the effect wrapper needs of the operating system.

/// A periodic call on a thread of the system's.
class JIdleTimer {
public:
    class Client {
    public:
        virtual void onIdleTimer() = 0;

    protected:
        ~Client() = default;
    };

    /// Null when the system has no timer to spare: Windows allows a process only a few.
    static std::unique_ptr<JIdleTimer> start(Client& client, uint32_t periodMs);

    /// Returns only when no call is running any more.
    virtual ~JIdleTimer() = default;
};

/// Creates or empties the file, which stays open as long as the stream lives. Null when that fails.
std::unique_ptr<JStream> openFileForWriting(const char* path);
