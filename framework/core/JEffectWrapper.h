#pragma once

#include <cstdint>

#include "framework/core/JEffectCodes.h"
#include "framework/core/JResult.h"
#include "framework/core/JTimeInfo.h"

/// The host binding as the effect sees it.
class JEffectWrapper {
public:
    /// Bytes that getHostInfo() may write.
    static constexpr int32_t kHostNameSize = 287;

    virtual ~JEffectWrapper() = default;

    /// [any] Both pass on to the editor and answer what it does; false without one.
    virtual bool notifyEditor(JEffectNotification code, void* data) = 0;
    virtual bool queryEditor(int32_t id, void** out) = 0;

    /// Sees the value of JEffect::setHostValue() before the editor does.
    virtual void hostValue12(int32_t value) = 0;

    /// [audio] The transport of the current block. False, and the record all zero, when the host tells nothing.
    virtual bool getTimeInfo(JTimeInfo* timeInfo) = 0;

    /// Writes the host application's name into kHostNameSize bytes and answers kDone, or answers kNotDone.
    virtual int32_t getHostInfo(char* name) = 0;

    /// The folder that the host reports for the plug-in, into `maxLength + 1` bytes. False when it reports none.
    virtual bool getPlugInDirectory(char* path, int32_t maxLength) = 0;

    /// True for a format that has no activation of its own and suspends the plug-in by bypassing it (VST 2).
    virtual bool suspendsByBypass() const { return false; }
};
