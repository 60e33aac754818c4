// Module and stand-in host share their interface declarations, so a slip there would pass every other test and crash
// every real host. These tests do without them: they call table slots by number, with identifiers and records as bytes.

#include <array>
#include <cstring>

#include "host/vst3/MemoryStream.h"
#include "tests/modules/RawCalls.h"
#include "tests/modules/Vst3Test.h"

namespace {

using namespace raw;
using namespace std::literals;

constexpr Id kUnknown = id("00000000 00000000 C0000000 00000046");
constexpr Id kPluginBase = id("22888DDB 156E45AE 8358B348 08190625");
constexpr Id kComponent = id("E831FF31 F2D54301 928EBBEE 25697802");
constexpr Id kEditController = id("DCD7BBE3 7742448D A874AACC 979C759E");
constexpr Id kConnectionPoint = id("70A4156F 6E6E4026 989148BF AA60D8D1");
constexpr Id kMessage = id("936F033B C6C047DB BB0882F8 13C1E613");

/// Both halves, made and connected by raw calls, and taken down by them.
class Vst3Raw : public Vst3Test {
protected:
    // Follows the order a host has to keep: create and initialise the component, ask it for the
    // controller's class, create that, then hand over the handler and connect. The class record
    // begins with its identifier, so the record's address serves as the class id.
    Vst3Raw() {
        Record<116> classInfo;
        EXPECT_EQ(factory.call(5, 0, &classInfo), kOk);
        component = create(&classInfo, kComponent);
        Id controllerClass{};
        EXPECT_EQ(component.call(5, &controllerClass), kOk);
        controller = create(&controllerClass, kEditController);
        EXPECT_EQ(controller.call(16, handler.pointer), kOk);
        // Each half is told of the other by a call of its own; one call would let messages pass in
        // one direction only.
        EXPECT_EQ(component.as(kConnectionPoint).call(3, controller.as(kConnectionPoint).pointer), kOk);
        EXPECT_EQ(controller.as(kConnectionPoint).call(3, component.as(kConnectionPoint).pointer), kOk);
    }

    // Undoes the constructor in reverse: disconnect both ways, terminate, release. This runs
    // before the members are destroyed, so the context and the handler are still there.
    ~Vst3Raw() override {
        EXPECT_EQ(component.as(kConnectionPoint).call(4, controller.as(kConnectionPoint).pointer), kOk);
        EXPECT_EQ(controller.as(kConnectionPoint).call(4, component.as(kConnectionPoint).pointer), kOk);
        for (const Object half : {component, controller}) {
            EXPECT_EQ(half.call(4), kOk);
            // Adding a reference must give 2, which proves that one was left. The two releases
            // then lead to 0.
            EXPECT_EQ(half.call(1), 2u);
            EXPECT_EQ(half.call(2), 1u);
            EXPECT_EQ(half.call(2), 0u);
        }
    }

    // Makes an object and initialises it with the host context at once, since neither half may be
    // used before that.
    Object create(const void* classId, const Id& interfaceId) {
        Object created;
        EXPECT_EQ(factory.call(6, classId, &interfaceId, &created.pointer), kOk);
        EXPECT_EQ(created.as(kPluginBase).call(3, context.pointer), kOk);
        return created;
    }

    host::HostApplication application;
    host::ComponentHandler componentHandler;
    // Context and handler are built from the two objects declared above them. Members are
    // initialised in the order of declaration, so these lines must stay below.
    const Object context = Object{&application}.as(id("58E595CC DB2D4969 8B6AAF8C 36A664E5"));
    const Object handler = Object{&componentHandler}.as(id("93A0BEA3 0BD045DB 8E890B0C C1E46AC6"));
    const Object factory{&module.factory()};
    Object component;
    Object controller;
};
QM_TEST_DELIVERABLES(Vst3Raw, Format::kVst3);

TEST_P(Vst3Raw, Factory) {
    for (const char* text : {"7A4D811C 52114A1F AED9D2EE 0B43BF9F", "0007B650 F24B4C0B A464EDB9 F00B2ABB",
                             "4555A2AB C1234E57 9B122910 36878931"}) {
        // Whatever interface is asked for, the factory must answer with the same pointer as for
        // the base interface, which is how a host tells that it is one object.
        EXPECT_EQ(factory.as(id(text)).pointer, factory.as(kUnknown).pointer);
    }
    const Object again{library.find<void* (*)()>("GetPluginFactory")()};
    EXPECT_EQ(again.pointer, factory.pointer);
    // The second call must have added a reference to the same object. Releasing that one leaves 1,
    // the reference the module's owner still holds.
    EXPECT_EQ(again.call(2), 1u);

    Record<452> vendor;
    EXPECT_EQ(factory.call(3, &vendor), kOk);
    // The flags are the last four of the 452 bytes, after the three text fields.
    EXPECT_EQ(vendor.at<int32_t>(448), 0x10);
    EXPECT_EQ(factory.call(4), 2u);
    Record<440> narrow;
    EXPECT_EQ(factory.call(7, 1, &narrow), kOk);
    EXPECT_EQ(narrow.text<char>(376), "VST 3.1.0");
    Record<696> wide;
    EXPECT_EQ(factory.call(8, 1, &wide), kOk);
    EXPECT_EQ(wide.text<char>(20), "Component Controller Class");
    // In the wide record the name, vendor and versions are 16-bit text and take twice the room,
    // which moves the version from 312 to 440. The category at 20 stays 8-bit.
    EXPECT_EQ(wide.text<char16_t>(440), "1.0.0.43");
    EXPECT_EQ(factory.call(8, 2, &wide), kInvalid);
    EXPECT_EQ(factory.call(9, context.pointer), kNotImplemented);

    // Starts as a pointer that is not null, so that null afterwards proves that the factory
    // cleared it when it refused the interface.
    void* none = this;
    EXPECT_EQ(factory.call(0, &kComponent, &none), 0x80004002u);
    EXPECT_EQ(none, nullptr);
}

TEST_P(Vst3Raw, Component) {
    Record<276> bus;
    Record<12> routing;
    EXPECT_EQ(component.call(6, 0), kNotImplemented);
    EXPECT_EQ(component.call(7, 0, 1), 1u);
    EXPECT_EQ(component.call(8, 0, 1, 0, &bus), kOk);
    EXPECT_EQ(bus.text<char16_t>(12), "Stereo Out");
    EXPECT_EQ(component.call(9, &routing, &routing), kNotImplemented);
    // Flags are passed as one byte, the width that the table slot declares, not as the int a bare
    // 1 would be.
    EXPECT_EQ(component.call(10, 0, 1, 0, uint8_t{1}), kOk);
    EXPECT_EQ(component.call(11, uint8_t{1}), kOk);

    host::MemoryStream stream;
    // An empty stream holds no state to read, so setting it fails. The save that follows must
    // still write the state in full.
    EXPECT_EQ(component.call(12, &stream), kFalse);
    EXPECT_EQ(component.call(13, &stream), kOk);
    EXPECT_EQ(stream.bytes.size(), 4u + 4 * GetParam().parameters);
    EXPECT_EQ(component.as(kConnectionPoint).call(5, nullptr), kInvalid);
}

TEST_P(Vst3Raw, AudioProcessor) {
    const Object processor = component.as(id("42043F99 B7DA453C A569E79D 9AAEC33D"));
    const uint64_t mono = 0x80000;
    uint64_t chosen = 0;
    // Arrangements go in by address, one for each bus, inputs before outputs. They must be settled
    // before the set-up and the processing below.
    EXPECT_EQ(processor.call(3, &mono, 1, &mono, 1), kOk);
    EXPECT_EQ(processor.call(4, 1, 0, &chosen), kOk);
    EXPECT_EQ(chosen, mono);
    // 1 asks for 64-bit samples, which the module does not process.
    EXPECT_EQ(processor.call(5, 1), kFalse);
    EXPECT_EQ(processor.call(6) + processor.call(10), 0u);
    Record<24> setup;
    // The frame count is at 8. The double after it needs an address divisible by 8, so it lies at
    // 16 and bytes 12 to 15 are padding.
    setup.put(8, 64).put(16, 48000.0);
    EXPECT_EQ(processor.call(7, &setup), kOk);
    EXPECT_EQ(processor.call(8, uint8_t{1}), kNotImplemented);

    std::array<float, 64> input;
    std::array<float, 64> output{};
    input.fill(0.25f);
    float* channels[] = {input.data(), output.data()};
    Record<24> buses[2];
    // Both buses are marked silent, the input although it holds 0.25. The module has to process
    // the samples all the same and clear the output's mark, or a host could take the sound for
    // silence.
    for (const int i : {0, 1}) buses[i].put(0, 1).put(8, uint64_t{1}).put(16, &channels[i]);
    host::ParameterChanges meters;
    constexpr bool kIs64 = sizeof(void*) == 8;
    // Pointers begin after the fifth integer, at byte 20. On 64-bit they must be aligned to 8, so
    // they begin at 24 and each takes 8 bytes: the output changes move from 32 to 48.
    Record<kIs64 ? 80 : 48> data;
    data.put(8, 64).put(12, 1).put(16, 1).put(kIs64 ? 24 : 20, &buses[0]).put(kIs64 ? 32 : 24, &buses[1]);
    data.put(kIs64 ? 48 : 32, &meters);
    EXPECT_EQ(processor.call(9, &data), kOk);
    // The wide tolerance leaves room for what the processing does to a constant signal. It accepts
    // 0.05 to 0.45 and so still rules out silence.
    EXPECT_NEAR(output.back(), 0.25f, 0.2f);
    EXPECT_EQ(buses[1].at<uint64_t>(8), 0u);
    EXPECT_EQ(meters.getParameterCount(), isCompressor() ? 3 : 0);
}

TEST_P(Vst3Raw, EditController) {
    const uint32_t gain = isCompressor() ? 4 : 1;
    const double topDb = isCompressor() ? 20.0 : 12.0;
    Record<792> info;
    Record<256> text;
    double value = 0.0;
    EXPECT_EQ(controller.call(8), isCompressor() ? 11u : 19u);
    // The record begins with the four-byte parameter id, so the title starts at 4.
    EXPECT_EQ(controller.call(9, gain, &info), kOk);
    EXPECT_EQ(info.text<char16_t>(4), isCompressor() ? "Gain" : "Trim");
    EXPECT_EQ(controller.call(10, gain, 1.0, &text), kOk);
    EXPECT_TRUE(text.text<char16_t>(0).ends_with(".0 dB"));
    // 99 dB is above both ranges. The text is accepted and its value ends at the top, 1.0.
    EXPECT_EQ(controller.call(11, gain, u"99", &value), kOk);
    EXPECT_EQ(value, 1.0);
    // The return type is part of the call: a double comes back in another register than an
    // integer, so the default form would read something else.
    EXPECT_EQ(controller.call<double>(12, gain, 1.0), topDb);
    EXPECT_EQ(controller.call<double>(13, gain, topDb), 1.0);
    EXPECT_EQ(controller.call(15, gain, 0.1), kOk);
    for (const int slot : {6, 7}) EXPECT_EQ(controller.call(slot, nullptr), kOk);
    // The controller keeps the double it was given, so this is exactly 0.1. After slot 5 below,
    // the value has been through a float and reads as 0.1f, which is not equal to 0.1.
    EXPECT_EQ(controller.call<double>(14, gain), 0.1);
    EXPECT_EQ(controller.call(5, nullptr), kOk);
    EXPECT_EQ(controller.call<double>(14, gain), double{0.1f});
    EXPECT_EQ(controller.call<void*>(17, "other"), nullptr);
}

TEST_P(Vst3Raw, TheControllersOtherInterfaces) {
    const Object second = controller.as(id("7F4EFE59 F3204967 AC27A3AE AFB63038"));
    EXPECT_EQ(second.call(3, 0), kOk);
    for (const int slot : {4, 5}) EXPECT_EQ(second.call(slot, uint8_t{1}), kFalse);

    Record<268> out;
    const Object mapping = controller.as(id("DF0FF9F7 49B74669 B63AB732 7ADBF5E5"));
    EXPECT_EQ(mapping.call(3, 0, int16_t{0}, int16_t{1}, &out), kFalse);

    const Object units = controller.as(id("3D4BD6B5 913A4FD2 A886E768 A5EB92C1"));
    EXPECT_EQ(units.call(12, 77), kOk);
    // The unit selected is remembered as it was given, although the next line shows that there are
    // no units at all.
    EXPECT_EQ(units.call(11), 77u);
    EXPECT_EQ(units.call(3) + units.call(5), 0u);
    // With no units or program lists, each of these queries has to be answered with a plain
    // refusal, whatever the arguments.
    for (const uint32_t answer :
         {units.call(4, 0, &out), units.call(6, 0, &out), units.call(7, 0, 0, &out), units.call(8, 0, 0, "", &out),
          units.call(9, 0, 0), units.call(10, 0, 0, int16_t{0}, &out), units.call(13, 0, 0, 0, 0, &out),
          units.call(14, 0, 0, nullptr)}) {
        EXPECT_EQ(answer, kFalse);
    }
}

// The module reaches a host through the declarations that the stand-in host implements, so its tables tell of those.

TEST_P(Vst3Raw, TheHostsMessages) {
    Record<256> text;
    EXPECT_EQ(context.call(3, &text), kOk);
    EXPECT_EQ(text.text<char16_t>(0), "Stand-in host");
    Object message;
    // The message comes with one reference, which the release at the end of this test gives back.
    ASSERT_EQ(context.call(4, &kMessage, &kMessage, &message.pointer), kOk);
    message.call<void>(4, "Hello");
    EXPECT_STREQ(message.call<const char*>(3), "Hello");

    const Object attributes{message.call<void*>(5)};
    EXPECT_EQ(attributes.pointer, message.as(id("1E5F0AEB CC7F4533 A2544011 38AD5EE4")).pointer);
    int64_t integer = 0;
    double real = 0.0;
    const char* binary = nullptr;
    uint32_t bytes = 0;
    // A braced list is evaluated from left to right, so each value is set before it is read. 1 <<
    // 40 does not fit 32 bits and would arrive as 0 if cut. The 3 bytes of "xy" include its zero,
    // which the comparison below relies on.
    for (const uint32_t answer :
         {attributes.call(3, "i", int64_t{1} << 40), attributes.call(4, "i", &integer), attributes.call(5, "f", 0.5),
          attributes.call(6, "f", &real), attributes.call(7, "s", u"text"), attributes.call(8, "s", &text, 256u),
          attributes.call(9, "b", "xy", 3u), attributes.call(10, "b", &binary, &bytes)}) {
        ASSERT_EQ(answer, kOk);
    }
    EXPECT_TRUE(integer == int64_t{1} << 40 && real == 0.5 && text.text<char16_t>(0) == "text" && binary == "xy"sv);
    // Nothing may be read from the attributes or the binary data after this, as the message that
    // owns them is gone.
    EXPECT_EQ(message.call(2), 0u);
}

TEST_P(Vst3Raw, TheHostsHandlersAndStreams) {
    using host::Edit;
    std::vector<Edit> edits;
    componentHandler.onEdit = [&](const Edit& edit) { edits.push_back(edit); };
    // The controller has had this handler since the constructor ran, so anything recorded earlier
    // is dropped first.
    componentHandler.requests.clear();
    const Object second = handler.as(id("F040B4B3 A36045EC ABCDC045 B4D5A2CC"));
    // The list runs from left to right, and the records below are expected in the same order:
    // edits go to onEdit, the other calls to requests.
    for (const uint32_t answer :
         {handler.call(3, 1u), handler.call(4, 2u, 0.5), handler.call(5, 3u), handler.call(6, 4),
          second.call(3, uint8_t{1}), second.call(4, "editor"), second.call(5), second.call(6)}) {
        EXPECT_EQ(answer, kOk);
    }
    EXPECT_EQ(edits,
              (std::vector<Edit>{{Edit::Kind::kBegin, 1}, {Edit::Kind::kChange, 2, 0.5f}, {Edit::Kind::kEnd, 3}}));
    EXPECT_EQ(componentHandler.requests,
              (std::vector{"restart 4"s, "dirty"s, "open editor"s, "start group"s, "finish group"s}));

    host::MemoryStream memory;
    const Object stream = Object{&memory}.as(id("C3BF6EA2 30994752 9B6BF990 1EE33E9B"));
    int64_t position = 0;
    char letter = 0;
    // Writing "abc" leaves the position at 3. Seeking -2 from the end leads to 1, and reading one
    // byte there gives 'b' and moves on to 2.
    stream.call(4, "abc", 3, nullptr);
    stream.call(5, int64_t{-2}, 2, nullptr);
    stream.call(3, &letter, 1, nullptr);
    stream.call(6, &position);
    EXPECT_TRUE(letter == 'b' && position == 2);
}

TEST_P(Vst3Raw, TheHostsQueues) {
    host::ParameterChanges parameterChanges;
    const Object changes = Object{&parameterChanges}.as(id("A4779663 0BB64A56 B44384A8 466FEB9D"));
    const uint32_t parameter = 9;
    int32_t index = 0;
    const Object queue =
        Object{changes.call<void*>(5, &parameter, &index)}.as(id("01263A18 ED074F6F 98C9D356 4686F9BA"));
    EXPECT_EQ(changes.call(3), 1u);
    // Asking for the first queue must lead to the one just made, not to a copy, or points added
    // through one pointer would be missing from the other.
    EXPECT_EQ(changes.call<void*>(4, 0), queue.pointer);
    int32_t offset = 0;
    double value = 0.0;
    EXPECT_EQ(queue.call(6, 5, 0.5, &index) | queue.call(5, 0, &offset, &value), kOk);
    EXPECT_TRUE(queue.call(3) == parameter && queue.call(4) == 1 && offset == 5 && value == 0.5);

    host::EventList eventList;
    const Object events = Object{&eventList}.as(id("3A2C4214 346349FE B2C4F397 B9695A44"));
    Record<48> sent;
    Record<48> received;
    // The event's own fields take 24 bytes with padding. The note's channel follows at 24 and its
    // pitch at 26, both 16 bits wide.
    sent.put(26, int16_t{60});
    EXPECT_EQ(events.call(5, &sent), kOk);
    // Reading into a second record shows that the list has stored the event's contents.
    EXPECT_EQ(events.call(4, 0, &received), kOk);
    EXPECT_TRUE(events.call(3) == 1 && received.at<int16_t>(26) == 60);
}

}  // namespace
