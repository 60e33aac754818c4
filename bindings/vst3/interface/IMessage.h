#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal::Vst {

class IAttributeList : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4);

    virtual Result VST3_CALL setInt(const char* key, int64_t value) = 0;
    virtual Result VST3_CALL getInt(const char* key, int64_t& value) = 0;
    virtual Result VST3_CALL setFloat(const char* key, double value) = 0;
    virtual Result VST3_CALL getFloat(const char* key, double& value) = 0;
    virtual Result VST3_CALL setString(const char* key, const char16_t* text) = 0;
    virtual Result VST3_CALL getString(const char* key, char16_t* buffer, uint32_t bufferBytes) = 0;
    /// The list keeps a copy, which is what `getBinary` points at.
    virtual Result VST3_CALL setBinary(const char* key, const void* data, uint32_t bytes) = 0;
    virtual Result VST3_CALL getBinary(const char* key, const void*& data, uint32_t& bytes) = 0;
};

class IMessage : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613);

    virtual const char* VST3_CALL getMessageID() = 0;
    virtual void VST3_CALL setMessageID(const char* id) = 0;
    /// Borrowed.
    virtual IAttributeList* VST3_CALL getAttributes() = 0;
};

/// One end of the link between processor and controller. The other end may be a proxy of the host's.
class IConnectionPoint : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1);

    virtual Result VST3_CALL connect(IConnectionPoint* other) = 0;
    virtual Result VST3_CALL disconnect(IConnectionPoint* other) = 0;
    virtual Result VST3_CALL notify(IMessage* message) = 0;
};

class IHostApplication : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);

    virtual Result VST3_CALL getName(Text128 name) = 0;
    /// For a message, both identifiers are that of `IMessage`. The caller gets one reference.
    virtual Result VST3_CALL createInstance(const TUID& classId, const TUID& interfaceId, void** object) = 0;
};

}  // namespace Brontal::Vst
