
/*
 * Plays the host for a VST3 module through the interfaces the two share, and checks its classes,
 * automation, text conversion, meters, state and reference counts. Most tests build a Vst3Plugin,
 * which is prepared, given parameters and played; a few take the bare Vst3Pair of component and
 * controller, to call one half alone or to take both down step by step. Expected numbers branch on
 * whether the module is the compressor or the equaliser.
 */
#include "tests/modules/Listening.h"
#include "tests/modules/Vst3Test.h"
#include "tests/support/TeardownOrders.h"

namespace {

using namespace host;

using Vst3 = Vst3Test;
QM_TEST_DELIVERABLES(Vst3, Format::kVst3);

TEST_P(Vst3, ListsItsTwoClasses) {
    const auto factory = query<IPluginFactory3>(&module.factory());
    ASSERT_TRUE(factory);
    PFactoryInfo vendor{};
    factory->getFactoryInfo(&vendor);
    EXPECT_STREQ(vendor.vendor, "Brontal Audioworks");
    EXPECT_EQ(vendor.flags, 16);

    const std::string name = isCompressor() ? "Qelvo Marisel 7281" : "Qelvo Marisel 7269";
    // The outer index is the product, compressor first; the inner one is the class, audio half
    // first and controller second. Hosts store these identifiers in projects, so a changed one
    // would leave old projects without their plug-in.
    const TUID ids[][2] = {
        {makeTuid(0x56535471, 0x746A6971, 0x656C766F, 0x206D6172),
         makeTuid(0x56534571, 0x746A6971, 0x656C766F, 0x206D6172)},
        {makeTuid(0x56535443, 0x72535271, 0x656C766F, 0x206D6172),
         makeTuid(0x56534543, 0x72535271, 0x656C766F, 0x206D6172)},
    };
    ASSERT_EQ(factory->countClasses(), 2);
    for (const int32_t index : {0, 1}) {
        PClassInfo2 info{};
        ASSERT_EQ(factory->getClassInfo2(index, &info), kResultOk);
        EXPECT_EQ(info.cid, ids[isCompressor() ? 0 : 1][index]);
        EXPECT_EQ(info.name, index == 0 ? name : name + " Controller");
        EXPECT_STREQ(info.category, index == 0 ? "Audio Module Class" : "Component Controller Class");
        EXPECT_STREQ(info.subCategories, isCompressor() ? "Fx|Dynamics" : "Fx|EQ");
        EXPECT_STREQ(info.version, "1.0.0.43");
        EXPECT_STREQ(info.interfaceVersion, "VST 3.1.0");
        EXPECT_EQ(info.cardinality, 0x7FFFFFFF);
        EXPECT_EQ(info.classFlags, 0u);
    }
}

TEST_P(Vst3, FollowsAutomationHoweverItIsConnected) {
    for (const Wiring wiring : kWirings) {
        for (const bool offline : {false, true}) {
            SCOPED_TRACE(testing::Message() << wiring.throughProxies << wiring.controllerFirst << offline);
            Vst3Plugin plugin(module.factory(), wiring);
            ASSERT_TRUE(plugin.prepare({.offline = offline}));
            plugin.setParameter(outputGainOf(GetParam()), 0.0f);
            const double lowest = settledLevelDb(plugin);
            plugin.setParameter(outputGainOf(GetParam()), 1.0f);
            // The difference is the whole range of the output gain: from -6 to 20 dB on the
            // compressor, from -12 to 12 dB on the equaliser.
            EXPECT_NEAR(settledLevelDb(plugin) - lowest, isCompressor() ? 26.0 : 24.0, 0.1);
            EXPECT_EQ(plugin.getParameter(outputGainOf(GetParam())), 1.0f);
            // A value that came from the host must not go back to it as an edit, or playing
            // automation would look like a user turning the knob.
            EXPECT_TRUE(plugin.takeEdits().empty());
        }
    }
}

TEST_P(Vst3, PlaysInStereoForAHostThatArrangesNothing) {
    Vst3Plugin arranged(module.factory());
    Vst3Plugin plugin(module.factory());
    arranged.prepare({.sampleRate = 44100.0});
    // This instance is activated without prepare(), so it runs on the buses and the rate it starts
    // with.
    plugin.setActive(true);
    EXPECT_NEAR(settledLevelDb(plugin), settledLevelDb(arranged), 0.01);
}

TEST_P(Vst3, ReadsABareNumberButNoUnit) {
    const Vst3Pair pair(module.factory());
    const ParamID gain = outputGainOf(GetParam());
    double value = 0.0;
    EXPECT_EQ(pair.controller->getParamValueByString(gain, u"4.5", value), kResultOk);
    EXPECT_NEAR(pair.controller->normalizedParamToPlain(gain, value), 4.5, 1e-4);
    Text128 text;
    // The controller's own read-out replaces the text. It ends in a unit, so the next conversion
    // has to refuse it although the number in it is valid.
    pair.controller->getParamStringByValue(gain, value, text);
    EXPECT_TRUE(std::u16string_view(text).ends_with(u"4.5 dB"));
    EXPECT_EQ(pair.controller->getParamValueByString(gain, text, value), kResultFalse);
}

TEST_P(Vst3, CanBeBypassed) {
    Vst3Plugin plugin(module.factory());
    plugin.prepare({});
    const int32_t bypass = isCompressor() ? 7 : 0;
    ParameterInfo info{};
    plugin.pair().controller->getParameterInfo(bypass, info);
    // To the host, the equaliser's All Bypass is a switch like any other.
    EXPECT_EQ(info.flags, isCompressor() ? 0x10001 : 0x1);

    // The gain goes to its top first, so that the bypassed level of -60 dB is well apart from the
    // processed one, which is above -51 dB.
    plugin.setParameter(isCompressor() ? 4 : 9, 1.0f);  // Gain, or MF Gain.
    plugin.setParameter(bypass, 1.0f);
    EXPECT_NEAR(settledLevelDb(plugin), -60.0, 0.05);
    plugin.setParameter(bypass, 0.0f);
    EXPECT_GT(settledLevelDb(plugin), -51.0);
}

TEST_P(Vst3, ReportsItsMeters) {
    Vst3Plugin plugin(module.factory());
    IEditController& controller = *plugin.pair().controller.get();
    // The compressor's eleven are eight parameters and three meters. The equaliser has nineteen
    // parameters and no meter, so the rest does not apply to it.
    ASSERT_EQ(controller.getParameterCount(), isCompressor() ? 11 : 19);
    if (!isCompressor()) return;

    plugin.prepare({});
    Audio input = sine({.levelDb = -6.0}, 2, 24000);
    // Different levels left and right show whether each meter follows its own channel.
    input[1] = sine({.levelDb = -20.0}, 1, 24000)[0];
    play(plugin, input);
    plugin.idle();
    // The meters are linear: -6 dB is 10^(-6/20), about 0.5, and -20 dB is 0.1.
    EXPECT_NEAR(controller.getParamNormalized(0x10000000), 0.5, 0.02);
    EXPECT_NEAR(controller.getParamNormalized(0x10000001), 0.1, 0.02);
    EXPECT_GT(controller.getParamNormalized(0x10000002), 0.3);
}

TEST_P(Vst3, ShowsAnInputAbove0DbfsAsAFullMeter) {
    if (!isCompressor()) return;
    Vst3Plugin plugin(module.factory());
    IEditController& controller = *plugin.pair().controller.get();
    plugin.prepare({});
    // The host refuses points outside 0..1.
    play(plugin, sine({.levelDb = 6.0}, 2, 24000));
    plugin.idle();
    // 6 dB is about 2.0 on the linear scale, so the module has to limit the reading to 1 before it
    // hands it over.
    EXPECT_EQ(controller.getParamNormalized(0x10000000), 1.0);
    EXPECT_EQ(controller.getParamNormalized(0x10000001), 1.0);
}

TEST_P(Vst3, KeepsItsStateThroughBusChanges) {
    Vst3Plugin plugin(module.factory());
    scrambleValues(plugin, 3);
    const Bytes state = plugin.saveState();
    // Four bytes come first and then four for each parameter: 4 + 4 * 8 = 36 and 4 + 4 * 19 = 80.
    EXPECT_EQ(state.size(), isCompressor() ? 36u : 80u);
    for (const int32_t channels : {1, 6, 2}) {
        // Six channels are refused. The refusal must cost no values either, and stereo has to work
        // again after it.
        EXPECT_EQ(plugin.prepare({.channels = channels}), channels != 6);
        EXPECT_EQ(plugin.saveState(), state);
    }

    Vst3Plugin recalled(module.factory());
    ASSERT_TRUE(recalled.restoreState(state));
    // The state was saved in stereo and is now played in mono, so it must not depend on the number
    // of channels.
    recalled.prepare({.channels = 1});
    EXPECT_EQ(valuesOf(recalled), valuesOf(plugin));
    EXPECT_NEAR(settledLevelDb(recalled), settledLevelDb(plugin), 0.05);
}

// The same with an open panel is among the attacks.
TEST_P(Vst3, GivesEveryReferenceBackInAnyOrderOfTeardown) {
    for (const bool throughProxies : {false, true}) {
        for (const TeardownOrder& order : teardownOrders()) {
            {
                Vst3Pair pair(module.factory(), {throughProxies});
                // These two references keep both halves alive while the steps take the pair apart,
                // so the controller can still be called after each step.
                IPtr<IComponent> component(pair.component.get());
                IPtr<IEditController> controller(pair.controller.get());
                for (const TeardownStep step : order) {
                    takeStep(step, pair, [] {});
                    controller->setParamNormalized(0, static_cast<double>(step) / 10.0);
                }
                // detach() hands over the pointer without releasing it, so release() here gives up
                // the last reference. A sum above 0 means that a step has left one behind.
                EXPECT_EQ(component.detach()->release() + controller.detach()->release(), 0u);
            }
            // The inner block has ended, so the pair is gone and no object of the host may still
            // be held by the module.
            ASSERT_EQ(liveHostObjects, 0) << testing::PrintToString(order);
        }
    }
}

}  // namespace
