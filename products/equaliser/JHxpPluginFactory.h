/*
 * Binds the equaliser's effect, core, storage, parameters and programs into one plug-in factory.
 * The module's format enters through `StorageBase`, and a request for an editor goes on to the
 * non-template `createPanel`.
 */
#pragma once

#include <memory>

#include "framework/editor/JGuiEditor.h"
#include "products/common/ProductEffect.h"
#include "products/common/ProductFactory.h"
#include "products/equaliser/Marisel7269.h"

namespace equaliser {

class JMarisel7269Effect final : public ProductEffect {
public:
    using ProductEffect::ProductEffect;
};

/// `StorageBase` is the storage that the module's format needs.
template <typename StorageBase>
class JMarisel7269Storage final : public StorageBase {};

/// Null when memory runs out.
std::unique_ptr<JGuiEditor> createPanel(JEditorWrapper* wrapper);

template <typename StorageBase>
class JHxpPluginFactory final
    : public ProductFactory<JMarisel7269Effect, Marisel7269, JMarisel7269Storage<StorageBase>, kParameters, kPrograms> {
public:
    using JHxpPluginFactory::ProductFactory::ProductFactory;

    // Passes on the null of `createPanel`, so the caller has to cope with getting no editor.
    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper* wrapper) override { return createPanel(wrapper); }
};

}  // namespace equaliser
