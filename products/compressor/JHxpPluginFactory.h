#pragma once

#include <memory>

#include "framework/editor/JGuiEditor.h"
#include "products/common/ProductEffect.h"
#include "products/common/ProductFactory.h"
#include "products/compressor/Marisel7281.h"

namespace compressor {

class JMarisel7281Effect final : public ProductEffect {
public:
    using ProductEffect::ProductEffect;

    /// A new buffer shows no gain reduction until the core reports some.
    void attachVuBuffer(std::unique_ptr<JVuBuffer> buffer) override;
};

/// `StorageBase` is the storage that the module's format needs.
template <typename StorageBase>
class JMarisel7281Storage final : public StorageBase {};

/// Null when memory runs out.
std::unique_ptr<JGuiEditor> createPanel(JEditorWrapper* wrapper);

template <typename StorageBase>
class JHxpPluginFactory final
    : public ProductFactory<JMarisel7281Effect, Marisel7281, JMarisel7281Storage<StorageBase>, kParameters, kPrograms> {
public:
    using JHxpPluginFactory::ProductFactory::ProductFactory;

    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper* wrapper) override { return createPanel(wrapper); }
};

}  // namespace compressor
