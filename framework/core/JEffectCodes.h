#pragma once

#include <cstdint>

/// What an effect tells its editor. A notification is sent on the thread that caused it, which for kBypassChanged,
/// kProcessStarted and kProcessStopped may be the audio thread. A value that `data` points to lives for the call only.
enum class JEffectNotification : int32_t {
    kCoreAttached = 1,       ///< data is the JPluginCore, or null; the previous one is about to be deleted
    kStorageAttached = 2,    ///< likewise, the JParameterStorageBase
    kVuBufferAttached = 3,   ///< likewise, the JVuBuffer
    kMidiEventAttached = 4,  ///< likewise, the JMidiEvent
    kSampleRateChanged = 5,  ///< data points to a double
    kBlockSizeChanged = 6,   ///< data points to an int32_t
    kProcessStarted = 7,
    kProcessStopped = 8,
    kBypassChanged = 9,         ///< data points to a bool
    kInputLatencyChanged = 10,  ///< data points to an int32_t; the editor knows it, but no effect sends it
    kHostValue = 12,            ///< data points to an int32_t
    kChannelCount = 13,         ///< data points to an int32_t; sent by the bindings
    kUser = 10000,              ///< The first of the products' own codes; both send this one after a program change.
};

/// What JEffect::getProperty() answers, with the type that its `out` must point to.
enum class JEffectProperty : int32_t {
    kEffect = 0,            ///< JEffect*
    kPluginCore = 1,        ///< JPluginCore*
    kParameterStorage = 2,  ///< JParameterStorageBase*
    kVuBuffer = 3,          ///< JVuBuffer*
    kMidiEvent = 4,         ///< JMidiEvent*
    kSampleRate = 5,        ///< double
    kBlockSize = 6,         ///< int32_t
    kBypass = 9,            ///< bool
    kInputLatency = 10,     ///< int32_t
    kTimeInfo = 11,         ///< JTimeInfo
    kHostName = 14,         ///< char[JEffectWrapper::kHostNameSize]
};
