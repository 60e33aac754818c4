/*
 * Defines the equaliser's VST 3 module: its constants and its factory.
 */
#include "bindings/vst3/JVst3Environment.h"
#include "products/equaliser/JHxpPluginFactory.h"

constexpr JVst3ProductConstants kVst3ProductConstants{
    .name = "Qelvo Marisel 7269",
    .kProductUniqueId = 0x43725352,
    .subcategory = "Fx|EQ",
    .channelCount = 2,
    .meterCount = equaliser::kMeterCount,
    .takesMidi = false,
};

std::unique_ptr<JHxpFactory> createHxpPluginFactory() {
    // Two channels still work through processBlock(), which counts them per block; the 1 is for
    // processReplacing().
    return makeOrNull<equaliser::JHxpPluginFactory<JParameterStorageBase>>(
        ProductBuild{.parameterCount = equaliser::kParameterCount, .replacingChannels = 1});
}
