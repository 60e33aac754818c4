// Apart from the rest of the class, so that only a program that asks for the module's factory has to define one.

#include <atomic>

#include "framework/core/JHxpFactory.h"

namespace {

constinit JHxpFactory* moduleFactory = nullptr;
constinit std::atomic_flag moduleFactoryInUse;

/// Guards the module's factory and its count, for hosts that load instances on several threads. It spins, because it
/// is held for a few instructions and a mutex would cost the module a thread-local slot at every load.
class FactoryLock {
public:
    FactoryLock() {
        while (moduleFactoryInUse.test_and_set(std::memory_order_acquire)) {
        }
    }
    FactoryLock(const FactoryLock&) = delete;
    FactoryLock& operator=(const FactoryLock&) = delete;
    ~FactoryLock() { moduleFactoryInUse.clear(std::memory_order_release); }
};

}  // namespace

JHxpFactory* JHxpFactory::instance() {
    const FactoryLock lock;
    if (moduleFactory) {
        ++moduleFactory->referenceCount;
    } else {
        moduleFactory = createHxpPluginFactory().release();
    }
    return moduleFactory;
}

void JHxpFactory::release() {
    const FactoryLock lock;
    if (--referenceCount > 0) return;
    if (moduleFactory == this) moduleFactory = nullptr;
    delete this;
}
