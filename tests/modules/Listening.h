#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Audio.h"
#include "tests/modules/Deliverables.h"

/// The parameter that turns the whole output up and down: Gain or Trim.
inline int32_t outputGainOf(const Deliverable& module) { return module.product == Product::kCompressor ? 4 : 1; }

/// The level, once it has settled, that a plug-in makes of a tone too quiet to be compressed.
inline double settledLevelDb(host::Plugin& plugin) {
    constexpr int32_t kSettling = 19200;
    constexpr int32_t kMeasured = 4800;
    const host::Audio tone = host::sine({.levelDb = -60.0}, plugin.channelCount(), kSettling + kMeasured);
    return host::levelDb(std::span<const float>(host::play(plugin, tone).back()).last(kMeasured));
}

inline std::vector<float> valuesOf(host::Plugin& plugin) {
    std::vector<float> values(plugin.parameterCount());
    for (int32_t i = 0; i < std::ssize(values); ++i) values[i] = plugin.getParameter(i);
    return values;
}

/// Gives every parameter a value of its own; each `seed` gives another set.
inline void scrambleValues(host::Plugin& plugin, int32_t seed) {
    for (int32_t i = 0; i < plugin.parameterCount(); ++i) {
        plugin.setParameter(i, static_cast<float>((7 * i + 13 * seed) % 97 + 1) / 99.0f);
    }
}
