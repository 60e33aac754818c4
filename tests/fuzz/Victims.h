#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <list>

#include "tests/modules/Listening.h"

/// Ends the run, so that the fuzzer saves the input.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

inline void requireSoundValues(host::Plugin& plugin) {
    for (const float value : valuesOf(plugin)) require(value >= 0.0f && value <= 1.0f, "values stay in 0..1");
}

/// One running instance of each module of a format. Make it before the fuzzing starts, which then sees their code.
template <typename Plugin>
class Victims {
public:
    explicit Victims(Format format) {
        for (const Deliverable& deliverable : deliverables(format)) {
            plugins.push_back(modules.emplace_back(deliverable.path()).createPlugin());
            require(plugins.back()->prepare({}), "the module starts");
        }
    }

    /// `offer(plugin)` hands the input over, and answers whether it was taken.
    template <typename Offer>
    void attack(Offer offer) {
        for (const auto& plugin : plugins) {
            const host::Bytes before = plugin->saveState();
            if (offer(static_cast<Plugin&>(*plugin))) {
                requireUnharmed(*plugin);
                // So that the input which fails does so by itself.
                require(plugin->restoreState(before), "its own state is taken");
            }
            require(plugin->saveState() == before, "a refusal changes nothing, and a recall is exact");
        }
    }

private:
    static void requireUnharmed(host::Plugin& plugin) {
        constexpr int32_t kFrames = 8;
        requireSoundValues(plugin);
        for (const auto& channel : host::play(plugin, host::sine({}, plugin.channelCount(), kFrames))) {
            for (const float sample : channel) require(std::isfinite(sample), "the output is finite");
        }
    }

    std::list<host::ModuleFile> modules;
    std::vector<std::unique_ptr<host::Plugin>> plugins;
};
