/*
 * Breaks an ellipse into the rectangles that GDI+ scans it into, so that drawing straight to the
 * pixels and drawing through GDI+ can be held to the same area. The guard joins those parts into
 * one region for the length of a call.
 */
#include "framework/graphics/win32/JGdiPlusClip.h"

JGdiPlusClip JGdiPlusClip::ellipse(const JRect& rect) {
    // GDI+ puts a pixel's centre on its whole coordinates; the extra row and column keep the top and the left edge in.
    JGdiPlusClip clip({rect.left - 1, rect.top - 1, rect.right, rect.bottom});
    Gdiplus::GraphicsPath path;
    path.AddEllipse(toGdiPlus(clip.bounds));
    const Gdiplus::Region region(&path);
    const Gdiplus::Matrix identity;

    std::vector<Gdiplus::Rect> scans(region.GetRegionScansCount(&identity));
    INT count = 0;
    if (!scans.empty()) region.GetRegionScans(&identity, scans.data(), &count);
    clip.ellipseStrips.emplace();
    for (const Gdiplus::Rect& scan : scans) {
        clip.ellipseStrips->push_back(
            JRect::fromSize({scan.X, scan.Y}, scan.Width, scan.Height).clippedTo(clip.bounds));
    }
    return clip;
}

JGdiPlusClipGuard::JGdiPlusClipGuard(Gdiplus::Graphics& guarded, const JGdiPlusClip& clip) : graphics(guarded) {
    Gdiplus::Region region;
    // A new region is infinite, and a union with it would limit nothing. If all the parts are
    // empty, it stays empty and nothing is drawn.
    region.MakeEmpty();
    for (const JRect& part : clip.getParts()) {
        if (!part.isEmpty()) region.Union(toGdiPlus(part));
    }
    graphics.SetClip(&region);
}

JGdiPlusClipGuard::~JGdiPlusClipGuard() {
    graphics.ResetClip();
    graphics.Flush(Gdiplus::FlushIntentionSync);
}
