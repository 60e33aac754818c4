/*
 * Makes start values for the noise generator: makeNoiseSeed() mixes an address with a call count,
 * and initNoiseSeeds() turns one seed into two, one per channel.
 */
#include "framework/dsp/JAnalogueNoise.h"

#include <array>
#include <atomic>

#include "framework/dsp/Status.h"

namespace {

constexpr uint32_t kSeedForZero = 100;

constinit std::atomic<uint32_t> seedsMade{0};

}  // namespace

int32_t initNoiseSeeds(uint32_t seed, std::span<uint32_t> seeds) {
    if (seeds.size() < 2) return kStatusFailed;
    seeds[0] = seed != 0 ? seed : kSeedForZero;
    seeds[1] = seeds[0] / 2;
    return kStatusOk;
}

uint32_t makeNoiseSeed() {
    // Odd, so that distinct counts stay distinct; 2^32 over the golden ratio, so that they land far apart.
    constexpr uint32_t kSpread = 0x9E37'79B9;
    // The second seed is half the first, so bit 1 must be set as well as bit 0: 7 gives 7 and 3.
    constexpr uint32_t kBothSeedsOdd = 0b11;
    const auto module = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&seedsMade));
    return ((module + seedsMade.fetch_add(1, std::memory_order_relaxed)) * kSpread) << 2 | kBothSeedsOdd;
}

JAnalogueNoise::JAnalogueNoise(uint32_t seed) {
    std::array<uint32_t, 2> seeds{};
    initNoiseSeeds(seed, seeds);
    noiseSeeds = JBitsPair{seeds[0], seeds[1]};
}
