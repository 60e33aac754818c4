// What neither real product shows of the wrapper, seen with one that has MIDI, latency, a scale and data of its own.

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bindings/vst2/JVstPluginEffect.h"
#include "framework/editor/JGuiEditor.h"
#include "tests/bindings/vst2/RecordingHost.h"
#include "tests/support/TestProduct.h"
#include "tests/support/allocations/Allocations.h"

namespace {

constexpr Vst2ProductConstants kConstants{
    .name = "Test", .parameterCount = 4, .programCount = 2, .takesMidi = true, .programsAreChunks = true};

// Keeps each event as a plain row of numbers: four for a MIDI message, three for a sysEx, namely
// its first byte, its size and its offset. The lengths tell the two apart in a comparison.
struct SpyCore : JPluginCore {
    using JPluginCore::JPluginCore;

    void setSampleRate(double rate) override {
        // Gives a test a way to raise an exception inside a host request; other rates are accepted
        // and ignored.
        if (rate == kFatalRate) throw std::runtime_error("unusable rate");
    }
    int32_t getLatency() const override { return 32; }
    void midiMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t offset) override {
        events.push_back({status, data1, data2, offset});
    }
    void sysEx(const uint8_t* data, int32_t size, int32_t offset) override {
        events.push_back({data[0], size, offset});
    }
    // The second value is the negated index, so a swapped or missing value shows.
    bool getRequestValuePair2(int32_t index, int32_t* a, int32_t* b) override {
        *a = index;
        *b = -index;
        return true;
    }

    static constexpr float kFatalRate = 13.0f;
    std::vector<std::vector<int32_t>> events;
};

struct SpyEffect : JEffect {
    using JEffect::JEffect;

    void onOpen() override { ++openings; }
    void idle() override { ++idles; }
    int32_t getExtraChunkSize() override { return static_cast<int32_t>(extra.size()); }
    void writeExtraChunk(JStream* stream) override { stream->write(extra.data(), getExtraChunkSize()); }
    void readExtraChunk(JStream* stream) override {
        // Takes the stream's whole size as its own, so it relies on getting a stream that holds
        // nothing but the extra data.
        extra.resize(stream->getSize());
        stream->read(extra.data(), stream->getSize());
    }

    int32_t openings = 0;
    // Atomic because a test waits on it in a loop while the timer's thread may be counting.
    std::atomic<int32_t> idles = 0;
    std::string extra;
};

// Mirrors the scale: the host's 0.25 is 0.75 inside. Both directions use the same formula, so a
// value that skips the conversion, or passes it twice, differs from the expected one except at
// 0.5.
struct UpsideDownStorage : JVstParameterStorage {
    float toHostValue(int32_t, float normalized) const override { return 1.0f - normalized; }
    float fromHostValue(int32_t, float value) const override { return 1.0f - value; }
};

// Makes the wrapper build the spies in place of a product's classes, which is what allows the
// fixture's casts to them. The null editor leaves the effect without a window.
struct SpyFactory : JHxpFactory {
    std::unique_ptr<JEffect> createEffect(JEffectWrapper* wrapper) override {
        return std::make_unique<SpyEffect>(wrapper);
    }
    std::unique_ptr<JPluginCore> createPluginCore(JEffect* owner) override { return std::make_unique<SpyCore>(owner); }
    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper*) override { return nullptr; }
    std::unique_ptr<JParameterStorageBase> newParameterStorage() override {
        return std::make_unique<UpsideDownStorage>();
    }
    JProductDescriptors describeParameters(int32_t) override { return test_product::descriptors(); }
};

// Owns one plug-in per test and opens direct ways to its inner objects. The members depend on
// their order: creating the record already needs the host in place, and each reference below is
// reached through the one before it.
class EffectWrapper : public testing::Test {
protected:
    // Closing is what ends the plug-in's life. It happens in the destructor's body, while the host
    // member still exists to take any calls made on the way; the references must not be used after
    // it.
    ~EffectWrapper() override { EXPECT_EQ(send(effClose), 1); }

    intptr_t send(EffectOpcode opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr,
                  float option = 0.0f) {
        return record->dispatcher(record, opcode, index, value, pointer, option);
    }

    RecordingHost host;
    AEffect* const record = createVst2Plugin(RecordingHost::callback, kConstants, nullptr);
    // The record holds an untyped pointer to the AudioEffect part, so it has to be cast to that
    // type first and from there to the derived class.
    JVstPluginEffect& wrapper = static_cast<JVstPluginEffect&>(*static_cast<AudioEffect*>(record->object));
    SpyEffect& effect = static_cast<SpyEffect&>(*wrapper.frameworkEffect());
    SpyCore& core = static_cast<SpyCore&>(*effect.getPluginCore());
};

TEST_F(EffectWrapper, OpensOnceAtTheFirstRequestThatNeedsItAndThenIdles) {
    // Identifying is answered without opening. The program request is the first to need the
    // effect, and the explicit open that follows must not open it a second time.
    send(effIdentify);
    EXPECT_EQ(effect.openings, 0);
    send(effGetProgram);
    EXPECT_EQ(effect.openings, 1);
    send(effOpen);
    EXPECT_EQ(effect.openings, 1);
    while (effect.idles < 2) std::this_thread::yield();
}

// Lets a tick last 100 ms between its two counters and stops the timer inside that span. Were
// reset to return early, begun would be ahead of ended.
TEST_F(EffectWrapper, ItsTimerStopsOnlyWhenARunningTickHasEnded) {
    struct SlowClient final : JIdleTimer::Client {
        void onIdleTimer() override {
            ++begun;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ++ended;
        }
        std::atomic<int32_t> begun = 0;
        std::atomic<int32_t> ended = 0;
    } client;

    // With a second timer running, the system's timer thread stays, and stopping does not wait for that anyway.
    send(effOpen);
    auto timer = JIdleTimer::start(client, 200);
    ASSERT_TRUE(timer);
    while (client.begun == 0) std::this_thread::yield();
    timer.reset();
    EXPECT_EQ(client.ended, client.begun);
}

TEST_F(EffectWrapper, AnswersOneToAnException) {
    // The exception must not reach the host: it becomes the answer 1, and the former rate stays. A
    // usable rate is answered with 0.
    EXPECT_EQ(send(effSetSampleRate, 0, 0, nullptr, SpyCore::kFatalRate), 1);
    EXPECT_EQ(wrapper.getSampleRate(), 44100.0f);
    EXPECT_EQ(send(effSetSampleRate, 0, 0, nullptr, 48000.0f), 0);
    // The core's latency has reached the record that the host reads.
    EXPECT_EQ(record->initialDelay, 32);
}

TEST_F(EffectWrapper, IsMadeWholeOrNotAtAllWhenMemoryRunsOut) {
    AEffect* made = nullptr;
    int granted = 0;
    // Raises the allowance by one until creation succeeds. Each attempt before that must return
    // null instead of throwing or crashing.
    for (; !made; ++granted) {
        // Clearing keeps the reserved capacity, so the host's own recording takes nothing from the
        // allowance.
        host.calls.clear();
        withMemoryFor(granted, [&] { made = createVst2Plugin(RecordingHost::callback, kConstants, nullptr); });
    }
    // The counter goes up once more after the success, so a value above 1 means that at least one
    // attempt failed.
    EXPECT_GT(granted, 1);
    EXPECT_EQ(made->getParameter(made, test_product::kPower), 1.0f);
    // This is a second plug-in beside the fixture's, which closes only its own.
    made->dispatcher(made, effClose, 0, 0, nullptr, 0.0f);
}

TEST_F(EffectWrapper, AsksForEventsAndReadsOfEachOnlyWhatItsTypeHolds) {
    EXPECT_TRUE(record->flags & effFlagsProgramsAreChunks);
    host.calls.clear();
    send(effMainsChanged, 0, 1);
    EXPECT_EQ(host.calls, (std::vector<RecordingHost::Call>{{6, 0, 1}, {14}, {6, 0, 1}}));

    // Each in a block of its own size, where the sanitizer sees a read beyond it.
    const uint8_t dump[] = {0xF0, 0xF7};
    const auto note = std::make_unique<VstMidiEvent>(
        VstMidiEvent{.header = {kVstMidiType, 1000, 7}, .status = 0x90, .data1 = 60, .data2 = 100});
    // A type the wrapper does not know, in a block with room for the bare event header, so nothing
    // behind that may be read.
    const auto other = std::make_unique<VstEvent>(VstEvent{VstEventType{2}});
    const auto sysEx =
        std::make_unique<VstSysExEvent>(VstSysExEvent{.header = {kVstSysExType, 0, 9}, .dumpSize = 2, .dump = dump});
    // Lays the pointers directly behind the count, as a host's list of variable length does. It
    // mixes two events to pass on with an unknown one and a null.
    struct {
        VstEvents head{4};
        const void* events[4];
    } list{.events = {note.get(), other.get(), nullptr, sysEx.get()}};

    EXPECT_EQ(send(effProcessEvents, 0, 0, &list), 1);
    // A negative count means no events; the same pointers must not be delivered again.
    list.head.count = -1;
    EXPECT_EQ(send(effProcessEvents, 0, 0, &list), 1);
    // The numbers at the end, 7 and 9, are the offsets from the two headers.
    EXPECT_EQ(core.events, (std::vector<std::vector<int32_t>>{{0x90, 60, 100, 7}, {0xF0, 2, 9}}));
}

TEST_F(EffectWrapper, ProcessesWithTheHostsLatencyAndWithoutAllocating) {
    host.answers[audioMasterGetOutputLatency] = 300;
    wrapper.setBlockSizeAndSampleRate(2048, 48000.0f);
    std::vector<float> left(2048, 1.0f);
    std::vector<float> right(2048, 2.0f);
    float* channels[] = {left.data(), right.data()};
    wrapper.suspend();

    // Counts the allocations of a parameter change, an empty block with null channels and a full
    // block; the audio path must get by with none.
    EXPECT_EQ(countAllocations([&] {
                  record->setParameter(record, 0, 0.5f);
                  record->processReplacing(record, nullptr, nullptr, 0);
                  record->process(record, channels, channels, 2048);
              }),
              0);
    // Input and output are the same buffers and process adds to what is there: 2 + 2 = 4.
    EXPECT_EQ(right.back(), 4.0f);
    int32_t latency = 0;
    effect.getProperty(JEffectProperty::kInputLatency, &latency);
    EXPECT_EQ(latency, 300);
}

TEST_F(EffectWrapper, AddsEveryFrameOfABlockLongerThanAnyItWasToldOf) {
    // Nearly ten times the 256 frames announced, so buffers made for the announced size cannot
    // hold the block at once.
    constexpr int32_t kFrames = 2500;
    constexpr float kAlreadyThere = 0.5f;
    wrapper.setBlockSize(256);
    std::vector<float> inputs[2] = {std::vector<float>(kFrames), std::vector<float>(kFrames)};
    // A rising ramp gives every frame its own value, and the second channel has the opposite sign,
    // so repeated, skipped or swapped samples show. Whole numbers of this size plus 0.5 are exact
    // in a float, which permits the comparison without tolerance.
    for (int32_t i = 0; i < kFrames; ++i) {
        inputs[0][i] = static_cast<float>(i);
        inputs[1][i] = -static_cast<float>(i);
    }
    std::vector<float> outputs[2] = {std::vector(kFrames, kAlreadyThere), std::vector(kFrames, kAlreadyThere)};
    float* inputChannels[] = {inputs[0].data(), inputs[1].data()};
    float* outputChannels[] = {outputs[0].data(), outputs[1].data()};
    wrapper.suspend();

    EXPECT_EQ(countAllocations([&] { record->process(record, inputChannels, outputChannels, kFrames); }), 0);
    for (int32_t channel = 0; channel < 2; ++channel) {
        for (int32_t i = 0; i < kFrames; ++i) {
            ASSERT_EQ(outputs[channel][i], inputs[channel][i] + kAlreadyThere) << "channel " << channel << ", " << i;
        }
    }
}

TEST_F(EffectWrapper, MapsEveryValueThatCrossesToTheHostsScale) {
    constexpr int32_t kGain = test_product::kGain;
    // The host's 1 is stored as 1 - 1 = 0.
    record->setParameter(record, kGain, 1.0f);
    EXPECT_EQ(effect.getParameter(kGain), 0.0f);
    // Text is in plain units: 10 in a range from -20 to 20 is (10 + 20) / 40 = 0.75 inside and
    // 0.25 for the host. The refused text in between leaves that value alone.
    EXPECT_TRUE(send(effString2Parameter, kGain, 0, std::string("10").data()));
    EXPECT_FALSE(send(effString2Parameter, kGain, 0, std::string().data()));
    EXPECT_EQ(effect.getParameter(kGain), 0.75f);
    EXPECT_EQ(record->getParameter(record, kGain), 0.25f);

    // Conversions use the host's scale too: its 0 is 1 inside and so 20 in plain units, and the
    // way back gives 0 again.
    ConversionRecord conversion{kGain, 0.0f};
    send(effVendorSpecific, 1, 0, &conversion);
    EXPECT_EQ(conversion.plain, 20.0f);
    send(effVendorSpecific, 2, 0, &conversion);
    EXPECT_EQ(conversion.normalized, 0.0f);
}

TEST_F(EffectWrapper, PassesOnTheCoresAnswerToAVendorRequest) {
    ValuePairRecord pair{3};
    EXPECT_EQ(send(effVendorSpecific, 6, 0, &pair), 3);
    // This request ends in the core's getRequestValuePair2, whose true becomes 1.
    EXPECT_EQ(send(effVendorSpecific, 7, 0, &pair), 1);
    EXPECT_EQ(std::pair(pair.a, pair.b), std::pair(3, -3));
}

TEST_F(EffectWrapper, CarriesTheEffectsOwnDataInTheChunk) {
    effect.extra = "own";
    char* chunk = nullptr;
    const intptr_t size = send(effGetChunk, 1, 0, &chunk);
    // The effect's own data comes last: 8 bytes of header and the 3 bytes of the text, after 32 +
    // 41 = 73 bytes of other content.
    ASSERT_EQ(size, 32 + 41 + 8 + 3);
    // The header is four characters and the length 3 in four bytes, lowest first. The explicit 11
    // is needed because the zeros would otherwise end the string.
    EXPECT_EQ(std::string(chunk + 73, 11), std::string("KNUC\3\0\0\0own", 11));

    // Emptied so that the text found afterwards can only have come out of the chunk.
    effect.extra.clear();
    EXPECT_TRUE(send(effSetChunk, 1, size, chunk));
    EXPECT_EQ(effect.extra, "own");
}

TEST_F(EffectWrapper, HandsOnTheHostsTimeWithoutForeignFlags) {
    // All flag bits are set. 0xFFCF is what remains: bits 4 and 5 and everything above bit 15 are
    // taken out.
    const VstTimeInfo hostTime{.tempo = 120.0, .samplesToNextClock = 5, .flags = -1};
    host.answers[audioMasterGetTime] = reinterpret_cast<intptr_t>(&hostTime);
    JTimeInfo time;
    EXPECT_TRUE(effect.getTimeInfo(&time));
    EXPECT_EQ(time.tempo, 120.0);
    EXPECT_EQ(time.samplesToNextClock, 5);
    EXPECT_EQ(time.flags, 0xFFCF);

    // With an empty table the host answers 0, that is, no time. The call fails and also clears the
    // values left from before.
    host.answers.clear();
    EXPECT_FALSE(effect.getTimeInfo(&time));
    EXPECT_EQ(time.tempo, 0.0);
}

TEST_F(EffectWrapper, TakesTheFolderFromTheHostsPath) {
    // Sixteen characters and the terminator.
    char folder[17] = "";
    EXPECT_FALSE(wrapper.getPlugInDirectory(folder, 16));
    // The folder ends behind the last slash, backslash or drive colon and is empty if there is
    // none. The last path has 19 characters and is cut at 16.
    const std::pair<const char*, const char*> cases[] = {{"C:\\Plugs\\eq.dll", "C:\\Plugs\\"},
                                                         {"C:eq.dll", "C:"},
                                                         {"eq.dll", ""},
                                                         {"C:/a very long one/", "C:/a very long o"}};
    for (const auto& [path, expected] : cases) {
        host.answers[audioMasterGetDirectory] = reinterpret_cast<intptr_t>(path);
        EXPECT_TRUE(wrapper.getPlugInDirectory(folder, 16));
        EXPECT_STREQ(folder, expected);
    }
}

TEST_F(EffectWrapper, DescribesItsOutputsOnlyAsAnInstrument) {
    VstPinProperties pin{};
    EXPECT_FALSE(send(effGetOutputProperties, 1, 0, &pin));
    // The same request for the same output succeeds once the plug-in counts as an instrument.
    wrapper.isSynth(true);
    EXPECT_EQ(send(effGetPlugCategory), 2);
    EXPECT_FALSE(send(effGetOutputProperties, 2, 0, &pin));
    EXPECT_TRUE(send(effGetOutputProperties, 1, 0, &pin));
    // Indices start at 0 and the names at 1, so output 1 is the second. Index 2 was refused above.
    EXPECT_STREQ(pin.label, "Test 2");
    EXPECT_EQ(pin.flags, 3);
}

}  // namespace

// Stands outside the unnamed namespace because the wrapper's code has to link to it.
std::unique_ptr<JHxpFactory> createHxpPluginFactory() { return std::make_unique<SpyFactory>(); }
