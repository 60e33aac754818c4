#pragma once

#include "bindings/vst3/interface/IAudioProcessor.h"
#include "bindings/vst3/interface/IEditController.h"
#include "host/vst3/Handlers.h"
#include "host/vst3/Messaging.h"

namespace host {

/// Hosts connect the two halves of a plug-in in either order, and some put proxies between them.
struct Wiring {
    bool throughProxies = false;
    bool controllerFirst = false;
};

/// The processor and the controller of one instance: created, initialised and connected.
///
/// The steps of taking them down may be made in any order. Each does nothing the second time, or once its half has been
/// released; the destructor makes those that are left.
class Vst3Pair {
public:
    template <typename Interface>
    class Half {
    public:
        void disconnect() {
            if (object && peer) query<IConnectionPoint>(get())->disconnect(std::exchange(peer, nullptr));
            if (proxy) proxy->cut();
        }
        void terminate() {
            if (object && std::exchange(isInitialized, false)) object->terminate();
        }
        /// Answers how many references others still hold.
        uint32_t release() { return object ? object.detach()->release() : 0; }

        Interface* get() const { return object.get(); }
        Interface* operator->() const { return get(); }

        IPtr<ConnectionProxy> proxy;  ///< What this half sends through, if anything.

    private:
        friend Vst3Pair;

        IPtr<Interface> object;
        IConnectionPoint* peer = nullptr;
        bool isInitialized = false;
    };

    explicit Vst3Pair(IPluginFactory& factory, Wiring wiring = {});
    Vst3Pair(const Vst3Pair&) = delete;
    Vst3Pair& operator=(const Vst3Pair&) = delete;
    ~Vst3Pair() { takeDown(); }

    /// The constructor's last step, for a pair that has been disconnected since.
    void connect(Wiring wiring);
    IPtr<IAudioProcessor> audioProcessor() const { return query<IAudioProcessor>(component.get()); }

    std::string name;
    const IPtr<HostApplication> context = makeObject<HostApplication>();
    const IPtr<ComponentHandler> handler = makeObject<ComponentHandler>();
    Half<IComponent> component;
    Half<IEditController> controller;

private:
    template <typename Interface>
    void create(Half<Interface>& half, IPluginFactory& factory, const TUID& classId);
    template <typename Interface>
    static void connect(Half<Interface>& half, FUnknown* other, bool throughProxy);
    void takeDown();
};

/// Throws std::runtime_error with `complaint` unless `result` is success.
void require(Result result, const char* complaint);

}  // namespace host
