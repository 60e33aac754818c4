#include "framekit/vst2/CReferenceCounter.h"

namespace FrameKit::inline Vst2 {

void CReferenceCounter::forget() {
    if (--count == 0) delete this;
}

}  // namespace FrameKit::inline Vst2
