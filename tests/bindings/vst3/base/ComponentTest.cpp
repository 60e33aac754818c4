/*
 * Exercises the base classes of a plug-in against small host objects that stand for context,
 * messages and handler. The component tests walk one life cycle: initialize gives a context,
 * connect gives a peer, and terminate gives both back. The bus, parameter and controller tests
 * change an object and then ask it again, and bad indexes, unknown ids and a missing handler are
 * answered by a result code or a neutral value.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "bindings/vst3/base/AudioEffect.h"
#include "bindings/vst3/base/EditControllerEx1.h"
#include "host/vst3/Handlers.h"
#include "host/vst3/Messaging.h"

namespace {

using namespace host;
using namespace std::literals;

struct Listener : ComponentBase {
    Result onTextMessage(const char* text) override {
        heard = text;
        return kResultOk;
    }
    std::string heard;
};

TEST(ComponentBase, KeepsOneContextAndOnePeerUntilTerminated) {
    HostApplication context;
    HostApplication second;
    Listener one;
    Listener other;
    // Messages come from the host context, so none can be allocated before initialize.
    EXPECT_FALSE(one.allocateMessage());
    EXPECT_EQ(one.initialize(&context), kResultOk);
    EXPECT_EQ(one.initialize(&second), kResultFalse);
    // A message exists now, but with no peer connected there is nowhere to deliver it.
    EXPECT_EQ(one.sendMessage(one.allocateMessage().get()), kResultFalse);

    EXPECT_EQ(one.connect(nullptr), kInvalidArgument);
    EXPECT_EQ(one.connect(&other), kResultOk);
    EXPECT_EQ(other.connect(&one), kResultOk);
    EXPECT_EQ(one.connect(&one), kResultFalse);
    EXPECT_EQ(one.disconnect(&one), kResultFalse);

    EXPECT_EQ(one.terminate(), kResultOk);
    // Terminating one side has already cut the link in both directions, so the peer has nothing
    // left to disconnect.
    EXPECT_EQ(other.disconnect(&one), kResultFalse);
    EXPECT_EQ(context.references(), 1u);
}

TEST(ComponentBase, TakesATextMessageOfAnyLength) {
    Listener listener;
    Message message("TextMessage");
    EXPECT_EQ(listener.notify(nullptr), kInvalidArgument);
    EXPECT_EQ(listener.notify(&message), kResultFalse);
    message.setString("Text", std::u16string(300, u'x').c_str());
    EXPECT_EQ(listener.notify(&message), kResultOk);
    // The text is cut at 255 characters, so a message of 300 is still delivered rather than
    // refused.
    EXPECT_EQ(listener.heard, std::string(255, 'x'));
    // The id must match as a whole; sharing the prefix TextMessage is not enough.
    message.setMessageID("TextMessages");
    EXPECT_EQ(listener.notify(&message), kResultFalse);
}

TEST(AudioEffect, DescribesAndRearrangesItsBuses) {
    AudioEffect effect;
    TUID classId{};
    EXPECT_EQ(effect.getControllerClassId(classId), kResultFalse);
    const AudioBus& main = effect.addAudioInput(u"Main", kStereo, BusType::kMain, BusInfo::kDefaultActive);
    effect.addAudioInput(u"Key", kStereo, BusType::kAux, 0);
    effect.addEventInput(u"Notes", 16, BusType::kMain, 0);

    const Arrangement surround = 0x3F;
    // 0x3F has six bits set, one for each speaker, hence the six channels below. Passing one
    // arrangement for two audio inputs changes the first and leaves the second stereo.
    EXPECT_EQ(effect.setBusArrangements(&surround, 1, nullptr, 0), kResultOk);
    BusInfo info{};
    EXPECT_EQ(effect.getBusInfo(MediaType::kAudio, BusDirection::kInput, 0, info), kResultOk);
    EXPECT_TRUE(info.name == u"Main"sv && info.channelCount == 6 && info.flags == BusInfo::kDefaultActive);
    EXPECT_EQ(effect.getBusInfo(MediaType::kEvent, BusDirection::kInput, 0, info), kResultOk);
    EXPECT_TRUE(info.mediaType == MediaType::kEvent && info.channelCount == 16);
    Arrangement arrangement = 0;
    EXPECT_EQ(effect.getBusArrangement(BusDirection::kInput, 1, arrangement), kResultOk);
    EXPECT_EQ(arrangement, kStereo);

    // kDefaultActive only describes the bus to the host; the bus stays inactive until activateBus
    // is called, where a state of 2 counts as on.
    EXPECT_FALSE(main.isActive());
    EXPECT_EQ(effect.activateBus(MediaType::kAudio, BusDirection::kInput, 0, 2), kResultOk);
    EXPECT_TRUE(main.isActive());

    EXPECT_EQ(effect.getBusCount(MediaType{2}, BusDirection::kInput), 0);
    EXPECT_EQ(effect.getBusInfo(MediaType::kAudio, BusDirection::kInput, 2, info), kResultFalse);
    EXPECT_EQ(effect.activateBus(MediaType::kAudio, BusDirection::kInput, -1, true), kResultFalse);
    EXPECT_EQ(effect.getBusArrangement(BusDirection::kOutput, 0, arrangement), kResultFalse);
    effect.terminate();
    EXPECT_EQ(effect.getBusCount(MediaType::kEvent, BusDirection::kInput), 0);
}

TEST(Parameter, StaysInRangeAndConvertsTexts) {
    Parameter plain;
    EXPECT_TRUE(plain.setNormalizedValue(1.7));
    // The result tells whether the value changed: 1.7 was already clamped to 1.0, so setting 1.0
    // is no change, and NaN is ignored.
    EXPECT_FALSE(plain.setNormalizedValue(1.0) || plain.setNormalizedValue(NAN));
    EXPECT_EQ(plain.normalizedValue(), 1.0);

    const Parameter toggle(ParameterInfo{.stepCount = 1});
    const auto textOf = [](const Parameter& parameter, double value) {
        Text128 text;
        parameter.formatValue(value, text);
        return std::u16string(text);
    };
    // A toggle switches above the midpoint, so exactly 0.5 is still off.
    EXPECT_TRUE(textOf(plain, 0.5) == u"0.5000" && textOf(toggle, 0.5) == u"Off" && textOf(toggle, 0.51) == u"On");
    double value = 0.0;
    EXPECT_TRUE(plain.parseValue(u"about 0,25", value));
    EXPECT_EQ(value, 0.25);
}

TEST(EditController, ReachesTheHostOnlyThroughTheHandlerItHolds) {
    EditControllerEx1 controller;
    ComponentHandler handler;
    const auto requests = [&] {
        return std::vector{controller.startGroupEdit(), controller.finishGroupEdit(), controller.markStateDirty(true),
                           controller.askHostToOpenEditor("editor")};
    };
    controller.setComponentHandler(&handler);
    // Setting the same handler twice must not leave an extra reference, which the count of 1 after
    // clearing it proves.
    controller.setComponentHandler(&handler);
    EXPECT_EQ(requests(), std::vector(4, kResultOk));
    EXPECT_EQ(handler.requests, (std::vector{"start group"s, "finish group"s, "dirty"s, "open editor"s}));

    controller.setComponentHandler(nullptr);
    EXPECT_EQ(handler.references(), 1u);
    EXPECT_EQ(requests(), std::vector(4, kNotImplemented));
    EXPECT_EQ(controller.startParameterEdit(0), kResultFalse);
    EXPECT_EQ(controller.reportParameterEdit(0, 0.0), kResultFalse);
    EXPECT_EQ(controller.finishParameterEdit(0), kResultFalse);
}

TEST(EditController, AnswersForAParameterItLacks) {
    EditControllerEx1 controller;
    ParameterInfo info;
    Text128 text;
    double value = 0.0;
    EXPECT_EQ(controller.getParameterInfo(0, info), kResultFalse);
    EXPECT_EQ(controller.copyParameterInfoById(0, info), kResultFalse);
    EXPECT_EQ(controller.getParamStringByValue(0, 0.5, text), kResultFalse);
    EXPECT_EQ(controller.getParamValueByString(0, u"1", value), kResultFalse);
    EXPECT_EQ(controller.setParamNormalized(0, 0.5), kResultFalse);
    EXPECT_EQ(controller.getParamNormalized(0), 0.0);
    EXPECT_EQ(controller.normalizedParamToPlain(0, 0.5), 0.5);
    // Without a parameter the conversions hand the input back unchanged, even 7.0, which lies
    // outside the normalized range.
    EXPECT_EQ(controller.plainParamToNormalized(0, 7.0), 7.0);
}

}  // namespace
