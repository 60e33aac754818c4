#include "framekit/vst3/CDrawContext.h"

#include "framekit/common/win32/Screen.h"
#include "framekit/vst3/CFrame.h"

namespace FrameKit::inline Vst3 {

CDrawContext::CDrawContext(CFrame* frame, HDC device, HWND window)
    : frame(frame), ownDevice(openWindowDc(device ? nullptr : window)) {
    if (frame) clip = frame->getBounds();
    if (window) windowOrigin = screenRectOf(window).topLeft();
    if (device || ownDevice) drawOn(device ? device : ownDevice.get());
}

void CDrawContext::setUpGraphics() {
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeLowQuality);
    graphics->SetPageUnit(Gdiplus::UnitPixel);
    graphics->SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
    applyDrawMode();
}

void CDrawContext::applyDrawMode() {
    const bool smooth = drawMode == DrawMode::kAntiAliased;
    graphics->SetSmoothingMode(smooth ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone);
}

void CDrawContext::setFrameColour(CColour colour) {
    if (change(frameColour, colour)) pen.SetColor(toGdiplus(colour));
}

void CDrawContext::setFillColour(CColour colour) {
    if (change(fillColour, colour)) fillBrush.SetColor(toGdiplus(colour));
}

void CDrawContext::setFontColour(CColour colour) {
    if (change(fontColour, colour)) fontBrush.SetColor(toGdiplus(colour));
}

void CDrawContext::setLineStyle(LineStyle style) {
    if (!change(lineStyle, style)) return;
    pen.SetDashStyle(style == LineStyle::kDashed ? Gdiplus::DashStyleDot : Gdiplus::DashStyleSolid);
}

void CDrawContext::setLineWidth(int32_t width) {
    if (change(lineWidth, width)) pen.SetWidth(static_cast<float>(width));
}

void CDrawContext::setDrawMode(DrawMode mode) {
    if (change(drawMode, mode) && graphics) applyDrawMode();
}

void CDrawContext::setClipRect(const CRect& rect) {
    if (change(clip, rect.movedBy(offset)) && graphics) graphics->SetClip(toGdiplus(clip));
}

void CDrawContext::resetClipRect() { setClipRect((frame ? frame->getBounds() : kClipWithoutFrame).movedBy(-offset)); }

void CDrawContext::setFont(CFontDesc* newFont, int32_t size, int32_t style) {
    if (!newFont) return;
    if (size <= kSameSize) size = newFont->getSize();
    if (style == kSameStyle) style = newFont->getStyle();
    const bool same = size == newFont->getSize() && style == newFont->getStyle();
    font = same ? Ref(newFont) : makeRef<CFontDesc>(newFont->getName(), size, style);
}

void CDrawContext::drawRect(const CRect& rect, RectStyle style) {
    if (!graphics) return;
    const Gdiplus::Rect area = toGdiplus(rect.movedBy(offset).normalised());
    if (style != RectStyle::kFramed) graphics->FillRectangle(&fillBrush, area);
    if (style != RectStyle::kFilled) graphics->DrawRectangle(&pen, area.X, area.Y, area.Width - 1, area.Height - 1);
}

COffscreenContext::COffscreenContext(CFrame* frame, int32_t width, int32_t height, CColour backgroundColour)
    : CDrawContext(frame, nullptr, nullptr),
      bitmap(makeRef<CBitmap>(width, height)),
      backgroundColour(backgroundColour) {
    clip = CRect{0, 0, width, height}.normalised();
    if (Gdiplus::Image* image = bitmap->getGdiplusBitmap()) drawOn(image);
}

void COffscreenContext::clear(const CRect& area) {
    const DrawScope<CDrawContext> within(this, area);
    if (getGraphics()) getGraphics()->Clear(toGdiplus(kFrameKitColourConstants.transparent));
}

}  // namespace FrameKit::inline Vst3
