#pragma once

#include <cstdint>
#include <span>

#include "framework/dsp/JSamplePair.h"

constexpr uint32_t initNoiseMultiplier() { return 1103515245; }
/// Brings a 31-bit state to 0..2.
constexpr double initNoiseScale() { return 9.31322575049159e-10; }
/// The first is `seed` (100 for 0), the second half of that. Fails with room for fewer than two.
int32_t initNoiseSeeds(uint32_t seed, std::span<uint32_t> seeds);

/// [any] A seed that differs from call to call and from module to module, so that the noise of many instances does not
/// add up in phase. Both seeds made from it are odd, which gives the generator its full period.
uint32_t makeNoiseSeed();

/// A trace of white noise (-1..1), some 375 dB down, that keeps decaying filters out of the denormal range.
template <JSample Sample>
inline Sample antiDenormalNoise(Sample white) {
    constexpr double kLevel = 16384.0 * 1e-16 * 1e-7;
    return white * kLevel;
}

/// The noise of one core: a multiplicative generator modulo 2^31 for each of two channels.
class JAnalogueNoise {
public:
    explicit JAnalogueNoise(uint32_t seed = 0);

    /// White noise, -1..1.
    JSamplePair draw() {
        const __m128i products = _mm_mul_epu32(reinterpret_cast<__m128i>(noiseSeeds), _mm_set1_epi64x(noiseMultiplier));
        noiseSeeds = reinterpret_cast<JBitsPair>(products) & kStateMask;
        return toSamples(noiseSeeds) * noiseScale - 1.0;
    }

private:
    static constexpr uint32_t noiseMultiplier = initNoiseMultiplier();
    static constexpr double noiseScale = initNoiseScale();
    static constexpr uint64_t kStateMask = 0x7FFF'FFFF;

    JBitsPair noiseSeeds;
};
