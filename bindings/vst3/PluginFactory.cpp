/*
 * Describes the plug-in to the host and hands out the factory that creates its two halves. A call
 * either adds a reference to the existing factory or builds one, registers the processor and the
 * controller, and remembers it. Both classes are registered with the address of the same
 * environment, so that must outlive the factory.
 */
#include "bindings/vst3/PluginFactory.h"

#include <cstring>
#include <new>

#include "bindings/vst3/ClassIds.h"
#include "bindings/vst3/JVst3ControllerWrapper.h"
#include "bindings/vst3/JVst3EffectWrapper.h"
#include "bindings/vst3/base/CPluginFactory.h"

using namespace Brontal;

namespace {

constexpr char kInterfaceVersion[] = "VST 3.1.0";

// The field must already hold a terminated text, which is why the structures start out empty. One
// byte is kept for the terminator: with a capacity of 64 and 10 used, the limit passed on is 53.
template <size_t Capacity>
void append(char (&field)[Capacity], const char* text) {
    const size_t used = std::strlen(field);
    copyText(text, field + used, static_cast<int32_t>(Capacity - 1 - used));
}

PFactoryInfo describeFactory(const JVst3ProductConstants& product) {
    PFactoryInfo info{.flags = PFactoryInfo::kUnicode};
    append(info.vendor, product.vendor);
    append(info.url, product.webAddress);
    append(info.email, product.contactAddress);
    return info;
}

/// The flags stay 0: the two halves pass addresses, so a host must not distribute them over two processes.
PClassInfo2 describeClass(const JVst3ProductConstants& product, bool isController) {
    PClassInfo2 info{.cid = makeClassFuid(product.kProductUniqueId, product.name, isController).toTUID(),
                     .cardinality = kAnyNumberOfInstances};
    append(info.category, isController ? kControllerCategory : kProcessorCategory);
    append(info.name, product.name);
    if (isController) append(info.name, " Controller");
    append(info.subCategories, product.subcategory);
    append(info.version, product.version);
    append(info.interfaceVersion, kInterfaceVersion);
    return info;
}

}  // namespace

IPluginFactory* acquirePluginFactory(const JVst3Environment& environment) {
    if (CPluginFactory* existing = gPluginFactory) {
        existing->addRef();
        return existing;
    }

    auto* factory = new (std::nothrow) CPluginFactory(describeFactory(environment.product));
    if (!factory) return nullptr;
    const PClassInfo2 processor = describeClass(environment.product, false);
    const PClassInfo2 controller = describeClass(environment.product, true);
    factory->registerClass(&processor, JVst3EffectWrapper::createInstance, &environment);
    factory->registerClass(&controller, JVst3ControllerWrapper::createInstance, &environment);
    // No reference is added for the global pointer, so it does not keep the factory alive by
    // itself.
    gPluginFactory = factory;
    return factory;
}
