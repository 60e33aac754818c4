/*
 * Checks the object model under the plug-in classes: reference counting, interface queries, class
 * names, change signals, class identifiers and the factory. Counted keeps the number of living
 * instances in a static that several tests share, so a test that uses it must bring it back to
 * zero for the next to start right. The signal test also sets the global update handler, whose use
 * ends with releaseFObjectUpdateHandler.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bindings/vst3/base/AudioEffect.h"
#include "bindings/vst3/base/CPluginFactory.h"
#include "bindings/vst3/base/EditControllerEx1.h"
#include "bindings/vst3/base/Guarded.h"
#include "bindings/vst3/base/UpdateHandler.h"

namespace {

using namespace Brontal;
using namespace Brontal::Vst;

struct Counted : FObject {
    Counted() { ++alive; }
    ~Counted() override {
        // Taking and dropping a reference during destruction must not bring the count to zero a
        // second time and delete the object again.
        IPtr<FObject> takenAndDropped(this);
        --alive;
    }
    void updatesDelivered(int32_t message) override { delivered.push_back(message); }

    static inline int alive = 0;
    std::vector<int32_t> delivered;
};

TEST(Object, DiesOnceWithItsLastReference) {
    auto* object = new Counted;
    EXPECT_EQ(object->addRef(), 2u);
    EXPECT_EQ(object->release(), 1u);
    EXPECT_EQ(object->release(), 0u);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Object, IsTheSameThroughEveryInterface) {
    const auto effect = makeObject<AudioEffect>();
    const auto processor = query<IAudioProcessor>(effect.get());
    const auto point = query<IConnectionPoint>(processor.get());
    const auto component = query<IComponent>(point.get());
    EXPECT_EQ(component.get(), effect.get());
    // By the COM identity rule, asking for FUnknown gives the same pointer whichever interface is
    // asked.
    EXPECT_EQ(query<FUnknown>(processor.get()), query<FUnknown>(component.get()));
    EXPECT_TRUE(query<IPluginBase>(processor.get()) && query<IDependent>(point.get()) && query<FObject>(point.get()));

    // The pointer starts non-null so that the failed query has to clear it.
    void* other = effect.get();
    EXPECT_EQ(processor->queryInterface(IEditController::kId, &other), kNoInterface);
    EXPECT_EQ(other, nullptr);
}

TEST(Object, KnowsItsClassAndItsBases) {
    AudioBus bus(u"In", kStereo, BusType::kMain, 0);
    EXPECT_STREQ(bus.className(), "Vst::AudioBus");
    EXPECT_TRUE(bus.isClassNamed("Vst::AudioBus"));
    // isClassNamed compares the exact class, whereas isKindOfClass with true also accepts bases.
    EXPECT_FALSE(bus.isClassNamed("Vst::Bus"));
    EXPECT_TRUE(bus.isKindOfClass("FObject", true));
    EXPECT_EQ(objectCast<Bus>(&bus), &bus);
    EXPECT_EQ(objectCast<EventBus>(&bus), nullptr);
    EXPECT_TRUE(EditControllerEx1().isKindOfClass("ComponentBase", true));
}

TEST(Object, SignalsGoThroughTheUpdateHandlerUntilTheModuleShutsDown) {
    struct Handler final : UpdateHandler {
        // The factor 10 and the minus sign mark which route a message took; a plain number means
        // it was delivered directly.
        void triggerUpdates(FObject& changed, int32_t message) override { changed.updatesDelivered(10 * message); }
        void deferUpdates(FObject& changed, int32_t message) override { changed.updatesDelivered(-message); }
    } handler;
    Counted object;
    gFObjectUpdateHandler = &handler;
    object.signalChanged(1);
    object.signalChangedDeferred(2);
    // The temporary reference is gone after this statement, so a living count of 2 means the
    // object is being kept until unload.
    EXPECT_TRUE(keepDependentUntilUnload(*makeObject<Counted>()));
    EXPECT_EQ(Counted::alive, 2);

    releaseFObjectUpdateHandler();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_FALSE(keepDependentUntilUnload(object));
    object.signalChanged(3);
    object.signalChangedDeferred(4);
    EXPECT_EQ(object.delivered, (std::vector<int32_t>{10, -2, 3, 4}));
}

TEST(Object, ExceptionsBecomeResults) {
    EXPECT_EQ(guarded([]() -> Result { throw std::bad_alloc(); }), kOutOfMemory);
    EXPECT_EQ(guarded([]() -> Result { throw 1; }), kInternalError);
}

TEST(ClassIdentifier, IsReadInGuidByteOrder) {
    FUID id;
    EXPECT_FALSE(id.isValid());
    ASSERT_TRUE(id.fromHexString("000102030405060708090a0B0C0D0E0F"));
    // The first group of eight digits and the two groups of four are stored low byte first, so
    // 00010203 becomes 3, 2, 1, 0; the last eight bytes keep their order.
    const TUID expected{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(id.toTUID(), expected);
    EXPECT_EQ(id.wordAt(1), 0x05040706u);
    EXPECT_EQ(id.wordAt(4), 0u);

    for (const std::string& bad :
         {std::string(), std::string(31, '1'), std::string(33, '1'), std::string(31, '1') + "G"}) {
        EXPECT_FALSE(id.fromHexString(bad.c_str())) << bad;
    }
    EXPECT_FALSE(id.fromHexString(nullptr));
    // The failed parses left the earlier value untouched.
    EXPECT_EQ(id, FUID(expected));

    FUID other;
    EXPECT_TRUE(id.generate() && other.generate());
    EXPECT_NE(id, other);
}

TEST(PluginFactory, MakesWhatIsRegisteredAndLeavesNothingOfAFailure) {
    const auto factory = IPtr<CPluginFactory>::adopt(new CPluginFactory({}));
    const CPluginFactory::CreateFunction creators[] = {
        [](const void*) -> FUnknown* { return new Counted; },
        [](const void*) -> FUnknown* { return nullptr; },
        [](const void*) -> FUnknown* { throw std::bad_alloc(); },
    };
    PClassInfo2 info{};
    // The name fills its array without a terminator, so the copy must stop at 63 characters and
    // add one.
    std::ranges::fill(info.name, '\xE9');
    for (const auto create : creators) {
        ++info.cid[0];
        EXPECT_TRUE(factory->registerClass(&info, create, nullptr));
    }
    EXPECT_FALSE(factory->registerClass(nullptr, creators[0], nullptr));
    EXPECT_FALSE(factory->registerClass(&info, nullptr, nullptr));

    PClassInfoW wide{};
    EXPECT_EQ(factory->getClassInfoUnicode(2, &wide), kResultOk);
    EXPECT_TRUE(wide.name == std::u16string(63, u'\u00E9'));
    EXPECT_EQ(factory->getClassInfoUnicode(3, &wide), kInvalidArgument);
    EXPECT_EQ(factory->getClassInfo2(-1, &info), kInvalidArgument);
    EXPECT_EQ(factory->getClassInfo(0, nullptr), kInvalidArgument);

    // Class 1 is made but lacks IComponent, so it must be destroyed again; class 2's creator
    // returns null, class 3's throws, and class 4 was not registered.
    for (const auto& [classId, interfaceId] : {std::pair{TUID{1}, IComponent::kId},
                                               {TUID{2}, FUnknown::kId},
                                               {TUID{3}, FUnknown::kId},
                                               {TUID{4}, FUnknown::kId}}) {
        void* object = &info;
        EXPECT_EQ(factory->createInstance(classId, interfaceId, &object), kNoInterface);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(Counted::alive, 0);

    void* object = nullptr;
    ASSERT_EQ(factory->createInstance(TUID{1}, FUnknown::kId, &object), kResultOk);
    EXPECT_EQ(static_cast<FUnknown*>(object)->release(), 0u);
}

}  // namespace
