#pragma once

#include <atomic>

#include "bindings/vst3/base/Containers.h"
#include "bindings/vst3/interface/IPluginFactory.h"

namespace Brontal {

/// Describes a module's classes to the host and makes instances of them. Once they are registered, any thread may ask.
class CPluginFactory final : public IPluginFactory3 {
public:
    /// Answers an object with one reference, or null.
    using CreateFunction = FUnknown* (*)(const void* context);

    /// Starts with one reference.
    explicit CPluginFactory(const PFactoryInfo& info) : factoryInfo(info) {}

    /// False, with nothing changed, for a null record or function, and when memory runs out.
    bool registerClass(const PClassInfo2* info, CreateFunction create, const void* context);

    Result VST3_CALL queryInterface(const TUID& interfaceId, void** object) override;
    uint32_t VST3_CALL addRef() override;
    uint32_t VST3_CALL release() override;

    Result VST3_CALL getFactoryInfo(PFactoryInfo* info) override;
    int32_t VST3_CALL countClasses() override { return classes.itemCount(); }
    /// All three answer kInvalidArgument for a null record or an index without a class.
    Result VST3_CALL getClassInfo(int32_t index, PClassInfo* info) override;
    Result VST3_CALL getClassInfo2(int32_t index, PClassInfo2* info) override;
    Result VST3_CALL getClassInfoUnicode(int32_t index, PClassInfoW* info) override;
    /// Every failure is kNoInterface, and leaves no object behind.
    Result VST3_CALL createInstance(const TUID& classId, const TUID& interfaceId, void** object) override;
    Result VST3_CALL setHostContext(FUnknown*) override { return kNotImplemented; }

private:
    struct ClassEntry {
        PClassInfo2 info;
        PClassInfoW wideInfo;
        CreateFunction create;
        const void* context;
    };

    ~CPluginFactory();

    bool hasClass(int32_t index) const { return index >= 0 && index < classes.itemCount(); }

    std::atomic<int32_t> referenceCount = 1;
    PFactoryInfo factoryInfo;
    TArray<ClassEntry> classes;
};

/// The module's factory while anybody holds a reference to it; this pointer does not.
inline constinit std::atomic<CPluginFactory*> gPluginFactory = nullptr;

}  // namespace Brontal
