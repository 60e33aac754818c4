/*
 * Defines the equaliser's VST 2 module: a set of constants that describe the product, and the
 * function that makes its factory.
 */
#include "bindings/vst2/JVstParameterStorage.h"
#include "bindings/vst2/Vst2ProductConstants.h"
#include "framework/core/MakeOrNull.h"
#include "products/equaliser/JHxpPluginFactory.h"

constexpr Vst2ProductConstants kVst2ProductConstants{
    .name = "Qelvo Marisel 7269 St",
    .uniqueId = 0x38745853,
    .parameterCount = equaliser::kParameterCount,
    .programCount = equaliser::kProgramCount,
    .meterCount = equaliser::kMeterCount,
    .productUsesStereo = true,
};

std::unique_ptr<JHxpFactory> createHxpPluginFactory() {
    // Both counts come from the constants above, so a change there reaches the cores as well.
    return makeOrNull<equaliser::JHxpPluginFactory<JVstParameterStorage>>(ProductBuild{
        .parameterCount = kVst2ProductConstants.parameterCount,
        .replacingChannels = kVst2ProductConstants.channelCount(),
    });
}
