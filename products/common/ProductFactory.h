/*
 * Binds a product's classes and tables at compile time to one ProductBuild given at run time, and
 * makes the product's objects from them. The build decides the core's channel count and how much
 * of the parameter table is visible.
 */
#pragma once

#include <memory>
#include <span>

#include "framework/core/JHxpFactory.h"
#include "framework/core/MakeOrNull.h"
#include "products/common/ProductBuild.h"

/// A factory for one build of a product with these classes and tables. The product adds its editor.
template <typename Effect, typename Core, typename Storage, const auto& Parameters, const auto& Programs>
class ProductFactory : public JHxpFactory {
public:
    explicit ProductFactory(const ProductBuild& productBuild) : build(productBuild) {}

    std::unique_ptr<JEffect> createEffect(JEffectWrapper* wrapper) override { return makeOrNull<Effect>(wrapper); }

    std::unique_ptr<JPluginCore> createPluginCore(JEffect* owner) override {
        return makeOrNull<Core>(owner, build.replacingChannels);
    }

protected:
    std::unique_ptr<JParameterStorageBase> newParameterStorage() override { return makeOrNull<Storage>(); }

    // `first` does not check its count, so parameterCount must not exceed the table's length. The
    // programs are passed whole.
    JProductDescriptors describeParameters(int32_t /*channelCount*/) override {
        return {std::span(Parameters).first(build.parameterCount), Programs};
    }

private:
    // A copy, so the constructor's argument may be a temporary.
    const ProductBuild build;
};
