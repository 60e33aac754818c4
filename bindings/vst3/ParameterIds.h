#pragma once

#include "bindings/vst3/interface/IParameterChanges.h"

/// The three ranges of parameter identifiers. Hosts store them with their automation, so they can never change.
namespace ParameterIds {

using Brontal::Vst::ParamID;

/// Below this, an identifier is an index of the storage. From here on it is a channel of the meter buffer, whose values
/// travel from the processor through the host to the controller.
constexpr ParamID kFirstMeter = 0x10000000;
/// From here on it is a controller number of `IMidiMapping`.
constexpr ParamID kFirstMidi = 0x20000000;

constexpr bool isStored(ParamID id) { return id < kFirstMeter; }
constexpr bool isMeter(ParamID id) { return id >= kFirstMeter && id < kFirstMidi; }

}  // namespace ParameterIds
