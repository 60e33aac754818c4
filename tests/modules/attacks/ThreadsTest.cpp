/*
 * Uses plug-ins from several threads at once. In the first test an audio thread, a thread that
 * changes values, programs and state, and the test's own thread as the ui share one instance, and
 * two counters and a flag keep them running until each has done its minimum. The instance must
 * then match an undisturbed one with the same last values. In the second, four threads each make
 * and play instances of their own.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "host/vst2/Vst2Plugin.h"
#include "tests/modules/Listening.h"
#include "tests/modules/attacks/Desktop.h"

namespace {

using Threads = ModuleTest;
QM_TEST_DELIVERABLES(Threads);

/// A count that other threads may watch without being ordered by it, which would hide races from the sanitizer.
class Progress {
public:
    void advance() { count.fetch_add(1, std::memory_order_relaxed); }
    int32_t get() const { return count.load(std::memory_order_relaxed); }

private:
    std::atomic<int32_t> count = 0;
};

// Does nothing for other formats, where the cast gives null.
void selectProgram(host::Plugin& plugin, int32_t number) {
    auto* withPrograms = dynamic_cast<host::Vst2Plugin*>(&plugin);
    if (withPrograms) withPrograms->dispatch(effSetProgram, 0, number % withPrograms->aeffect().numPrograms);
}

TEST_P(Threads, MayAllChangeValuesWhileAudioRunsAndTheEditorIdles) {
    // The least that the threads do.
    constexpr int32_t kRounds = 200;
    constexpr int32_t kIdles = 20;
    constexpr int32_t kLastValues = 5;
    scrambleValues(*plugin, kRounds);
    const host::Bytes someState = plugin->saveState();
    Desktop desktop;
    desktop.openEditor(*plugin);

    Progress blocks;
    Progress idles;
    std::atomic<bool> changesAreOver = false;
    std::jthread audio([&] {
        const host::Audio tone = host::sine({}, plugin->channelCount(), 64);
        for (; !changesAreOver; blocks.advance()) {
            const int32_t block = blocks.get();
            // Values rise from 0 to 0.995 over the first 200 blocks. The other thread waits for
            // 201 finished blocks before it sets its last values, so none of these can overwrite
            // them.
            if (block < kRounds)
                plugin->setParameter(block % plugin->parameterCount(), static_cast<float>(block) / kRounds);
            const host::Audio output = host::play(*plugin, tone);
            EXPECT_TRUE(std::ranges::all_of(output.back(), [](float sample) { return std::isfinite(sample); }));
        }
    });
    std::jthread changes([&] {
        for (int32_t round = 0; std::min(round, blocks.get()) <= kRounds || idles.get() < kIdles; ++round) {
            scrambleValues(*plugin, round % kRounds);
            if (round % 3 == 0) selectProgram(*plugin, round);
            if (round % 5 == 0) plugin->restoreState(someState);
        }
        scrambleValues(*plugin, kLastValues);
        // Ends both other loops, so it must follow the last values.
        changesAreOver = true;
    });
    for (; !changesAreOver; idles.advance()) {
        desktop.idle(*plugin);
        plugin->parameterText(idles.get() % plugin->parameterCount());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // For a panel's own timer to fall due.
    }
    // Both threads must be done before the editor closes and the values are compared; the
    // destructors would join them only at the end of the test.
    audio.join();
    changes.join();
    plugin->closeEditor();

    const auto undisturbed = preparedPlugin();
    scrambleValues(*undisturbed, kLastValues);
    EXPECT_EQ(valuesOf(*plugin), valuesOf(*undisturbed));
    // The compressor's release takes seconds.
    for (int i = 0; i < 8; ++i) settledLevelDb(*plugin);
    EXPECT_NEAR(settledLevelDb(*plugin), settledLevelDb(*undisturbed), 0.05);
    EXPECT_TRUE(plugin->takeEdits().empty());
}

// Hosts scan, and load the tracks of a song, in parallel.
TEST_P(Threads, MayEachMakeAndPlayTheirOwnInstances) {
    // Destroying the vector joins the threads, so the fixture that they use outlives them.
    std::vector<std::jthread> loaders(4);
    for (std::jthread& loader : loaders) {
        loader = std::jthread([this] {
            for (int i = 0; i < 20; ++i) {
                const auto own = preparedPlugin();
                scrambleValues(*own, i);
                host::play(*own, host::sine({}, own->channelCount(), 64));
            }
        });
    }
}

}  // namespace
