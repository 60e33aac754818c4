/*
 * Defines the compressor's VST 2 module: the constants describe the product, and the factory takes
 * its parameter and channel counts from them, so that the two agree.
 */
#include "bindings/vst2/JVstParameterStorage.h"
#include "bindings/vst2/Vst2ProductConstants.h"
#include "framework/core/MakeOrNull.h"
#include "products/compressor/JHxpPluginFactory.h"

// The bypass is left out of the parameters here, unlike in the VST 3 module.
constexpr Vst2ProductConstants kVst2ProductConstants{
    .name = "Qelvo Marisel 7281 St",
    .uniqueId = 0x51354B4F,
    .parameterCount = compressor::kParameterCountWithoutBypass,
    .programCount = compressor::kProgramCount,
    .meterCount = compressor::kMeterCount,
    .productUsesStereo = true,
};

std::unique_ptr<JHxpFactory> createHxpPluginFactory() {
    return makeOrNull<compressor::JHxpPluginFactory<JVstParameterStorage>>(ProductBuild{
        .parameterCount = kVst2ProductConstants.parameterCount,
        .replacingChannels = kVst2ProductConstants.channelCount(),
    });
}
