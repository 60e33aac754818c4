/*
 * Plays the host towards the processor: set-up, blocks of audio, parameter points, events, state
 * and bus arrangements. A Block bundles the buffers and queues of one process call, and after the
 * call a test compares them with what the recording core received. The mode of a block matters
 * throughout: offline blocks apply their parameter points to the effect, whereas an ordinary
 * real-time block leaves that to the controller. Other tests take away the core, the memory or
 * parts of a block and expect the processor to go on answering.
 */
#include <cmath>

#include "host/vst3/Queues.h"
#include "tests/bindings/vst3/Probe.h"
#include "tests/support/allocations/Allocations.h"

namespace probe {
namespace {

using Processor = Test;

/// Four stereo frames with a side chain to spare, and everything else that a block may carry.
struct Block : ProcessData {
    // The base is given the addresses of members that are constructed after it, which is fine as
    // long as it just stores them. As it points into itself, a Block must not be copied.
    explicit Block(ProcessMode mode = ProcessMode::kRealTime)
        : ProcessData{mode, SampleSize::k32Bit, 4, 1, 1, inputBuses, &outputBus, &changes, &meters, &events} {}

    // Inputs hold 1 and outputs 2, so a cleared output reads 0, a passed-through one 1 and an
    // untouched one 2.
    float samples[4][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {2, 2, 2, 2}, {2, 2, 2, 2}};
    float* channels[4] = {samples[0], samples[1], samples[2], samples[3]};
    // Two buses are described but just one is announced; a test raises numInputs to 2 to use the
    // side chain, which shares the right input's samples.
    AudioBusBuffers inputBuses[2] = {{2, 0b11, channels}, {1, 0, channels + 1}};
    AudioBusBuffers outputBus{2, 0b11, channels + 2};
    ParameterChanges changes;
    ParameterChanges meters;
    EventList events;
};

std::u16string busName(Instance& instance, BusDirection direction, int32_t index = 0,
                       MediaType type = MediaType::kAudio) {
    BusInfo info{};
    instance.component->getBusInfo(type, direction, index, info);
    // Stays empty if the processor does not fill in the bus information.
    return info.name;
}

TEST_F(Processor, PassesSetUpAndQuestionsToTheEffect) {
    Instance instance;
    auto& processor = instance.processor();
    // The Instance has already initialised it, so a second attempt is refused.
    EXPECT_EQ(processor.initialize(instance.context.get()), kResultFalse);
    // The sample size is refused, but the sample rate has to reach the core all the same.
    EXPECT_EQ(processor.setupProcessing({ProcessMode::kRealTime, SampleSize::k64Bit, 64, 96000.0}), kResultFalse);
    EXPECT_EQ(instance.core().rate, 96000.0);
    EXPECT_EQ(processor.getLatencySamples(), 7u);
    EXPECT_EQ(processor.getTailSamples(), 9u);

    char name[JEffectWrapper::kHostNameSize];
    EXPECT_EQ(instance.effect->getHostName(name), kDone);
    EXPECT_STREQ(name, "Stand-in host");
}

TEST_F(Processor, AnswersEveryCallWithoutAnEffect) {
    settings.hasCore = false;
    HostApplication context;
    const auto processor = makeObject<JVst3EffectWrapper>(settings.product);
    // The core could not be made. The processor object stays alive, and the calls below must get
    // by without an effect.
    EXPECT_EQ(processor->initialize(&context), kOutOfMemory);

    Block block(ProcessMode::kOffline);
    block.changes.add(kPower, 1.0);
    // A MIDI controller as well as a parameter, since each takes a different way to the effect.
    block.changes.add(0x20000001, 1.0);
    MemoryStream stream;
    EXPECT_EQ(processor->process(block), kResultOk);
    EXPECT_EQ(block.meters.getParameterCount(), 0);
    EXPECT_EQ(processor->setActive(true), kResultOk);
    EXPECT_EQ(processor->getLatencySamples(), 0u);
    EXPECT_EQ(processor->setBusArrangements(&kStereo, 1, &kStereo, 1), kResultFalse);
    EXPECT_EQ(processor->getState(&stream), kResultFalse);
    stream.position = 0;
    EXPECT_EQ(processor->setState(&stream), kResultFalse);
}

TEST_F(Processor, AppliesPointsOfflineAndInTheBlockAfterThat) {
    Instance instance;
    const struct {
        ProcessMode mode;
        // Number of input buses; 0 makes a block without audio.
        int32_t buses;
        bool isApplied;
    } blocks[] = {
        {ProcessMode::kRealTime, 1, false}, {ProcessMode::kOffline, 1, true},   {ProcessMode::kRealTime, 0, true},
        {ProcessMode::kRealTime, 1, true},  {ProcessMode::kPrefetch, 1, false}, {ProcessMode::kOffline, 0, true},
        {ProcessMode::kRealTime, 1, true},  {ProcessMode::kRealTime, 1, false},
    };
    float value = 0.0f;
    // The rows form one sequence on one instance. The fourth block still applies its points
    // although a block without audio lies between it and the offline one, while the last does not,
    // because the seventh, with audio, came in between.
    for (const auto& [mode, buses, isApplied] : blocks) {
        value += 0.01f;
        Block block(mode);
        block.numInputs = buses;
        block.changes.add(kGain, 1.0);
        // The later point of the two must win. Its value differs in each block, so a match below
        // cannot come from an earlier one.
        block.changes.add(kGain, value, 3);
        EXPECT_EQ(instance.processor().process(block), kResultOk);
        EXPECT_EQ(instance.effect->getParameter(kGain) == value, isApplied) << value;
        // Both meters are reported with audio, and neither is without it.
        EXPECT_EQ(block.meters.getParameterCount(), 2 * buses);
    }
}

TEST_F(Processor, SendsMetersAndClearsTheSilenceFlags) {
    Instance instance;
    Block block;
    instance.processor().process(block);
    // The flags of the input bus reach the core unchanged, whereas those of the output are cleared
    // so that the host does not skip what was written.
    EXPECT_EQ(instance.core().lastBlock.silenceFlags, 0b11u);
    EXPECT_EQ(block.outputBus.silenceFlags, 0u);
    const ValueQueue* meter = block.meters.getParameterData(1);
    ASSERT_TRUE(meter);
    // The core pushes to meter 1, whose identifier is 0x10000000 + 1. The first meter has a queue
    // of its own before it.
    EXPECT_EQ(meter->id, 0x10000001u);
    EXPECT_EQ(meter->points, (std::vector<ValueQueue::Point>{{0, 0.25}}));
}

TEST_F(Processor, SendsMeterValuesOnlyWithinTheHostsRange) {
    const struct {
        float level;
        // Levels above 1 become 1, and negative ones and NaN become 0, since a normalized value
        // has to lie between 0 and 1.
        double sent;
    } cases[] = {{1.0f, 1.0}, {1.5f, 1.0}, {3e38f, 1.0}, {-0.5f, 0.0}, {NAN, 0.0}};
    Instance instance;
    for (const auto& [level, sent] : cases) {
        SCOPED_TRACE(level);
        instance.core().meterLevel = level;
        Block block;
        instance.processor().process(block);
        const ValueQueue* meter = block.meters.getParameterData(1);
        ASSERT_TRUE(meter);
        EXPECT_EQ(meter->points, (std::vector<ValueQueue::Point>{{0, sent}}));
    }
}

TEST_F(Processor, DeliversOnlyThePointsOfABlockWithoutAudio) {
    const std::function<void(Block&)> lacks[] = {
        [](Block& block) { block.numSamples = 0; },
        [](Block& block) { block.numSamples = -4; },
        [](Block& block) { block.inputs = nullptr; },
        [](Block& block) { block.outputs = nullptr; },
        [](Block& block) { block.inputBuses[0].channels = nullptr; },
        [](Block& block) { block.outputBus.numChannels = 0; },
        [](Block& block) { block.channels[1] = nullptr; },
        [](Block& block) { block.channels[3] = nullptr; },
    };
    for (const auto& lack : lacks) {
        SCOPED_TRACE(&lack - lacks);
        Instance instance;
        // Offline, so that the point has to be applied even though the audio cannot be processed.
        Block block(ProcessMode::kOffline);
        lack(block);
        block.changes.add(kGain, 1.0);
        EXPECT_EQ(instance.processor().process(block), kResultOk);
        EXPECT_EQ(instance.core().plain[kGain], 20.0f);
        // The core has not been given the incomplete block.
        EXPECT_EQ(instance.core().lastBlock.inputs, nullptr);
        EXPECT_EQ(block.meters.getParameterCount(), 2);
        const bool hasOutput = block.numSamples > 0 && block.outputs && block.outputBus.numChannels > 0;
        // Where there is an output to write to, it is silenced, here from 2 to 0. Without samples
        // or an output bus the buffer stays as it was.
        EXPECT_EQ(block.samples[2][3], hasOutput ? 0.0f : 2.0f);
    }
}

TEST_F(Processor, AllocatesNothingForAFloodOfValues) {
    constexpr int32_t kPoints = 3000;
    Instance instance;
    Block block(ProcessMode::kOffline);
    // The host's own queues would allocate when a meter is added, and that would be counted too.
    block.outputParameterChanges = nullptr;
    // Filled before counting starts. The last point is i = 3000, and 3000 % 4 is 0, so the gain
    // ends at 3000 / 3000 = 1, which is 20 dB.
    for (int32_t i = 1; i <= kPoints; ++i) block.changes.add(i % kParameterCount, 1.0 * i / kPoints);
    const int allocations = countAllocations([&] {
        instance.processor().process(block);
        instance.controller->setParamNormalized(kMode, 0.25);
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(instance.core().plain[kGain], 20.0f);
}

TEST_F(Processor, ReportsThatMemoryHasRunOutWhereverItDoes) {
    // Lets a given number of allocations succeed and makes later ones fail, then tells whether
    // set-up got through.
    const auto succeedsWith = [](int granted) {
        const auto processor = makeObject<JVst3EffectWrapper>(settings.product);
        Result result = kResultOk;
        withMemoryFor(granted, [&] {
            result = processor->initialize(nullptr);
            // A change of bus needs memory as well, so the shortage can also strike after a good
            // initialisation.
            if (result == kResultOk) result = processor->setBusArrangements(&kSpeakerM, 1, &kSpeakerM, 1);
        });
        Block block;
        // Memory is available again here, and the half-made processor must still answer and accept
        // another arrangement.
        EXPECT_EQ(processor->process(block), kResultOk);
        processor->setBusArrangements(&kStereo, 1, &kStereo, 1);
        return result == kResultOk;
    };
    int granted = 0;
    while (!succeedsWith(granted)) ++granted;
    // The count is raised by one until set-up succeeds, so each allocation has been the failing
    // one once. A result of 0 would mean that no failure was tried.
    EXPECT_GT(granted, 0);
}

TEST_F(Processor, RefusesSixtyFourBitSamples) {
    Instance instance;
    Block block;
    block.symbolicSampleSize = SampleSize::k64Bit;
    EXPECT_EQ(instance.processor().process(block), kResultFalse);
    // A refused block is left alone, without even the silence that an incomplete one gets.
    EXPECT_EQ(block.samples[2][0], 2.0f);
}

TEST_F(Processor, TakesTheBypassFromTheStorageWhenAPointComes) {
    Instance instance;
    instance.controller->setParamNormalized(kPower, 1.0);
    Block block;
    block.changes.add(kPower, 0.0);
    instance.processor().process(block);
    // The storage says 1 and the point says 0. The output equals the input, so the block was
    // bypassed on the word of the storage; the point merely prompted the look.
    EXPECT_EQ(block.samples[3][3], 1.0f);
}

TEST_F(Processor, TurnsControllersAndNotesIntoMidi) {
    Instance instance;
    Block block;
    block.changes.add(0x20000040, 1.0, 1);
    block.changes.add(0x20000041, NAN, 1);
    block.changes.add(0x20000081, 0.5, 2);
    // Identifiers next to the mapped ones must produce no message: a meter, the numbers on both
    // sides of the pitch bend and the largest identifier.
    for (const ParamID ignored : {0x10000000u, 0x20000080u, 0x20000082u, 0xFFFFFFFFu}) block.changes.add(ignored, 1.0);
    block.events.events = {
        {.sampleOffset = 3, .type = EventType::kNoteOn, .noteOn = {.channel = 5, .pitch = 60, .velocity = 1.0f}},
        {.type = EventType::kData},
        {.sampleOffset = 4, .type = EventType::kNoteOff, .noteOff = {.pitch = 61, .velocity = 0.5f}},
    };
    instance.processor().process(block);
    // Values are scaled and cut off: 0.5 * 127 gives 63, and for the pitch bend 0.5 * 16383 gives
    // 8191, sent as low part 127 and high part 63. NaN becomes 0. Controllers come before notes,
    // and the note's channel 5 does not appear in the status byte.
    EXPECT_EQ(instance.core().midi,
              (std::vector<Core::Midi>{
                  {0xB0, 64, 127, 1}, {0xB0, 65, 0, 1}, {0xE0, 127, 63, 2}, {0x90, 60, 127, 3}, {0x80, 61, 63, 4}}));
}

TEST_F(Processor, KeepsTheTransportOfTheCurrentBlock) {
    Instance instance;
    // The numbers are distinct so that swapped fields show. 99 marks fields that must not turn up
    // in the result.
    ProcessContext context{0xFFFFFFFF, 1, 2, 3, 99, 4, 5, 6, 7, 8, 9, 10, 99, 99, 99, 11, 12, 99, 13};
    Block block;
    block.processContext = &context;
    instance.processor().process(block);
    JTimeInfo time;
    EXPECT_TRUE(instance.effect->getTimeInfo(&time));
    const JTimeInfo expected{2, 1, 3, 4, 8, 5, 6, 7, 9, 10, 11, 12, 13, 0xFF0E};
    using TimeBytes = std::array<uint8_t, sizeof time>;
    // Comparing the bytes covers the whole structure at once, including its flags.
    EXPECT_EQ(std::bit_cast<TimeBytes>(time), std::bit_cast<TimeBytes>(expected));

    block.processContext = nullptr;
    instance.processor().process(block);
    // A block without a context must not go on showing the transport of the block before it.
    EXPECT_FALSE(instance.effect->getTimeInfo(&time));
    EXPECT_EQ(time.tempo, 0.0);
}

TEST_F(Processor, BecomesMonoOrStereoAndKeepsItsValues) {
    constexpr Arrangement kCentre = 0x4;
    constexpr Arrangement kSurrounds = 0x30;
    constexpr Arrangement kFivePointOne = 0x3F;
    const struct {
        Arrangement input, output;
        Result answer;
        Arrangement chosen;
    } requests[] = {
        {kCentre, kSpeakerM, kResultOk, kSpeakerM},     {kFivePointOne, kFivePointOne, kResultFalse, kStereo},
        {kSpeakerM, kSpeakerM, kResultOk, kSpeakerM},   {kSurrounds, kSurrounds, kResultOk, kSurrounds},
        {kSpeakerM, kStereo, kResultFalse, kSurrounds}, {0, 0, kResultFalse, kSurrounds},
    };
    Instance instance;
    instance.controller->setParamNormalized(kGain, 0.75);
    // Each request starts from the outcome of the one before. A refusal after mono ends in stereo,
    // while refusals after the surround pair leave that pair in place, since it already has two
    // channels.
    for (const auto& [input, output, answer, chosen] : requests) {
        SCOPED_TRACE(input);
        // Leaves just the requests caused by this arrangement for the comparison below.
        instance.handler->requests.clear();
        EXPECT_EQ(instance.arrange(input, output), answer);
        Arrangement arrangement = 0;
        instance.processor().getBusArrangement(BusDirection::kOutput, 0, arrangement);
        EXPECT_EQ(arrangement, chosen);
        EXPECT_TRUE(busName(instance, BusDirection::kInput) == (chosen == kSpeakerM ? u"Mono In" : u"Stereo In"));
        // 0.75 of the range from -20 to 20 is 10 dB, and it must outlast each change of format.
        EXPECT_EQ(instance.core().plain[kGain], 10.0f);
        EXPECT_EQ(instance.controller->getParamNormalized(kGain), 0.75);
        EXPECT_EQ(instance.controller->normalizedParamToPlain(kGain, 1.0), 20.0);
        // Refused arrangements cause the same requests as accepted ones.
        EXPECT_EQ(instance.handler->requests, (std::vector{"restart 16"s, "restart 4"s, "clean"s}));
    }

    const Arrangement two[] = {kSpeakerM, kSpeakerM};
    // A second input is refused because this product declares no side chain, and so is a request
    // without buses.
    EXPECT_EQ(instance.processor().setBusArrangements(two, 2, two, 1), kResultFalse);
    EXPECT_EQ(instance.processor().setBusArrangements(nullptr, 0, nullptr, 0), kResultFalse);
    EXPECT_TRUE(busName(instance, BusDirection::kOutput) == u"Stereo Out");
}

TEST_F(Processor, DeclaresTheBusesThatItsProductAsksFor) {
    settings.sideChainMode = 1;
    settings.product.takesMidi = true;
    Instance keyed;
    EXPECT_TRUE(busName(keyed, BusDirection::kInput, 0, MediaType::kEvent) == u"Midi In");
    // With a side chain the product has two input buses, so a request that names just one is
    // refused.
    EXPECT_EQ(keyed.arrange(kSpeakerM, kSpeakerM), kResultFalse);
    const Arrangement two[] = {kSpeakerM, kSpeakerM};
    EXPECT_EQ(keyed.processor().setBusArrangements(two, 2, two, 1), kResultOk);
    EXPECT_TRUE(busName(keyed, BusDirection::kInput, 1) == u"SideChain In");

    // The side chain has to be switched on by the host as well as supplied with the block before
    // the core sees it as active.
    keyed.component->activateBus(MediaType::kAudio, BusDirection::kInput, 1, true);
    Block block;
    block.numInputs = 2;
    keyed.processor().process(block);
    const JAudioBlock& seen = keyed.core().lastBlock;
    EXPECT_TRUE(seen.sideChainActive && seen.numSideChainChannels == 1 && seen.sideChainInputs == block.channels + 1);

    // Returns to the usual settings, so the next product has neither the side chain nor the MIDI
    // input.
    settings = {};
    // Zero channels yields a product that is mono and cannot be turned into stereo.
    settings.product.channelCount = 0;
    Instance mono;
    EXPECT_TRUE(busName(mono, BusDirection::kOutput) == u"Mono Out");
    EXPECT_EQ(mono.arrange(kStereo, kStereo), kResultFalse);

    settings.sideChainMode = 3;
    EXPECT_THROW(Instance(), std::runtime_error);
}

}  // namespace
}  // namespace probe
