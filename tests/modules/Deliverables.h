#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/loader/ModuleFile.h"

enum class Format { kVst2, kVst3 };
enum class Product { kCompressor, kEqualiser };
enum class Processor { kI386, kX64, kNative };

#ifdef _WIN32
inline constexpr Processor kThisProcessor = sizeof(void*) == 4 ? Processor::kI386 : Processor::kX64;
#else
inline constexpr Processor kThisProcessor = Processor::kNative;
#endif

/// One of the files that users get, and what they are promised of it.
struct Deliverable {
    const char* testName;
    const char* file;
    Format format;
    Product product;
    Processor shipsFor;
    int32_t channels;
    int32_t parameters;

    /// The very file that ships, if this program can load it; else the same module as built for this program.
    std::string path() const {
        return std::string(shipsFor == kThisProcessor ? QM_DIST_DIR : QM_MODULE_DIR) + '/' + file;
    }

    friend std::ostream& operator<<(std::ostream& out, const Deliverable& module) { return out << module.testName; }
};

inline constexpr Deliverable kDeliverables[] = {
    {"Vst2Compressor", "Qelvo Marisel 7281 St.dll", Format::kVst2, Product::kCompressor, Processor::kI386, 2, 7},
    {"Vst2Equaliser", "Qelvo Marisel 7269 St.dll", Format::kVst2, Product::kEqualiser, Processor::kX64, 2, 19},
    {"Vst2MonoEqualiser", "Qelvo Marisel 7269 Mono.dll", Format::kVst2, Product::kEqualiser, Processor::kI386, 1, 19},
    {"Vst3Compressor", "Qelvo_Marisel_7281.vst3", Format::kVst3, Product::kCompressor, Processor::kX64, 2, 8},
    {"Vst3Equaliser", "Qelvo_Marisel_7269.vst3", Format::kVst3, Product::kEqualiser, Processor::kI386, 2, 19},
};

/// Those that have every one of the given Format, Product or Processor values. An i386 program, which may be
/// running emulated, keeps to the files that ship for it.
template <typename... Traits>
std::vector<Deliverable> deliverables(Traits... traits) {
    struct Has {
        bool operator()(Format format) const { return module.format == format; }
        bool operator()(Product product) const { return module.product == product; }
        bool operator()(Processor processor) const { return module.shipsFor == processor; }
        const Deliverable& module;
    };
    std::vector<Deliverable> found;
    for (const Deliverable& module : kDeliverables) {
        if (kThisProcessor == Processor::kI386 && module.shipsFor != Processor::kI386) continue;
        if ((Has{module}(traits) && ...)) found.push_back(module);
    }
    return found;
}

/// Runs a suite once for each of `deliverables(...)`.
#define QM_TEST_DELIVERABLES(Suite, ...) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(deliverables(__VA_ARGS__)), testing::PrintToStringParamName())

/// The module, loaded, and one instance of it, prepared.
class ModuleTest : public testing::TestWithParam<Deliverable> {
protected:
    std::unique_ptr<host::Plugin> preparedPlugin(const host::Setup& setup = {}) {
        std::unique_ptr<host::Plugin> created = module.createPlugin();
        EXPECT_TRUE(created->prepare(setup));
        return created;
    }

    host::ModuleFile module{GetParam().path()};
    std::unique_ptr<host::Plugin> plugin = preparedPlugin();
};
