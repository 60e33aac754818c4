#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bench {

inline constexpr double kRate = 48000.0;
inline constexpr int32_t kBlockFrames = 512;

/// Processes one stereo block: inputs, outputs, frames.
using Processor = std::function<void(float**, float**, int32_t)>;

enum class Signal {
    kMusic,  ///< Tones and noise that swell and fade, so that no branch is easier to predict than in a mix.
    kSilence,
};

/// Something to time, with the audio it is to get.
struct Workload {
    Processor process;
    int32_t blockFrames = kBlockFrames;
    Signal signal = Signal::kMusic;

    /// Processes at least so many seconds of audio without timing it.
    void play(double seconds) const;
};

/// The unit of the speed targets: a plain loop of five double-precision biquads on each of two channels.
Workload yardstick();

/// Nanoseconds per stereo frame of each workload: the best of many short turns. The workloads take these in rotation,
/// so that whatever else the machine does hits them all alike.
std::vector<double> nanosecondsPerFrame(std::span<const Workload> workloads);

/// The middle one of a few runs. `reset` follows each, untimed.
double medianMilliseconds(
    const std::function<void()>& run, const std::function<void()>& reset = [] {});

/// Prints figures beside their targets, and remembers whether all were met.
class Report {
public:
    void heading(const std::string& title);
    /// A figure without a target.
    void note(const std::string& what, double value, const std::string& unit);
    /// `detail` follows on the same line.
    void check(const std::string& what, double value, double atMost, const std::string& unit,
               const std::string& detail = {});
    /// A time per frame, as a multiple of `referenceNs`.
    void checkCost(const std::string& what, double ns, double referenceNs, double atMost, const std::string& reference);

    bool allMet() const { return missed == 0; }

private:
    int32_t missed = 0;
};

}  // namespace bench
