#pragma once

#include <windows.h>

#include <objidl.h>

// GDI+ needs the two headers above before it.
#include <gdiplus.h>

#include "framekit/common/Colour.h"
#include "framekit/common/Geometry.h"

namespace FrameKit::inline Vst3 {

inline Gdiplus::Color toGdiplus(CColour colour) { return {colour.alpha, colour.red, colour.green, colour.blue}; }
inline Gdiplus::Rect toGdiplus(const CRect& rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }

}  // namespace FrameKit::inline Vst3
