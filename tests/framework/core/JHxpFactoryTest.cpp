/*
 * Supplies the plug-in factory that the framework asks for and checks its lifetime: it is shared
 * by all references, destroyed with the last one and made anew on the next request. Further tests
 * do this from two threads and create parameter storage while memory runs out. Factory counts its
 * living objects, which is how the tests see creation and destruction.
 */
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/JHxpFactory.h"
#include "framework/core/MakeOrNull.h"
#include "framework/editor/JGuiEditor.h"
#include "tests/support/TestProduct.h"
#include "tests/support/allocations/Allocations.h"

namespace {

struct Factory : JHxpFactory {
    Factory() { ++alive; }
    ~Factory() override { --alive; }

    std::unique_ptr<JEffect> createEffect(JEffectWrapper* wrapper) override { return makeOrNull<JEffect>(wrapper); }
    std::unique_ptr<JPluginCore> createPluginCore(JEffect* owner) override { return makeOrNull<JPluginCore>(owner); }
    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper*) override { return nullptr; }
    std::unique_ptr<JParameterStorageBase> newParameterStorage() override {
        return makeOrNull<JParameterStorageBase>();
    }
    JProductDescriptors describeParameters(int32_t) override { return test_product::descriptors(); }

    // A plain int, so the count relies on factories being built and destroyed one at a time, also
    // when two threads load.
    static inline int alive = 0;
};

TEST(HxpFactory, LivesAsLongAsItsReferences) {
    // The second pass shows that a new factory can be had after the last reference to the old one
    // has gone.
    for (int life = 0; life < 2; ++life) {
        JHxpFactory::Reference first{JHxpFactory::instance()};
        JHxpFactory::Reference second{JHxpFactory::instance()};
        EXPECT_EQ(first.get(), second.get());
        first.reset();
        EXPECT_EQ(Factory::alive, 1);
        second.reset();
        EXPECT_EQ(Factory::alive, 0);
    }
}

TEST(HxpFactory, ServesAHostThatLoadsOnTwoThreads) {
    const auto load = [] {
        // Reference and effect are temporaries that die at the end of the statement, the effect
        // first. The factory can therefore come and go many times while the other thread asks for
        // it.
        for (int i = 0; i < 1000; ++i) JHxpFactory::Reference {
                JHxpFactory::instance()
                } -> createEffect(nullptr);
    };
    std::thread other(load);
    load();
    other.join();
    EXPECT_EQ(Factory::alive, 0);
}

TEST(HxpFactory, MakesAWholeStorageOrNone) {
    Factory factory;
    JEffect effect(nullptr);
    JParameterStorageBase* attached = nullptr;
    std::unique_ptr<JParameterStorageBase> loose;
    // Allows one more allocation in each pass, so creation fails at one point after another until
    // it succeeds. Whatever has succeeded is not tried again.
    for (int granted = 0; !attached || !loose; ++granted) {
        if (!attached) withMemoryFor(granted, [&] { attached = factory.createParameterStorage(effect, 2); });
        if (!loose) withMemoryFor(granted, [&] { loose = factory.createParameterStorage(2); });
        // While creation fails both sides are null, so the effect never holds a half-built
        // storage.
        ASSERT_EQ(effect.getParameterStorage(), attached);
    }
    for (const JParameterStorageBase* storage : {attached, loose.get()}) {
        EXPECT_TRUE(storage->valuesEqual({0.5f, 0.5f, 0.0f, 0.0f}));
    }
}

}  // namespace

// Outside the unnamed namespace because the framework has to link to it.
std::unique_ptr<JHxpFactory> createHxpPluginFactory() { return makeOrNull<Factory>(); }
