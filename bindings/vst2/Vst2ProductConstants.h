#pragma once

#include <cstdint>
#include <string_view>

/// All in which one VST 2 module differs from another, apart from its factory.
struct Vst2ProductConstants {
    std::string_view name;  ///< Of both effect and product.
    int32_t uniqueId = 0;   ///< Hosts find the plug-in of a saved project by it.
    int32_t parameterCount = 0;
    int32_t programCount = 0;
    int32_t meterCount = 0;
    bool productUsesStereo = true;
    bool takesMidi = false;
    bool programsAreChunks = false;  ///< Chunks are served either way; this tells hosts to prefer them.
    std::string_view vendor = "Brontal Audioworks";
    int32_t vendorVersion = 0x0100002B;  ///< 1.0.0.43

    constexpr int32_t channelCount() const { return productUsesStereo ? 2 : 1; }
};

/// Defined by each VST 2 module.
extern const Vst2ProductConstants kVst2ProductConstants;
