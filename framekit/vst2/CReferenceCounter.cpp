#include "framekit/vst2/CReferenceCounter.h"

namespace FrameKit::inline Vst2 {

void CReferenceCounter::forget() {
    // A dying frame still gets window messages, for which it takes a reference: so the count never reaches 0.
    if (count > 1) {
        --count;
    } else {
        delete this;
    }
}

}  // namespace FrameKit::inline Vst2
