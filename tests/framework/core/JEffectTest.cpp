/*
 * Drives a whole effect through its host-facing calls and checks what reaches the core, the editor
 * and the audio buffers. The first fixture joins the journaling doubles to a stereo block, and its
 * tests mostly compare the journal with an exact list of calls. The second fixture uses a core
 * without a journal, whose values are shared between threads, for the tests of overtaken setters,
 * concurrent use and allocation. The last tests fill a parameter change list directly, with
 * limited memory or none.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include "framework/core/JEffect.h"
#include "framework/core/JOldMidiEvent.h"
#include "framework/core/JParameterChangeList.h"
#include "tests/framework/core/EffectDoubles.h"
#include "tests/support/allocations/Allocations.h"

namespace {

using namespace test_product;
using Entries = Journal::Entries;

/// A complete effect, and a stereo block for it.
class Effect : public testing::Test {
protected:
    static constexpr int32_t kFrames = 4;
    using Samples = std::array<float, kFrames>;
    static constexpr Samples kLeft{1, 2, 3, 4};
    static constexpr Samples kRight{5, 6, 7, 8};
    // Fills the outputs beforehand, so that a channel nobody wrote to shows up as 9s.
    static constexpr Samples kStale{9, 9, 9, 9};

    Effect() {
        attachTestStorage(effect);
        effect.createVuBuffer(3);
        // The core comes last, so it has to be brought up to date with the storage and meters set
        // before it.
        effect.setPluginCore(std::make_unique<JournalCore>(effect));
        // Taking the entries here also empties the journal, so each test sees only the calls it
        // makes itself.
        setUpEntries = journal.take();
    }

    // Members are destroyed in reverse order, so the effect goes before the binding and the
    // journal it refers to. Keep this order.
    Journal journal;
    Entries setUpEntries;
    JournalBinding binding{journal};
    JournalEffect effect{binding};

    std::array<Samples, 2> in{kLeft, kRight};
    std::array<Samples, 2> out{kStale, kStale};
    float* inputs[2] = {in[0].data(), in[1].data()};
    float* outputs[2] = {out[0].data(), out[1].data()};
    JParameterChangeList changes;
    JAudioBlock block{.inputs = inputs,
                      .outputs = outputs,
                      .numInputChannels = 2,
                      .numOutputChannels = 2,
                      .numSamples = kFrames,
                      .silenceFlags = 0b11,
                      .parameterChanges = &changes};
};

TEST_F(Effect, BringsANewCoreUpToDate) {
    // Storage, meters and core are announced as 2, 3 and 1, in the order the fixture sets them.
    // The core then gets its surroundings before the program and the parameters, which arrive as
    // plain values: the normalized defaults 0.5, 0.5, 0 and 0 become 0, 100, 0 and 0.
    EXPECT_EQ(setUpEntries, (Entries{"notify 2", "all set", "program changed 0", "notify 3", "notify 1", "meters 3",
                                     "channels 1 1", "rate 44100", "block size 1024", "program 0", "parameter 0 0",
                                     "parameter 1 100", "parameter 2 0", "parameter 3 0"}));
}

TEST_F(Effect, TellsTheCoreBeforeTheEditor) {
    effect.setSampleRate(48000.0);
    effect.setBlockSize(64);
    effect.setChannelCounts(2, 2);
    // Repeating the same counts must not reach the core again, so the list below has one
    // "channels" entry.
    effect.setChannelCounts(2, 2);
    effect.setHostValue(3);
    // User codes are moved up by 10000, so 4 arrives as 10004.
    effect.notifyHostUser(4, nullptr);
    EXPECT_EQ(journal.take(), (Entries{"rate 48000", "notify 5", "block size 64", "notify 6", "channels 2 2",
                                       "host value 3", "notify 12", "notify null 10004"}));
}

TEST_F(Effect, ClosesOnceAndThenDoesNothing) {
    effect.createMidiEvent();
    journal.take();
    effect.close();
    // The first close reports each of the four parts as null; the second must add nothing. The
    // calls that follow are harmless too: gain reads 0 instead of its default 0.5, and
    // processBlock still answers kDone.
    effect.close();
    effect.setParameter(kGain, 1.0f);
    effect.pushVuValue(0, 1.0f);
    EXPECT_EQ(effect.processBlock(&block), kDone);
    EXPECT_EQ(effect.getParameter(kGain), 0.0f);
    EXPECT_EQ(effect.getOldMidiEvent(), nullptr);
    EXPECT_EQ(journal.take(), (Entries{"notify null 1", "notify null 2", "notify null 3", "notify null 4"}));
}

TEST_F(Effect, KeepsAPartAliveUntilTheEditorHasLetGo) {
    const JParameterStorageBase* previous = effect.getParameterStorage();
    // Runs inside the notification and reads through the old pointer, so the storage may be
    // destroyed only after notifyEditor has returned.
    binding.onNotify = [&](void*) { EXPECT_EQ(previous->getParameterCount(), kParameterCount); };
    effect.attachParameterStorage(nullptr);
}

TEST_F(Effect, SendsAWholeProgram) {
    effect.setProgram(1);
    // The core gets the program number, then every value, and only then do the effect's own
    // callbacks run. Gain is stored as 0.75 in a range of -20 to 20, which makes 10.
    EXPECT_EQ(journal.take(), (Entries{"program 1", "parameter 0 10", "parameter 1 1000", "parameter 2 3",
                                       "parameter 3 1", "all set", "program changed 1"}));
}

TEST_F(Effect, NoticesAnUnbrokenRunOfParameters) {
    // A run counts when the indices go from 0 to the last one in order. In the second case the
    // early 3 breaks the run, and the later 2, 3 cannot mend it. In the third a repeated 0 does no
    // harm, and the extra 3 after the end does not count again.
    const std::pair<std::vector<int32_t>, int> cases[] = {{{0, 1, 2, 3}, 1},
                                                          {{0, 1, 3, 2, 3}, 0},
                                                          {{2, 0, 0, 1, 2, 3, 3}, 1},
                                                          {{1, 2, 3}, 0},
                                                          {{0, 1, 2, 3, 0, 1, 2, 3}, 2}};
    for (const auto& [indices, runs] : cases) {
        for (const int32_t index : indices) effect.setParameter(index, 0.0f);
        // Taking the journal keeps the counts of the cases apart, although they all use the same
        // effect.
        EXPECT_EQ(std::ranges::count(journal.take(), "all set"), runs) << testing::PrintToString(indices);
    }
}

TEST_F(Effect, KeepsWildParametersFromTheCore) {
    for (const int32_t index : {-1, int32_t{kParameterCount}, INT32_MAX}) effect.setParameter(index, 0.5f);
    // NaN is dropped, so the 0.5 stays and the core hears nothing. Numbers out of range are
    // limited instead: -7 becomes 0, or -20 in plain units, and infinity becomes 1, or 20.
    effect.setParameter(kGain, NAN);
    EXPECT_EQ(effect.getParameter(kGain), 0.5f);
    effect.setParameter(kGain, -7.0f);
    effect.setParameter(kGain, INFINITY);
    EXPECT_EQ(effect.getParameter(kGain), 1.0f);
    EXPECT_EQ(journal.take(), (Entries{"parameter 0 -20", "parameter 0 20"}));
}

TEST_F(Effect, AppliesPlainValuesSwitchesAndSteps) {
    effect.applyParameterPlain(kGain, 10.0f);
    effect.applyParameterStep(kMode, 3);
    effect.applyParameterBool(kPower, true);
    // Plain 10 lies 30 above the minimum of -20 in a range of 40, hence 0.75. Step 3 is the last
    // of four, hence 1. The untouched frequency keeps its 0.5.
    EXPECT_TRUE(effect.getParameterStorage()->valuesEqual({0.75f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(journal.take(), (Entries{"parameter 0 10", "parameter 2 3", "parameter 3 1"}));
}

TEST_F(Effect, IgnoresAnImpossibleSampleRate) {
    // Rates below 1 are refused as well as the non-finite ones, and a refused rate causes no
    // notification.
    for (const double rate : {0.0, 0.99, -48000.0, double{NAN}, double{INFINITY}}) effect.setSampleRate(rate);
    double rate = 0.0;
    EXPECT_TRUE(effect.getProperty(JEffectProperty::kSampleRate, &rate));
    EXPECT_EQ(rate, 44100.0);
    EXPECT_EQ(journal.take(), Entries{});
}

TEST_F(Effect, AnswersItsPropertiesOnly) {
    void* part = nullptr;
    EXPECT_TRUE(effect.getProperty(JEffectProperty::kVuBuffer, &part));
    EXPECT_EQ(part, effect.getVuBuffer());
    JTimeInfo time;
    EXPECT_TRUE(effect.getProperty(JEffectProperty::kTimeInfo, &time));
    EXPECT_EQ(time.tempo, effect.getTimeInfoRecord()->tempo);
    EXPECT_EQ(time.tempo, 120.0);

    EXPECT_FALSE(effect.getProperty(JEffectProperty::kEffect, nullptr));
    // These numbers must be answered with false, whether they are negative or lie between or
    // beyond the known properties.
    for (const int32_t id : {-1, 7, 8, 12, 13}) EXPECT_FALSE(effect.getProperty(JEffectProperty{id}, &part));
}

TEST_F(Effect, SuspendsByBypassOrByActivationAsTheFormatDoes) {
    // With the binding's default answer, bypass only notifies the editor, while activation
    // suspends and resumes the core.
    effect.setBypass(true);
    effect.setActive(false);
    effect.setActive(true);
    EXPECT_EQ(journal.take(), (Entries{"notify 9", "suspend", "resume"}));

    binding.isVst2 = true;
    // Bypass is already on here, yet the call still suspends the core: a repeated setBypass is not
    // filtered out.
    effect.setBypass(true);
    effect.setBypass(false);
    EXPECT_EQ(journal.take(), (Entries{"suspend", "notify 9", "resume", "notify 9"}));
}

TEST_F(Effect, PassesEveryChannelWhileBypassed) {
    // This form of processing has no counts of its own and goes by the effect's, which start as
    // one in and one out.
    effect.setChannelCounts(2, 2);
    effect.setBypass(true);
    effect.processReplacing(inputs, outputs, kFrames);
    EXPECT_EQ(out, (std::array{kLeft, kRight}));
    // Input and output are the same memory here, and the samples must survive.
    effect.processReplacing(inputs, inputs, kFrames);
    EXPECT_EQ(in, (std::array{kLeft, kRight}));
}

TEST_F(Effect, BypassesABlockByItsOwnChannelCounts) {
    effect.setBypass(true);
    // The effect still has one channel each way, so copying both channels proves that the block's
    // counts are used.
    EXPECT_EQ(effect.processBlock(&block), kDone);
    EXPECT_EQ(out, (std::array{kLeft, kRight}));

    // An output without a matching input must be silenced, not left with the samples of the last
    // call.
    block.numInputChannels = 1;
    effect.processBlock(&block);
    EXPECT_EQ(out, (std::array{kLeft, Samples{}}));
}

TEST_F(Effect, AppliesQueuedPointsOfflineOnly) {
    changes.reserve(2);
    // Added with the later offset first: the points are applied in the order they were added, so
    // mode goes to 3 and then to 1.
    changes.addPoint(3, kMode, 1.0f);
    changes.addPoint(0, kMode, 0.3f);
    block.processMode = JProcessMode::kOffline;
    block.sampleSize = JSampleSize::kFloat64;
    // A refused block must change nothing: no journal entry, and the silence flags stay as they
    // were.
    EXPECT_EQ(effect.processBlock(&block), kNotDone);
    EXPECT_EQ(block.silenceFlags, 0b11u);

    block.sampleSize = JSampleSize::kFloat32;
    // The first two modes leave the queue unread. The offline pass still finds both points and
    // applies them before the core processes its four frames.
    for (const auto mode : {JProcessMode::kRealtime, JProcessMode::kPrefetch, JProcessMode::kOffline}) {
        block.processMode = mode;
        EXPECT_EQ(effect.processBlock(&block), kDone);
    }
    EXPECT_EQ(journal.take(), (Entries{"process 4", "process 4", "parameter 2 3", "parameter 2 1", "process 4"}));
    EXPECT_EQ(block.silenceFlags, 0u);
}

TEST_F(Effect, ShowsAMeterValueWhenItsAudioIsHeard) {
    // The value pushed in the first block is due after 5 samples, but that block has only 4, so
    // the meter still reads 0. The second block passes the mark and shows 1, while its own value
    // of 9 is still waiting.
    effect.setInputLatency(kFrames + 1);
    effect.processReplacing(inputs, outputs, kFrames);
    EXPECT_EQ(effect.getVuBuffer()->getValue(0), 0.0f);
    in[0] = kStale;
    effect.processBlock(&block);
    EXPECT_EQ(effect.getVuBuffer()->getValue(0), kLeft[0]);
}

TEST_F(Effect, HasTheBlocksMidiReadyForTheCore) {
    effect.createMidiEvent();
    EXPECT_NE(effect.getOldMidiEvent(), nullptr);
    // The core hears of the message at once, ahead of the audio. "held 1" shows that the block was
    // also begun on the MIDI event before the core's processing ran.
    effect.midiMessage(0x90, 60, 100, 2);
    effect.processBlock(&block);
    EXPECT_EQ(journal.take(), (Entries{"notify 4", "midi 60", "process 4", "held 1"}));
}

/// An effect whose core is as quiet and as thread-safe as a product's.
class SharedEffect : public testing::Test {
protected:
    struct Core : JOldPluginCore {
        using JOldPluginCore::JOldPluginCore;
        void onSetParameter(int32_t index, float plain) override {
            // Emptied before it is called, because the call may set a parameter and come back
            // here, which would otherwise never end.
            if (interruption) std::exchange(interruption, nullptr)();
            values[index] = plain;
        }
        void processReplacing(float**, float**, int32_t) override { ownerOldEffect->pushVuValue(0, values[kGain]); }
        void onSuspend() override { ownerOldEffect->resetVuValue(0, 0.0f); }

        std::array<JShared<float>, kParameterCount> values;
        std::function<void()> interruption;  ///< Runs once, just before a value is stored.
    };

    SharedEffect() {
        attachTestStorage(effect);
        effect.createVuBuffer(1);
        // Without channels the effect may be given null buffers, which useAsAHost() does even
        // while bypassed.
        effect.setChannelCounts(0, 0);
        effect.setPluginCore(std::make_unique<Core>(&effect));
    }

    // The cast holds because the constructor installs a Core; a test that replaces the core must
    // not use this.
    Core& core() { return static_cast<Core&>(*effect.getPluginCore()); }

    // Derives a mix of host calls from the round number. Round 105 sets gain to 0.05 and latency
    // to 105, processes, then bypasses, deactivates and selects program 1, which replaces the gain
    // again.
    void useAsAHost(int32_t round) {
        effect.setParameter(kGain, static_cast<float>(round % 100) / 100.0f);
        effect.setInputLatency(round % 200);
        effect.processReplacing(nullptr, nullptr, 64);
        effect.setBypass(round % 3 == 0);
        effect.setActive(round % 5 != 0);
        if (round % 7 == 0) effect.setProgram(round % 2);
    }

    JOldEffect effect{nullptr};
};

TEST_F(SharedEffect, LeavesTheLaterValueInTheCoreWhenASetterIsOvertaken) {
    // Runs while the outer call is about to store -20. The inner call stores 20 first and the
    // outer one then overwrites it, so the core ends up right only if the effect sends the newer
    // value again.
    core().interruption = [&] { effect.setParameter(kGain, 1.0f); };
    effect.setParameter(kGain, 0.0f);
    EXPECT_EQ(effect.getParameter(kGain), 1.0f);
    EXPECT_EQ(core().values[kGain], 20.0f);
}

TEST_F(SharedEffect, TakesTwoThreadsAtOnce) {
    constexpr int32_t kRounds = 5000;
    std::thread audio([&] {
        for (int32_t round = 0; round < kRounds; ++round) useAsAHost(round);
    });
    std::vector<float> polled;
    // Counts down while the other thread counts up, so the two mostly ask for different values,
    // programs and states. This thread also polls as an editor would.
    for (int32_t round = kRounds; round > 0; --round) {
        useAsAHost(round);
        effect.getParameterStorage()->copyValuesTo(polled);
        effect.getVuBuffer()->getValue(0);
    }
    audio.join();

    // Compared only after the join, when no setter is running: whichever thread came last, core
    // and storage must agree.
    for (int32_t index = 0; index < kParameterCount; ++index) {
        EXPECT_EQ(core().values[index], effect.getParameterStorage()->getPlainValue(index));
    }
}

TEST_F(SharedEffect, NeverAllocatesOnceSetUp) {
    EXPECT_EQ(countAllocations([&] {
                  // Ten rounds are enough to reach every branch: rounds 0 and 7 select programs 0
                  // and 1, and both bypass and activation go on and off.
                  for (int32_t round = 0; round < 10; ++round) useAsAHost(round);
              }),
              0);
}

TEST(ParameterChangeList, KeepsEachParametersLastPointWithoutGrowing) {
    constexpr int32_t kRoom = 8;
    JParameterChangeList changes;
    changes.reserve(kRoom);
    const auto flood = [&] {
        changes.addPoint(0, kPower, 1.0f);
        // Together with the two other points this makes 103, far more than the 8 reserved. The
        // power point added before the flood and the mode point added after it must both survive.
        for (int32_t offset = 0; offset <= 100; ++offset) changes.addPoint(offset, kGain, static_cast<float>(offset));
        changes.addPoint(0, kMode, 2.0f);
    };
    EXPECT_EQ(countAllocations(flood), 0);

    std::array<float, kParameterCount> last{};
    JParameterChangePoint point;
    for (int32_t i = 0; changes.getPoint(i, point.sampleOffset, point.parameterIndex, point.value) == kDone; ++i) {
        // Later points of a parameter overwrite earlier ones, so the array ends with the last
        // value of each, such as 100 for gain.
        last[point.parameterIndex] = point.value;
    }
    EXPECT_EQ(last, (std::array{100.0f, 0.0f, 2.0f, 1.0f}));
}

TEST(ParameterChangeList, SaysWhenMemoryRunsOut) {
    JParameterChangeList changes;
    int32_t result = kDone;
    // The list has reserved nothing, so its first point needs memory that is refused; the failure
    // must come back as a result, not as an exception.
    withMemoryFor(0, [&] { result = changes.addPoint(0, kGain, 1.0f); });
    EXPECT_EQ(result, kNotDone);
}

}  // namespace
