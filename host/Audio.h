#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Plugin.h"

namespace host {

/// Samples by channel; all channels are equally long.
using Audio = std::vector<std::vector<float>>;

struct Tone {
    double frequency = 1000.0;
    double levelDb = -12.0;  ///< Of its peak, in dBFS.
    double sampleRate = 48000.0;
};

/// The same sine on every channel, from phase 0.
Audio sine(const Tone& tone, int32_t channels, int32_t frames);

/// The rms level in dBFS, on the scale on which a full-scale sine reads 0.
double levelDb(std::span<const float> samples);

/// The addresses of frame `offset` in every channel, as a plug-in takes them.
std::vector<float*> channelPointers(Audio& audio, int32_t offset = 0);

/// [audio] What a prepared plug-in makes of `input`, given to it in blocks of at most `blockFrames`.
Audio play(Plugin& plugin, Audio input, int32_t blockFrames = Setup{}.maxFrames);

}  // namespace host
