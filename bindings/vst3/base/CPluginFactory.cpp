#include "bindings/vst3/base/CPluginFactory.h"

#include <cstring>

#include "bindings/vst3/base/FObject.h"
#include "bindings/vst3/base/Guarded.h"
#include "bindings/vst3/base/UString.h"

namespace Brontal {
namespace {

/// A field that is full need not be terminated.
template <size_t Capacity>
void widenField(const char (&field)[Capacity], char16_t (&wide)[Capacity]) {
    UString(wide).assign(std::string_view(field, Capacity));
}

PClassInfoW widened(const PClassInfo2& info) {
    PClassInfoW wide{.cid = info.cid, .cardinality = info.cardinality, .classFlags = info.classFlags};
    std::ranges::copy(info.category, wide.category);
    std::ranges::copy(info.subCategories, wide.subCategories);
    widenField(info.name, wide.name);
    widenField(info.vendor, wide.vendor);
    widenField(info.version, wide.version);
    widenField(info.interfaceVersion, wide.interfaceVersion);
    return wide;
}

}  // namespace

CPluginFactory::~CPluginFactory() {
    CPluginFactory* self = this;
    gPluginFactory.compare_exchange_strong(self, nullptr);
}

bool CPluginFactory::registerClass(const PClassInfo2* info, CreateFunction create, const void* context) {
    if (!info || !create) return false;
    return guarded([&] { return resultOf(classes.add({*info, widened(*info), create, context})); }) == kResultOk;
}

Result CPluginFactory::queryInterface(const TUID& interfaceId, void** object) {
    *object = nullptr;
    const bool found = offer<FUnknown>(this, interfaceId, object) || offer<IPluginFactory>(this, interfaceId, object) ||
                       offer<IPluginFactory2>(this, interfaceId, object) ||
                       offer<IPluginFactory3>(this, interfaceId, object);
    return found ? kResultOk : kNoInterface;
}

uint32_t CPluginFactory::addRef() { return atomicAdd(referenceCount, 1); }

uint32_t CPluginFactory::release() {
    const int32_t remaining = atomicAdd(referenceCount, -1);
    if (remaining == 0) delete this;
    return remaining;
}

Result CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
    if (info) *info = factoryInfo;
    return kResultOk;
}

Result CPluginFactory::getClassInfo(int32_t index, PClassInfo* info) {
    if (!info || !hasClass(index)) return kInvalidArgument;
    // The longer record begins with the shorter one.
    const PClassInfo2 whole = classes.at(index).info;
    std::memcpy(info, &whole, sizeof *info);
    return kResultOk;
}

Result CPluginFactory::getClassInfo2(int32_t index, PClassInfo2* info) {
    if (!info || !hasClass(index)) return kInvalidArgument;
    *info = classes.at(index).info;
    return kResultOk;
}

Result CPluginFactory::getClassInfoUnicode(int32_t index, PClassInfoW* info) {
    if (!info || !hasClass(index)) return kInvalidArgument;
    *info = classes.at(index).wideInfo;
    return kResultOk;
}

Result CPluginFactory::createInstance(const TUID& classId, const TUID& interfaceId, void** object) {
    *object = nullptr;
    const auto entry = std::ranges::find_if(classes, [&](const auto& each) { return each.info.cid == classId; });
    if (entry == classes.end()) return kNoInterface;

    const Result result = guarded([&] {
        const auto instance = IPtr<FUnknown>::adopt(entry->create(entry->context));
        return instance ? instance->queryInterface(interfaceId, object) : kNoInterface;
    });
    return result == kResultOk ? kResultOk : kNoInterface;
}

}  // namespace Brontal
