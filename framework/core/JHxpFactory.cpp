#include "framework/core/JHxpFactory.h"

#include <new>
#include <utility>

JParameterStorageBase* JHxpFactory::createParameterStorage(JEffect& effect, int32_t channelCount) {
    try {
        auto storage = newParameterStorage();
        if (!storage) return nullptr;
        const JProductDescriptors product = describeParameters(channelCount);
        effect.setParameterStorage(std::move(storage), product.parameters, product.programs);
        return effect.getParameterStorage();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<JParameterStorageBase> JHxpFactory::createParameterStorage(int32_t channelCount) {
    try {
        auto storage = newParameterStorage();
        const JProductDescriptors product = describeParameters(channelCount);
        if (storage) storage->initialize(product.parameters, product.programs);
        return storage;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
