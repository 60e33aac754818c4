#include "framekit/vst2/CDropTarget.h"

#include "framekit/vst2/CDrawContext.h"
#include "framekit/vst2/CFrame.h"

bool CDropTarget::tellFrame(FrameKit::DragStep step) {
    // A view may close the frame, which ends the drag.
    const FrameKit::Ref keepFrame(frame);
    const FrameKit::Ref keepDrag = drag;
    const FrameKit::Ref context = frame->createDrawContext();
    FrameKit::CPoint point;
    context->getMouseLocation(point);
    return frame->deliverDrag(step, context.get(), *keepDrag, point);
}
