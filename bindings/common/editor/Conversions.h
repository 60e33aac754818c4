#pragma once

#include "framekit/common/Geometry.h"
#include "framework/editor/JGuiEditor.h"
#include "framework/gui/controls/JDial.h"

// Between the terms of FrameKit or the host, and the framework's.

inline JPoint toJPoint(FrameKit::CPoint point) { return {point.x, point.y}; }

/// The editor's size, at the origin.
inline FrameKit::CRect boundsOf(const JGuiEditor& editor) {
    FrameKit::CRect bounds;
    editor.getSize(bounds.right, bounds.bottom);
    return bounds;
}

/// Both formats number the modes as the framework does. A number that names none means circular.
inline JKnobMode knobModeOf(int32_t hostMode) {
    const JKnobMode mode{hostMode};
    return mode == JKnobMode::kRelativeCircular || mode == JKnobMode::kLinear ? mode : JKnobMode::kCircular;
}
