#pragma once

#include <cstdint>

#include "bindings/vst3/base/EditorView.h"

class JVst3ControllerWrapper;

constexpr int32_t kMonoChannels = 1;
constexpr int32_t kStereoChannels = 2;

/// All that the binding knows of its product besides what the product's factory makes.
struct JVst3ProductConstants {
    const char* name;
    /// Together with the name it makes the class identifiers, by which hosts find the plug-in of a saved song.
    uint32_t kProductUniqueId;
    const char* subcategory;
    int32_t channelCount;  ///< 2 for a product that can switch between stereo and mono, 0 for one that is mono only
    int32_t meterCount;
    bool takesMidi;

    const char* version = "1.0.0.43";
    const char* vendor = "Brontal Audioworks";
    const char* webAddress = "https://brontal.example";
    const char* contactAddress = "mailto:support@brontal.example";
};

/// Defined by each module.
extern const JVst3ProductConstants kVst3ProductConstants;

/// What a processor and a controller are given from outside, so that they build without Windows. It outlives them.
struct JVst3Environment {
    const JVst3ProductConstants& product;
    /// Milliseconds since any moment; it may wrap around.
    uint32_t (*tickCount)();
    /// A view without an editor yet. It must also be a `JVst3View`.
    Brontal::IPtr<Brontal::Vst::EditorView> (*createView)(JVst3ControllerWrapper& controller);
};
