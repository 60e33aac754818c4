/*
 * Carries the steps of a drag to the frame's views, while one container shared by the whole module
 * holds the data from beginDrag to endDrag.
 */
#include "framekit/vst3/CDropTarget.h"

#include "framekit/vst3/CFrame.h"
#include "framekit/vst3/WinDragContainer.h"

namespace FrameKit::inline Vst3 {

namespace {

/// There is one pointer, so there is one drag at a time.
constinit Ref<WinDragContainer> gCurrentDragContainer;

}  // namespace

void CDropTarget::beginDrag(IDataObject& data) { gCurrentDragContainer = makeRef<WinDragContainer>(&data); }

bool CDropTarget::tellFrame(DragStep step) {
    const Ref keepAlive(frame);
    CPoint point;
    frame->getCurrentMouseLocation(point);
    // This second reference keeps the container alive if the drag ends during the delivery.
    const Ref drag = gCurrentDragContainer;
    return drag && frame->deliverDrag(step, *drag, point);
}

void CDropTarget::endDrag() { gCurrentDragContainer.reset(); }

DWORD CDropTarget::chooseEffect(DWORD allowed) const {
    // The order is the preference: with move and link allowed, move is chosen.
    for (const DWORD effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK}) {
        if (allowed & effect) return effect;
    }
    return allowed;
}

}  // namespace FrameKit::inline Vst3
