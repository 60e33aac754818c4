/*
 * Builds a processor and controller from a factory, links them, and takes them down again. The
 * processor comes first because it names the controller's class. Each `Half` records how far it
 * got, so the same `takeDown` serves a finished pair and one whose construction failed midway.
 */
#include "host/vst3/Vst3Pair.h"

#include <stdexcept>
#include <string_view>

namespace host {
namespace {

PClassInfo findProcessorClass(IPluginFactory& factory) {
    // The first match wins; a class whose info cannot be read is passed over.
    for (int32_t i = 0; i < factory.countClasses(); ++i) {
        PClassInfo info{};
        if (factory.getClassInfo(i, &info) == kResultOk && std::string_view(info.category) == kProcessorCategory)
            return info;
    }
    throw std::runtime_error("its factory has no processor class");
}

}  // namespace

void require(Result result, const char* complaint) {
    if (result != kResultOk) throw std::runtime_error(complaint);
}

Vst3Pair::Vst3Pair(IPluginFactory& factory, Wiring wiring) {
    try {
        const PClassInfo processorClass = findProcessorClass(factory);
        name = processorClass.name;
        create(component, factory, processorClass.cid);
        require(resultOf(audioProcessor().get()), "its component processes no audio");

        TUID controllerClass{};
        require(component->getControllerClassId(controllerClass), "its processor names no controller");
        create(controller, factory, controllerClass);
        controller->setComponentHandler(handler.get());
        connect(wiring);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the steps already made are undone
        // here.
        takeDown();
        throw;
    }
}

template <typename Interface>
void Vst3Pair::create(Half<Interface>& half, IPluginFactory& factory, const TUID& classId) {
    void* created = nullptr;
    require(factory.createInstance(classId, Interface::kId, &created), "its factory refuses one of its own classes");
    // Kept before initialising, so a failure there still releases the object. `isInitialized`
    // stays false in that case, and `terminate` is not called on it.
    half.object = IPtr<Interface>::adopt(static_cast<Interface*>(created));
    require(half->initialize(context.get()), "it cannot be initialised");
    half.isInitialized = true;
}

void Vst3Pair::connect(Wiring wiring) {
    if (wiring.controllerFirst) connect(controller, component.get(), wiring.throughProxies);
    connect(component, controller.get(), wiring.throughProxies);
    if (!wiring.controllerFirst) connect(controller, component.get(), wiring.throughProxies);
}

template <typename Interface>
void Vst3Pair::connect(Half<Interface>& half, FUnknown* other, bool throughProxy) {
    const auto ownEnd = query<IConnectionPoint>(half.get());
    const auto otherEnd = query<IConnectionPoint>(other);
    require(resultOf(ownEnd && otherEnd), "one of its halves has no connection point");
    half.proxy = throughProxy ? makeObject<ConnectionProxy>(otherEnd) : IPtr<ConnectionProxy>();
    // This raw pointer holds no reference. It relies on the proxy or the other half staying alive,
    // which is one reason to disconnect before releasing.
    half.peer = throughProxy ? half.proxy.get() : otherEnd.get();
    require(ownEnd->connect(half.peer), "its halves cannot be connected");
}

void Vst3Pair::takeDown() {
    // Each step is finished for both halves before the next begins, so neither is terminated while
    // the other is still linked to it.
    component.disconnect();
    controller.disconnect();
    component.terminate();
    controller.terminate();
    component.release();
    controller.release();
}

}  // namespace host
