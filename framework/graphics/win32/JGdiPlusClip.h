#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/graphics/Geometry.h"
#include "framework/graphics/win32/GdiPlus.h"

/// The part of a surface that may be drawn on. A rectangle, which is set for every pane drawn, costs no call to GDI+.
class JGdiPlusClip {
public:
    explicit JGdiPlusClip(const JRect& rect) : bounds(rect) {}
    /// The ellipse that fills `rect`.
    static JGdiPlusClip ellipse(const JRect& rect);

    const JRect& getBounds() const { return bounds; }
    /// The same area as rectangles that do not overlap.
    std::span<const JRect> getParts() const { return ellipseStrips ? *ellipseStrips : std::span(&bounds, 1); }

private:
    JRect bounds;
    std::optional<std::vector<JRect>> ellipseStrips;
};

/// Holds GDI+ to a clip for one drawing call, and at its end has it finish, so that the pixels can be used directly.
class JGdiPlusClipGuard {
public:
    JGdiPlusClipGuard(Gdiplus::Graphics& guarded, const JGdiPlusClip& clip);
    JGdiPlusClipGuard(const JGdiPlusClipGuard&) = delete;
    JGdiPlusClipGuard& operator=(const JGdiPlusClipGuard&) = delete;
    ~JGdiPlusClipGuard();

private:
    Gdiplus::Graphics& graphics;
};

inline Gdiplus::Rect toGdiPlus(const JRect& rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }
