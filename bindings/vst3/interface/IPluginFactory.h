#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

struct PFactoryInfo {
    static constexpr int32_t kUnicode = 0x10;

    char vendor[64];
    char url[256];
    char email[128];
    int32_t flags;
};

inline constexpr char kProcessorCategory[] = "Audio Module Class";
inline constexpr char kControllerCategory[] = "Component Controller Class";
constexpr int32_t kAnyNumberOfInstances = 0x7FFFFFFF;

struct PClassInfo {
    TUID cid;
    int32_t cardinality;
    char category[32];
    char name[64];
};

struct PClassInfo2 {
    TUID cid;
    int32_t cardinality;
    char category[32];
    char name[64];
    uint32_t classFlags;
    char subCategories[128];
    char vendor[64];
    char version[64];
    char interfaceVersion[64];
};

struct PClassInfoW {
    TUID cid;
    int32_t cardinality;
    char category[32];
    char16_t name[64];
    uint32_t classFlags;
    char subCategories[128];
    char16_t vendor[64];
    char16_t version[64];
    char16_t interfaceVersion[64];
};

class IPluginFactory : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);

    virtual Result VST3_CALL getFactoryInfo(PFactoryInfo* info) = 0;
    virtual int32_t VST3_CALL countClasses() = 0;
    virtual Result VST3_CALL getClassInfo(int32_t index, PClassInfo* info) = 0;
    /// The caller gets one reference.
    virtual Result VST3_CALL createInstance(const TUID& classId, const TUID& interfaceId, void** object) = 0;
};

class IPluginFactory2 : public IPluginFactory {
public:
    static constexpr TUID kId = makeTuid(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);

    virtual Result VST3_CALL getClassInfo2(int32_t index, PClassInfo2* info) = 0;
};

class IPluginFactory3 : public IPluginFactory2 {
public:
    static constexpr TUID kId = makeTuid(0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931);

    virtual Result VST3_CALL getClassInfoUnicode(int32_t index, PClassInfoW* info) = 0;
    virtual Result VST3_CALL setHostContext(FUnknown* context) = 0;
};

/// The beginning and end of the working life of an object that the factory made.
class IPluginBase : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);

    virtual Result VST3_CALL initialize(FUnknown* hostContext) = 0;
    virtual Result VST3_CALL terminate() = 0;
};

}  // namespace Brontal
