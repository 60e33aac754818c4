/*
 * Supplies the audio, the timing and the printed report that the benchmarks share. Audio is
 * processed in turns of 16384 frames, cut into the workload's own block size, both when playing
 * untimed and when timing. The buffers are shared by all workloads, so nothing here may run on two
 * threads at once. The report prints each figure immediately and only keeps a count of misses.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>

namespace bench {
namespace {

// A whole number of blocks of either size in use: 32 of 512 frames or 512 of 32.
constexpr int32_t kTurnFrames = 16384;
constexpr int32_t kTurns = 1500;
constexpr size_t kRuns = 9;

using Clock = std::chrono::steady_clock;
using Stereo = std::array<std::vector<float>, 2>;

Stereo makeSilence() { return {std::vector<float>(kTurnFrames), std::vector<float>(kTurnFrames)}; }

Stereo makeMusic() {
    // The default seed is fixed, so each run of the program gets the same noise.
    std::minstd_rand random;
    std::uniform_real_distribution noise(-0.2, 0.2);
    Stereo audio = makeSilence();
    for (int32_t n = 0; n < kTurnFrames; ++n) {
        // The phase goes round once per turn and is multiplied by whole numbers below, so the
        // tones and the swell join without a jump when turns follow each other. The swell runs
        // from 0.2 to 1.0, which keeps the peaks within 0.6.
        const double phase = 2.0 * std::numbers::pi * n / kTurnFrames;
        const double swell = 0.6 + 0.4 * std::sin(2.0 * phase);
        audio[0][n] = static_cast<float>(swell * (0.4 * std::sin(37.0 * phase) + noise(random)));
        audio[1][n] = static_cast<float>(swell * (0.4 * std::sin(150.0 * phase) + noise(random)));
    }
    return audio;
}

// A processor must leave its input as it found it, since later turns read the same buffers.
Stereo music = makeMusic();
Stereo silence = makeSilence();
Stereo output = makeSilence();

void takeTurn(const Workload& workload) {
    Stereo& input = workload.signal == Signal::kMusic ? music : silence;
    for (int32_t start = 0; start < kTurnFrames; start += workload.blockFrames) {
        float* inputs[] = {&input[0][start], &input[1][start]};
        float* outputs[] = {&output[0][start], &output[1][start]};
        // A block size that does not divide the turn gets a shorter last block, so the buffers are
        // not overrun.
        workload.process(inputs, outputs, std::min(workload.blockFrames, kTurnFrames - start));
    }
}

}  // namespace

void Workload::play(double seconds) const {
    const auto total = static_cast<int64_t>(seconds * kRate);
    // Whole turns only, so the length is rounded up: one second is 48000 frames and takes three
    // turns, 49152 frames.
    for (int64_t frames = 0; frames < total; frames += kTurnFrames) takeTurn(*this);
}

std::vector<double> nanosecondsPerFrame(std::span<const Workload> workloads) {
    std::vector<double> best(workloads.size(), std::numeric_limits<double>::infinity());
    for (int32_t turn = 0; turn < kTurns; ++turn) {
        for (size_t i = 0; i < workloads.size(); ++i) {
            const Clock::time_point start = Clock::now();
            takeTurn(workloads[i]);
            const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
            // Interruptions can only add time, so the least time comes closest to the cost of the
            // code itself.
            best[i] = std::min(best[i], elapsed.count() / kTurnFrames);
        }
    }
    return best;
}

double medianMilliseconds(const std::function<void()>& run, const std::function<void()>& reset) {
    std::array<double, kRuns> times;
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        run();
        time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Runs after the time is taken, and after the last run too, so it can also clean up.
        reset();
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

void Report::heading(const std::string& title) { std::printf("\n%s\n", title.c_str()); }

void Report::note(const std::string& what, double value, const std::string& unit) {
    std::printf("  %-46s %8.2f %s\n", what.c_str(), value, unit.c_str());
}

void Report::check(const std::string& what, double value, double atMost, const std::string& unit,
                   const std::string& detail) {
    // A value equal to its target meets it. One that is not a number compares false and counts as
    // missed.
    const bool met = value <= atMost;
    if (!met) ++missed;
    std::printf("  %-46s %8.2f %-14s at most %-5g %-6s %s\n", what.c_str(), value, unit.c_str(), atMost,
                met ? "met" : "MISSED", detail.c_str());
}

void Report::checkCost(const std::string& what, double ns, double referenceNs, double atMost,
                       const std::string& reference) {
    char detail[32];
    std::snprintf(detail, sizeof detail, "%6.2f ns a frame", ns);
    check(what, ns / referenceNs, atMost, "x " + reference, detail);
}

}  // namespace bench
