#pragma once

#include "framekit/common/win32/DropTarget.h"

namespace FrameKit::inline Vst3 {

class CFrame;

/// Offers drags to a frame's views. It shows the copy effect where the source allows that, whether or not any view
/// wants the data. [ui]
class CDropTarget final : public DropTarget {
public:
    explicit CDropTarget(CFrame* frame) : DropTarget(frame != nullptr), frame(frame) {}

private:
    void beginDrag(IDataObject& data) override;
    bool tellFrame(DragStep step) override;
    void endDrag() override;
    DWORD chooseEffect(DWORD allowed) const override;

    CFrame* frame;
};

}  // namespace FrameKit::inline Vst3
