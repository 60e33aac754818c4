/*
 * Runs a panel on the test's thread while one thread processes audio and another sets programs and
 * parameters. After both have stopped, the panel must show the same picture as that of a second
 * rig which received just the final values. This catches updates lost between threads, and gives a
 * thread sanitizer real traffic to watch.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "tests/products/panels/PanelRig.h"

namespace {

// The modules have their panels on Windows only, so this is where the thread sanitizer sees one at work.
TEST(PanelThreads, EndsOnTheLastValuesWhileAudioAndAutomationRun) {
    constexpr int32_t kTicks = 40;
    for (const Product product : {Product::kCompressor, Product::kEqualiser}) {
        PanelRig rig(product);
        rig.open();
        const JParameterStorageBase& storage = *rig.effect->getParameterStorage();
        const auto setAll = [&](JEffect& effect, int32_t round) {
            effect.setProgram(round % storage.getProgramCount());
            // Spreads the values over 0 to 1 in ninths, shifted by the round: in round 1,
            // parameter 0 gets 1/9 and parameter 8 gets 1.
            for (int32_t i = 0; i < storage.getParameterCount(); ++i)
                effect.setParameter(i, static_cast<float>((i + round) % 10) / 9.0f);
        };

        std::atomic<bool> done = false;
        std::jthread audio([&] {
            while (!done) {
                float samples[2][32] = {};
                float* channels[] = {samples[0], samples[1]};
                rig.effect->processReplacing(channels, channels, 32);
                rig.effect->setBypass(false);
            }
        });
        std::jthread automation([&] {
            for (int32_t round = 0; !done; ++round) setAll(*rig.effect, round);
            // The loop stops at an unpredictable round, so one last full pass with a fixed round
            // makes the end state known.
            setAll(*rig.effect, 1);
        });
        for (int32_t tick = 0; tick < kTicks; ++tick) rig.tick();
        done = true;
        // Both threads must have finished before the comparison, or the last pass might still be
        // under way.
        audio.join();
        automation.join();

        PanelRig undisturbed(product);
        undisturbed.open();
        setAll(*undisturbed.effect, 1);
        for (PanelRig* each : {&rig, &undisturbed}) {
            // Meter readings depend on the audio that ran, so both rigs are set to the same level.
            // A product without meters has no buffer.
            if (JVuBuffer* meters = each->effect->getVuBuffer()) meters->resetAll(0.0f);
            each->tick();
            each->tick();
        }
        EXPECT_TRUE(std::ranges::equal(rig.picture(), undisturbed.picture(), [](const DrawCall& a, const DrawCall& b) {
            return a.to == b.to && a.from == b.from && a.points == b.points && a.text == b.text;
        }));
    }
}

}  // namespace
