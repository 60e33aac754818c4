/*
 * Makes test tones, measures their level and runs audio through a plug-in block by block.
 */
#include "host/Audio.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace host {

Audio sine(const Tone& tone, int32_t channels, int32_t frames) {
    // A turning phasor, because an emulated processor takes a thousand times as long over std::sin.
    const std::complex<double> turn = std::polar(1.0, 2.0 * std::numbers::pi * tone.frequency / tone.sampleRate);
    // A level of -12 dB gives a length of about 0.251. The phasor starts on the real axis, so the
    // first sample is 0.
    std::complex<double> phasor = std::pow(10.0, tone.levelDb / 20.0);
    std::vector<float> samples(frames);
    for (float& sample : samples) {
        sample = static_cast<float>(phasor.imag());
        phasor *= turn;
    }
    return Audio(channels, samples);
}

double levelDb(std::span<const float> samples) {
    double energy = 0.0;
    for (const double sample : samples) energy += sample * sample;
    // A full-scale sine has a mean square of one half, which the factor 2 lifts to 1, or 0 dB.
    // Silence gives minus infinity, and no samples give NaN.
    return 10.0 * std::log10(2.0 * energy / static_cast<double>(samples.size()));
}

std::vector<float*> channelPointers(Audio& audio, int32_t offset) {
    std::vector<float*> pointers;
    for (auto& channel : audio) pointers.push_back(channel.data() + offset);
    return pointers;
}

Audio play(Plugin& plugin, Audio input, int32_t blockFrames) {
    // There must be at least one channel.
    const auto frames = static_cast<int32_t>(input.front().size());
    Audio output(input.size(), std::vector<float>(frames));
    for (int32_t start = 0; start < frames; start += blockFrames) {
        // The last block may be shorter: 1000 frames in blocks of 512 are played as 512 and 488.
        plugin.process(channelPointers(input, start).data(), channelPointers(output, start).data(),
                       std::min(blockFrames, frames - start));
    }
    return output;
}

}  // namespace host
