#pragma once

#include "bindings/vst3/base/FObject.h"

namespace Brontal {

/// Carries the change signals of objects to whoever depends on them, and then calls `FObject::updatesDelivered`. [ui]
class UpdateHandler {
public:
    virtual void triggerUpdates(FObject& changed, int32_t message) = 0;
    virtual void deferUpdates(FObject& changed, int32_t message) = 0;

protected:
    ~UpdateHandler() = default;
};

/// Not owned. Neither product installs one.
inline constinit UpdateHandler* gFObjectUpdateHandler = nullptr;

/// Holds a reference to `dependent` for as long as the module is loaded. False once it is shutting down. [ui]
bool keepDependentUntilUnload(IDependent& dependent);

/// Empties the handler slot and lets the dependents go. It runs by itself when the module is unloaded.
void releaseFObjectUpdateHandler();

}  // namespace Brontal
