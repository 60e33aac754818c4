/*
 * Checks how processor and controller find each other, lose each other and are linked again, with
 * direct wiring and through proxies. The link is made by messages that carry an address, and a bus
 * change sends news over it that the controller and its open editors must follow. Teardown tests
 * remove parts in different orders and then use whatever remains, so that a pointer kept too long
 * is followed. Those that check for leftovers depend on the Instance being destroyed first.
 */
#include <atomic>
#include <thread>

#include "bindings/vst3/ClassIds.h"
#include "tests/bindings/vst3/Probe.h"
#include "tests/support/TeardownOrders.h"
#include "tests/support/timers/ManualTimers.h"

namespace probe {
namespace {

using Link = Test;

// Asks the effect's side, not the controller's, whether it still holds an editor. The pointer
// itself is dropped.
bool processorHasEditor(const Instance& instance) {
    void* editor = nullptr;
    return instance.processor().queryEditor(JGuiEditor::kEditorObjectId, &editor);
}

TEST_F(Link, AShortNameIsPaddedInTheClassIdentifier) {
    // After three leading bytes come the product number, 01 02 03 04, and the name in lower case:
    // A becomes 0x61, b stays 0x62. The byte 0xC4 passes through without sign extension, and the
    // rest is filled with zeros.
    EXPECT_EQ(makeClassFuid(0x01020304, "Ab\xC4", true).toTUID(), makeTuid(0x56534501, 0x02030461, 0x62C40000, 0));
}

TEST_F(Link, RefusesWhatIsNotAWholeAddressOfTheEffect) {
    Instance instance;
    const auto deliver = [&](ComponentBase& receiver, const char* id, const void* address, uint32_t bytes) {
        Message message(id);
        // Copies the leading bytes of the pointer itself. With a count of 0 the message carries no
        // address at all.
        if (bytes > 0) message.setBinary("Ptr4", &address, bytes);
        return receiver.notify(&message);
    };
    for (const uint32_t bytes : {0u, uint32_t{sizeof(void*) - 1}}) {
        for (const char* id : {"ConnectEffectPointer", "STEREO", "MONO", "Active"}) {
            EXPECT_EQ(deliver(instance.editController(), id, instance.effect, bytes), kResultFalse) << id;
        }
        EXPECT_EQ(deliver(instance.processor(), "ConnectEditorPointer", &instance, bytes), kResultFalse);
    }
    // The product has two channels, yet the count is 1: the format named by the last MONO message
    // was taken although its address was refused.
    EXPECT_EQ(instance.createView()->editor().getChannelCount(), 1);
    // Here the address is right and whole, so it is the name that must be compared in full and not
    // by its beginning.
    EXPECT_EQ(deliver(instance.editController(), "MONOPOLY", instance.effect, sizeof(void*)), kResultFalse);
    EXPECT_EQ(deliver(instance.editController(), "MONO", &instance, sizeof(void*)), kResultFalse);
    EXPECT_EQ(deliver(instance.editController(), "ConnectEffectPointer", nullptr, sizeof(void*)), kResultFalse);
    // The refused messages have not disturbed the real link, so the controller can still convert:
    // full gain is 20 dB.
    EXPECT_EQ(instance.controller->normalizedParamToPlain(kGain, 1.0), 20.0);
    EXPECT_FALSE(processorHasEditor(instance));
}

TEST_F(Link, ABusChangeRebuildsTheOpenEditorAndReachesEveryOther) {
    Instance instance;
    const auto older = instance.openView();
    auto newer = instance.openView();
    instance.arrange(kSpeakerM, kSpeakerM);
    // The editor opened last is built again for one channel. The older one gets the new storage
    // and count but is not rebuilt.
    EXPECT_EQ(newer->editor().builtFor, (std::vector{2, 1}));
    for (const View* view : {older.get(), newer.get()}) {
        EXPECT_EQ(view->editor().getParameterStorage(), instance.effect->getParameterStorage());
        EXPECT_EQ(view->editor().getChannelCount(), 1);
    }

    newer.reset();
    instance.arrange(kStereo, kStereo);
    // With the newer view gone the older one is current and is rebuilt. Its list holds no 1,
    // because it was passed over during the mono change.
    EXPECT_EQ(older->editor().builtFor, (std::vector{2, 2}));
}

TEST_F(Link, OpensNoPanelForAHostThatChangesViewsWhenItHearsOfABusChange) {
    Instance instance;
    const auto shown = instance.openView();
    IPtr<View> spare;
    instance.handler->onRequest = [&] {
        // Runs in the middle of the bus change, after the binding may have noted which editor is
        // open. It must look again before it opens one.
        shown->editor().close();
        spare = instance.createView();
    };
    instance.arrange(kSpeakerM, kSpeakerM);
    // The callback refers to shown and spare, which are destroyed before the instance and its
    // handler.
    instance.handler->onRequest = nullptr;
    EXPECT_FALSE(shown->editor().isOpen() || spare->editor().isOpen());
}

TEST_F(Link, TheControllerFindsTheNewStorageWhenTheNewsIsLost) {
    Instance instance({.throughProxies = true});
    // The controller is not told of the bus change and has to discover the replaced storage when
    // it is next asked for something.
    instance.component.proxy->losesMessages = true;
    instance.arrange(kSpeakerM, kSpeakerM);
    EXPECT_EQ(instance.controller->normalizedParamToPlain(kGain, 1.0), 20.0);
    instance.controller->setParamNormalized(kGain, 0.0);
    EXPECT_EQ(instance.core().plain[kGain], -20.0f);
    EXPECT_TRUE(instance.takeEdits().empty());
    instance.controller.disconnect();
}

TEST_F(Link, IsMadeAgainUnderAnOpenEditor) {
    for (const Wiring wiring : kWirings) {
        Instance instance(wiring);
        const auto view = instance.openView();
        instance.controller->setParamNormalized(kGain, 0.25);
        instance.component.disconnect();
        instance.controller.disconnect();
        EXPECT_EQ(instance.controller->getParameterCount(), 0);
        // Both directions are cleared: the effect has let go of the editor, and the open editor
        // holds neither storage nor core.
        EXPECT_FALSE(processorHasEditor(instance) || view->editor().getParameterStorage() || view->editor().core);

        instance.connect(wiring);
        // The value lives with the effect, so it outlasts the time without a link. The view gets
        // its pointers back without being attached again.
        EXPECT_EQ(instance.controller->getParamNormalized(kGain), 0.25);
        EXPECT_TRUE(processorHasEditor(instance) && view->editor().getParameterStorage() && view->editor().core);
    }
}

TEST_F(Link, IsMadeWhenTheProcessorIsInitialisedAfterBeingConnected) {
    Instance instance;
    instance.component.terminate();
    instance.connect({});
    // The connection exists but there is no effect behind it yet, so the controller has nothing to
    // list. Initialising the component then completes the link by itself.
    EXPECT_EQ(instance.controller->getParameterCount(), 0);
    EXPECT_EQ(instance.component->initialize(instance.context.get()), kResultOk);
    EXPECT_EQ(instance.controller->getParameterCount(), kParameterCount + settings.product.meterCount);
}

/// Whatever is still there is used after every step, so that a pointer left dangling is followed.
void useWhatIsLeft(Instance& instance, View* view) {
    manual_timers::fire();
    if (instance.component.get()) {
        instance.processor().setupProcessing({ProcessMode::kRealTime, SampleSize::k32Bit, 64, 48000.0});
        instance.processor().setActive(true);
        instance.arrange(kSpeakerM, kSpeakerM);
    }
    if (instance.controller.get()) instance.controller->normalizedParamToPlain(kGain, 0.5);
    // Picks a value that differs from the current one. At full gain the core alone adds 20, so 0
    // is sent; at the bottom it adds -20, so 1 is sent.
    if (view) view->setParameterFromEditor(kGain, view->editor().touchEffect() > 1.0f ? 0.0f : 1.0f);
}

TEST_F(Link, MayBeTakenDownInAnyOrder) {
    for (const bool throughProxies : {false, true}) {
        for (const TeardownOrder& order : teardownOrders()) {
            {
                // The inner scope destroys the instance and the view before the check for
                // leftovers below.
                Instance instance({throughProxies});
                auto view = instance.openView();
                for (const TeardownStep step : order) {
                    takeStep(step, instance, [&] { view.reset(); });
                    useWhatIsLeft(instance, view.get());
                }
            }
            ASSERT_TRUE(nothingIsLeft()) << testing::PrintToString(order) << (throughProxies ? " with proxies" : "");
        }
    }
}

TEST_F(Link, EndsWhenTheHostOnlyTerminatesOrOnlyDisconnects) {
    for (const bool terminates : {false, true}) {
        Instance instance;
        const auto view = instance.openView();
        terminates ? instance.component.terminate() : instance.component.disconnect();
        terminates ? instance.controller.terminate() : instance.controller.disconnect();
        EXPECT_EQ(instance.component.release(), 0u);
        // The open view still holds one reference to its controller. The component's count of 0
        // shows that either way of ending frees it from the controller.
        EXPECT_EQ(instance.controller.release(), 1u);
        useWhatIsLeft(instance, view.get());
    }
}

TEST_F(Link, AnEditorMayGoWhileTheAudioThreadIsNotifyingIt) {
    Instance instance;
    std::atomic<bool> done = false;
    std::thread audio([&] {
        while (!done) instance.effect->setBypass(true);
    });
    // Each view is a temporary that is opened and destroyed within one statement, while the other
    // thread keeps calling into the effect.
    for (int i = 0; i < 200; ++i) instance.openView();
    done = true;
    // The thread uses the instance's effect, so it must have stopped before the instance is
    // destroyed.
    audio.join();
    EXPECT_FALSE(processorHasEditor(instance));
}

}  // namespace
}  // namespace probe
