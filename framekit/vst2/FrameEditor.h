#pragma once

#include <cstdint>

namespace FrameKit::inline Vst2 {

/// What a frame asks of the editor that owns it. Any of these but `knobMode` may reach the host. [ui]
class FrameEditor {
public:
    virtual void throttledIdle() = 0;
    virtual void startEdit(int32_t index) = 0;
    virtual void finishEdit(int32_t index) = 0;
    /// 0 circular, 1 relative circular, 2 linear.
    virtual int32_t knobMode() const = 0;
    /// Answers whether the host has resized its own windows for an editor of this size.
    virtual bool askHostToResize(int32_t width, int32_t height) = 0;

protected:
    ~FrameEditor() = default;
};

}  // namespace FrameKit::inline Vst2
