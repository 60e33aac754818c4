#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/Measure.h"
#include "products/compressor/Parameters.h"
#include "products/equaliser/Parameters.h"

namespace bench {

enum class Product { kCompressor, kEqualiser };

/// A product at work, and what a frame of that may cost.
struct Case {
    const char* name;
    Product product;
    std::vector<std::pair<int32_t, float>> settings;  ///< Normalised, on top of program 0.
    double yardsticks;
};

inline const std::vector<Case> kCases = {
    {"equaliser, five bands active",
     Product::kEqualiser,
     {{equaliser::Param::kLfGain, 0.7f},
      {equaliser::Param::kLmfGain, 0.3f},
      {equaliser::Param::kMfGain, 0.7f},
      {equaliser::Param::kHmfGain, 0.3f},
      {equaliser::Param::kHfGain, 0.7f}},
     1.0},
    {"compressor, FB on", Product::kCompressor, {{compressor::Param::kFeedback, 1.0f}}, 1.6},
    {"compressor, FB off", Product::kCompressor, {{compressor::Param::kFeedback, 0.0f}}, 1.6},
};

/// Each product's effect and core, linked into this program.
void measureCores(Report& report);

/// A plug-in file as built for this program's width.
struct ModuleCase {
    const char* file;
    Product product;

    std::string path() const { return std::string(QM_MODULE_DIR) + '/' + file; }
};

inline constexpr ModuleCase kModules[] = {
    {"Qelvo_Marisel_7281.vst3", Product::kCompressor},    {"Qelvo Marisel 7281 St.dll", Product::kCompressor},
    {"Qelvo_Marisel_7269.vst3", Product::kEqualiser},     {"Qelvo Marisel 7269 St.dll", Product::kEqualiser},
    {"Qelvo Marisel 7269 Mono.dll", Product::kEqualiser},
};

/// What a file costs the stand-in host, without its panel and with it.
void measureModule(const ModuleCase& module, Report& report);
void measurePanel(const ModuleCase& module, Report& report);

}  // namespace bench
