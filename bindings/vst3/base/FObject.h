#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string_view>

#include "bindings/vst3/interface/IPtr.h"

namespace Brontal {

/// Answers the new value.
inline int32_t atomicAdd(std::atomic<int32_t>& counter, int32_t amount) { return counter += amount; }

/// Something that wants to hear when an object changes. No host knows this interface.
class IDependent : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x6C1D93E4, 0x0B7A4F52, 0x9E38D1A7, 0x54F0C2B9);
    static constexpr int32_t kChanged = 1;

    virtual void VST3_CALL update(FUnknown* changed, int32_t message) = 0;
};

/// The root of the module's objects: counted references, starting with the creator's, and a class name that can be
/// tested at run time. Only the count is safe on any thread.
class FObject : public IDependent {
public:
    static constexpr TUID kId = makeTuid(0xD2478B1F, 0x95C34E06, 0xA71F60BC, 0x3E8D245A);
    static constexpr const char* kClassName = "FObject";

    FObject() = default;
    FObject(const FObject&) = delete;
    FObject& operator=(const FObject&) = delete;
    virtual ~FObject() = default;

    Result VST3_CALL queryInterface(const TUID& interfaceId, void** object) override;
    uint32_t VST3_CALL addRef() override;
    /// The last one deletes the object, whose destructor may then take and drop references without harm.
    uint32_t VST3_CALL release() override;
    void VST3_CALL update(FUnknown* /*changed*/, int32_t /*message*/) override {}

    virtual const char* className() const { return kClassName; }
    virtual bool isClassNamed(std::string_view name) const { return isKindOfClass(name, false); }
    virtual bool isKindOfClass(std::string_view name, bool /*includeBases*/) const { return name == kClassName; }

    /// Both go to `gFObjectUpdateHandler`, or without one straight to `updatesDelivered`.
    virtual void signalChanged(int32_t message);
    virtual void signalChangedDeferred(int32_t message);
    virtual void updatesDelivered(int32_t /*message*/) {}

private:
    std::atomic<int32_t> referenceCount = 1;
};

/// `Base` with more interfaces. `Base` is asked first, so an object has one `FUnknown` whichever way it is reached.
template <typename Base, typename... Interfaces>
class Implementing : public Base, public Interfaces... {
public:
    using Base::Base;

    Result VST3_CALL queryInterface(const TUID& interfaceId, void** object) override {
        if (Base::queryInterface(interfaceId, object) == kResultOk) return kResultOk;
        return (offer<Interfaces>(this, interfaceId, object) || ...) ? kResultOk : kNoInterface;
    }
    uint32_t VST3_CALL addRef() override { return Base::addRef(); }
    uint32_t VST3_CALL release() override { return Base::release(); }
};

/// A string literal as a template argument.
template <size_t Size>
struct ClassName {
    constexpr ClassName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size];
};

/// `Base` under a class name of its own. A class that derives without this goes by its base's name.
template <ClassName Name, typename Base>
class Named : public Base {
public:
    static constexpr const char* kClassName = Name.text;

    using Base::Base;

    const char* className() const override { return kClassName; }
    bool isKindOfClass(std::string_view name, bool includeBases) const override {
        return name == kClassName || (includeBases && Base::isKindOfClass(name, true));
    }
};

/// Null unless `object` is a `T`, which must have a class name of its own.
template <typename T>
T* objectCast(FObject* object) {
    return object && object->isKindOfClass(T::kClassName, true) ? static_cast<T*>(object) : nullptr;
}

}  // namespace Brontal
