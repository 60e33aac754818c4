#pragma once

#include "bindings/vst3/JVst3Environment.h"

/// The module's one factory, with its processor and its controller class, and a reference for the caller. It is made
/// anew when the last one has been released. Null when memory runs out. [ui]
Brontal::IPluginFactory* acquirePluginFactory(const JVst3Environment& environment);
