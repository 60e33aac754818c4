#pragma once

#include "framekit/common/Ref.h"
#include "framekit/common/win32/DropTarget.h"
#include "framekit/vst2/CDragContainer.h"

namespace FrameKit::inline Vst2 {
class CFrame;
}

/// Offers drags to a frame's views. It shows the move effect, whether or not any view wants the data. [ui]
class CDropTarget final : public FrameKit::DropTarget {
public:
    explicit CDropTarget(FrameKit::Vst2::CFrame* frame) : DropTarget(frame != nullptr), frame(frame) {}

private:
    void beginDrag(IDataObject& data) override { drag = FrameKit::makeRef<FrameKit::Vst2::CDragContainer>(&data); }
    bool tellFrame(FrameKit::DragStep step) override;
    void endDrag() override { drag.reset(); }
    DWORD chooseEffect(DWORD) const override { return DROPEFFECT_MOVE; }

    FrameKit::Vst2::CFrame* frame;
    FrameKit::Ref<FrameKit::Vst2::CDragContainer> drag;
};
