/*
 * Measures a built plug-in file through the host's loader: its size, the time to load and query
 * it, the heap its instances take, and what processing costs. The workloads own their instances
 * through the shared pointers they capture. One crowd of 256 instances serves both the heap figure
 * and the last timing, where it is compared with a single instance at the same settings.
 */
#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench/Cases.h"
#include "host/loader/ModuleFile.h"
#include "host/win32/HeapUse.h"

namespace bench {
namespace {

constexpr size_t kManyInstances = 256;
constexpr double kSettlingSeconds = 0.5;

// The targets
constexpr double kCrowdSurcharge = 1.25;
constexpr double kScanMilliseconds = 100.0;
constexpr double kInstanceKilobytes = 256.0;
constexpr double kFileMegabytes = 3.0;

using Instances = std::vector<std::shared_ptr<host::Plugin>>;

/// Each block goes to the next instance, so a crowd finds nothing of its own in the nearest caches.
Workload inTurn(const Instances& instances) {
    // The counter belongs to this workload and carries on from turn to turn. A turn has 32 blocks
    // of 512 frames, so 256 instances take eight turns to get one block each. The list must not be
    // empty, because its size is the divisor.
    return {[instances, next = size_t{0}](float** inputs, float** outputs, int32_t frames) mutable {
        instances[next++ % instances.size()]->process(inputs, outputs, frames);
    }};
}

/// Already running, with every fade at its end.
Instances makeInstances(host::ModuleFile& module, const Case& benchCase, size_t count) {
    Instances instances(count);
    for (auto& plugin : instances) {
        plugin = module.createPlugin();
        for (const auto& [index, value] : benchCase.settings) plugin->setParameter(index, value);
        // The largest block announced here is also the default block size of the workloads that
        // inTurn makes.
        plugin->prepare({.sampleRate = kRate, .maxFrames = kBlockFrames});
        inTurn({plugin}).play(kSettlingSeconds);
    }
    return instances;
}

void scan(const std::string& path) {
    host::ModuleFile module(path);
    // Declared after the module, so it is destroyed before it. Both destructions fall within the
    // timed run.
    const auto plugin = module.createPlugin();
    plugin->name();
    plugin->editorSize();
    for (int32_t i = 0; i < plugin->parameterCount(); ++i) {
        plugin->parameterName(i);
        plugin->parameterText(i);
    }
}

}  // namespace

void measureModule(const ModuleCase& moduleCase, Report& report) {
    const std::string path = moduleCase.path();
    report.check("the file", static_cast<double>(std::filesystem::file_size(path)) / 1e6, kFileMegabytes, "MB");
    // Done before the module is loaded below, so that this function holds no other load of the
    // file while a scan is timed.
    report.check("load, create, query and destroy", medianMilliseconds([&] { scan(path); }), kScanMilliseconds, "ms");

    std::vector<Case> cases;
    std::ranges::copy_if(kCases, std::back_inserter(cases),
                         [&](const Case& each) { return each.product == moduleCase.product; });

    host::ModuleFile module(path);
    // Read once the module is loaded, so that only what the instances add is counted.
    const int64_t heapBefore = host::HeapUse::now().bytes;
    // The first case sets up the crowd, so its counterpart in the timings is the first of the
    // single instances.
    const Instances crowd = makeInstances(module, cases.front(), kManyInstances);
    const auto crowdKilobytes = static_cast<double>(host::HeapUse::now().bytes - heapBefore) / 1024.0;
    report.check("heap of an instance, the host's share included", crowdKilobytes / kManyInstances, kInstanceKilobytes,
                 "KB");

    std::vector<Workload> workloads = {yardstick()};
    for (const Case& benchCase : cases) workloads.push_back(inTurn(makeInstances(module, benchCase, 1)));
    workloads.push_back(inTurn(crowd));
    const std::vector<double> times = nanosecondsPerFrame(workloads);

    const double unit = times.front();
    // The times follow the workloads: the yardstick, one instance for each case, then the crowd.
    // With two cases, these are indices 1 and 2, and the crowd is at 3.
    const std::span alone = std::span(times).subspan(1, cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        report.checkCost(cases[i].name, alone[i], unit, cases[i].yardsticks, "yardstick");
    report.checkCost("256 instances in turn", times.back(), alone.front(), kCrowdSurcharge, "one");
}

}  // namespace bench
