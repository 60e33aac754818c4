#pragma once

#include <cstdint>

namespace FrameKit::inline Vst3 {

/// What a frame asks of the editor that owns it. [ui]
class FrameKitEditorInterface {
public:
    virtual void idleHook() {}
    /// 0 circular, 1 relative circular, 2 linear.
    virtual int32_t knobMode() const { return 0; }
    virtual void startEdit(int32_t /*index*/) {}
    virtual void finishEdit(int32_t /*index*/) {}

protected:
    ~FrameKitEditorInterface() = default;
};

}  // namespace FrameKit::inline Vst3
