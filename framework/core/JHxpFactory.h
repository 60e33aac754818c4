#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/JEffect.h"

// The factory only passes these two between a binding and a product; it never looks inside.
class JEditorWrapper;
class JGuiEditor;

/// Makes a product's objects for a binding that does not know the product. A module has one, for as long as anyone
/// holds a reference. Whatever it creates is null when memory runs out.
class JHxpFactory {
public:
    struct Releaser {
        void operator()(JHxpFactory* factory) const { factory->release(); }
    };
    /// `JHxpFactory::Reference factory{JHxpFactory::instance()};`
    using Reference = std::unique_ptr<JHxpFactory, Releaser>;

    /// [any but audio] The module's factory, made if need be, with a reference for the caller to release.
    static JHxpFactory* instance();
    /// [any but audio] The last release deletes the factory.
    void release();

    JHxpFactory() = default;
    JHxpFactory(const JHxpFactory&) = delete;
    JHxpFactory& operator=(const JHxpFactory&) = delete;
    virtual ~JHxpFactory() = default;

    virtual std::unique_ptr<JEffect> createEffect(JEffectWrapper* wrapper) = 0;
    /// The core is not attached yet.
    virtual std::unique_ptr<JPluginCore> createPluginCore(JEffect* owner) = 0;
    virtual std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper* wrapper) = 0;

    /// A storage filled from the product's tables, with program 0 selected, which `effect` now owns.
    JParameterStorageBase* createParameterStorage(JEffect& effect, int32_t channelCount);
    /// The same for a caller that keeps it.
    std::unique_ptr<JParameterStorageBase> createParameterStorage(int32_t channelCount);

protected:
    /// The product's share in createParameterStorage(): an empty storage of its class, and what to fill it with.
    virtual std::unique_ptr<JParameterStorageBase> newParameterStorage() = 0;
    virtual JProductDescriptors describeParameters(int32_t channelCount) = 0;

private:
    int32_t referenceCount = 1;
};

/// Defined by each module: a new factory of its product, or null when memory runs out.
std::unique_ptr<JHxpFactory> createHxpPluginFactory();
