/*
 * Counts an object's references, answers its interface queries and passes on its change signals.
 * The release that brings the count to 0 deletes the object. Signals go to the installed handler,
 * or straight to the object's own updatesDelivered when there is none.
 */
#include "bindings/vst3/base/FObject.h"

#include "bindings/vst3/base/UpdateHandler.h"

namespace Brontal {
namespace {

/// So far from zero that no pair of references taken and dropped by a destructor reaches it again.
constexpr int32_t kCountWhileDying = -1000;

}  // namespace

Result FObject::queryInterface(const TUID& interfaceId, void** object) {
    *object = nullptr;
    const bool found = offer<FUnknown>(this, interfaceId, object) || offer<IDependent>(this, interfaceId, object) ||
                       offer<FObject>(this, interfaceId, object);
    return found ? kResultOk : kNoInterface;
}

uint32_t FObject::addRef() { return atomicAdd(referenceCount, 1); }

uint32_t FObject::release() {
    const int32_t remaining = atomicAdd(referenceCount, -1);
    if (remaining == 0) {
        // A reference taken and dropped by the destructor moves the count to -999 and back, so it
        // does not meet 0 and delete twice.
        referenceCount = kCountWhileDying;
        delete this;
    }
    return remaining;
}

void FObject::signalChanged(int32_t message) {
    if (!gFObjectUpdateHandler) return updatesDelivered(message);
    gFObjectUpdateHandler->triggerUpdates(*this, message);
}

void FObject::signalChangedDeferred(int32_t message) {
    if (!gFObjectUpdateHandler) return updatesDelivered(message);
    gFObjectUpdateHandler->deferUpdates(*this, message);
}

}  // namespace Brontal
