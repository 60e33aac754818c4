/*
 * Keeps dependents referenced until the module is unloaded, then lets them go.
 */
#include "bindings/vst3/base/UpdateHandler.h"

#include <vector>

namespace Brontal {
namespace {

struct Dependents {
    ~Dependents() { releaseFObjectUpdateHandler(); }

    std::vector<IPtr<IDependent>> held;
    bool shuttingDown = false;
};

constinit Dependents gDependents;

}  // namespace

bool keepDependentUntilUnload(IDependent& dependent) {
    if (gDependents.shuttingDown) return false;
    gDependents.held.emplace_back(&dependent);
    return true;
}

void releaseFObjectUpdateHandler() {
    // Set before the list is cleared, so that a dependent destroyed there cannot add another to a
    // list being emptied.
    gDependents.shuttingDown = true;
    gFObjectUpdateHandler = nullptr;
    gDependents.held.clear();
}

}  // namespace Brontal
