#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

void CBaseObject::dropReference() {
    // A dying frame still gets window messages, for which it takes a reference: so the count never reaches 0.
    if (referenceCount > 1) {
        --referenceCount;
    } else {
        delete this;
    }
}

}  // namespace FrameKit::inline Vst3
