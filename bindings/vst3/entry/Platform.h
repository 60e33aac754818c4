#pragma once

#include "bindings/vst3/JVst3Environment.h"

namespace Vst3Platform {

/// Tells the window layer which module it lives in.
void prepareWindows();

/// These two are the functions of a `JVst3Environment`.
uint32_t tickCount();
Brontal::IPtr<Brontal::Vst::EditorView> createView(JVst3ControllerWrapper& controller);

}  // namespace Vst3Platform
