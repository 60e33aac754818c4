/*
 * Defines the compressor's VST 3 module: its constants and its factory.
 */
#include "bindings/vst3/JVst3Environment.h"
#include "products/compressor/JHxpPluginFactory.h"

constexpr JVst3ProductConstants kVst3ProductConstants{
    .name = "Qelvo Marisel 7281",
    .kProductUniqueId = 0x71746A69,
    .subcategory = "Fx|Dynamics",
    .channelCount = 2,
    .meterCount = compressor::kMeterCount,
    .takesMidi = false,
};

std::unique_ptr<JHxpFactory> createHxpPluginFactory() {
    // The 1 concerns processReplacing() alone; processBlock() takes its channel count from each
    // block.
    return makeOrNull<compressor::JHxpPluginFactory<JParameterStorageBase>>(
        ProductBuild{.parameterCount = compressor::kParameterCount, .replacingChannels = 1});
}
