/*
 * Times both products' cores directly, with no plug-in file between, and holds them against the
 * yardstick. Every case becomes three workloads: ordinary blocks, short blocks, and ordinary
 * blocks after a long silence. All are built and settled first, then timed together, then
 * reported. The times come back in the order of the workloads, so the loop that fills the list and
 * the loop that reads it must keep the same steps.
 */
#include <memory>

#include "bench/Cases.h"
#include "products/compressor/JHxpPluginFactory.h"
#include "products/equaliser/JHxpPluginFactory.h"

namespace bench {
namespace {

constexpr int32_t kChannels = 2;
constexpr int32_t kShortBlockFrames = 32;
constexpr double kSettlingSeconds = 1.0;
constexpr double kLongSilenceSeconds = 600.0;
/// What short blocks and long silence may cost, against ordinary blocks of music.
constexpr double kSurcharge = 1.25;

template <template <typename> typename Factory>
std::shared_ptr<JEffect> makeEffect(int32_t parameterCount, int32_t meterCount) {
    Factory<JParameterStorageBase> factory(ProductBuild{parameterCount, kChannels});
    // The effect comes first because the storage, the meter buffer and the core are each made for
    // it.
    std::shared_ptr<JEffect> effect = factory.createEffect(nullptr);
    factory.createParameterStorage(*effect, kChannels);
    effect->createVuBuffer(meterCount);
    effect->setPluginCore(factory.createPluginCore(effect.get()));
    return effect;
}

/// Already running, with every fade at its end.
Workload workloadOf(const Case& benchCase, int32_t blockFrames) {
    const std::shared_ptr<JEffect> effect =
        benchCase.product == Product::kCompressor
            ? makeEffect<compressor::JHxpPluginFactory>(compressor::kParameterCount, compressor::kMeterCount)
            : makeEffect<equaliser::JHxpPluginFactory>(equaliser::kParameterCount, equaliser::kMeterCount);
    effect->setSampleRate(kRate);
    for (const auto& [index, value] : benchCase.settings) effect->setParameter(index, value);

    // The lambda shares ownership of the effect, which therefore lives as long as a copy of the
    // workload does. Such copies also share its state.
    Workload workload{[effect](float** inputs, float** outputs, int32_t frames) {
                          effect->processReplacing(inputs, outputs, frames);
                      },
                      blockFrames};
    workload.play(kSettlingSeconds);
    return workload;
}

Workload afterLongSilence(Workload workload) {
    // This stays set in the returned workload, so the timed turns are silent too.
    workload.signal = Signal::kSilence;
    workload.play(kLongSilenceSeconds);
    return workload;
}

}  // namespace

void measureCores(Report& report) {
    std::vector<Workload> workloads = {yardstick()};
    for (const Case& benchCase : kCases) {
        workloads.push_back(workloadOf(benchCase, kBlockFrames));
        workloads.push_back(workloadOf(benchCase, kShortBlockFrames));
        workloads.push_back(afterLongSilence(workloadOf(benchCase, kBlockFrames)));
    }
    const std::vector<double> times = nanosecondsPerFrame(workloads);

    auto next = times.begin();
    const double unit = *next++;
    report.heading("The cores, in stereo at 48 kHz, in blocks of 512");
    report.note("yardstick", unit, "ns a frame");
    for (const Case& benchCase : kCases) {
        // The two special cases are held against this time, not the yardstick: if it is 40 ns,
        // each may take up to 50 ns.
        const double ordinary = *next++;
        report.checkCost(benchCase.name, ordinary, unit, benchCase.yardsticks, "yardstick");
        report.checkCost("  in blocks of 32", *next++, ordinary, kSurcharge, "that");
        report.checkCost("  after ten minutes of silence", *next++, ordinary, kSurcharge, "that");
    }
}

}  // namespace bench
