#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

void CBaseObject::dropReference() {
    if (--referenceCount == 0) delete this;
}

}  // namespace FrameKit::inline Vst3
