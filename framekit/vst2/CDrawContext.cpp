/*
 * Keeps the drawing settings next to the GDI objects that carry them out, and replaces a pen,
 * brush or font only when its setting changes. `drawOn` saves the state of the device context and
 * selects the first objects, the setters swap them one at a time, and `stopDrawing` puts the saved
 * state back before the members delete what they own. Rectangles to draw are moved by `offset`
 * into the coordinates of the device.
 */
#include "framekit/vst2/CDrawContext.h"

#include <iterator>
#include <utility>

#include "framekit/common/win32/Screen.h"
#include "framekit/vst2/CFrame.h"

namespace FrameKit::inline Vst2 {

// With neither `device` nor `window`, `drawOn` is not called here, so a derived class can call it
// once it has a device of its own.
CDrawContext::CDrawContext(CFrame* frame, HDC device, HWND window)
    : frame(frame), ownDevice(openWindowDc(device ? nullptr : window)) {
    if (frame) clip = frame->getBounds();
    if (window) windowOrigin = screenRectOf(window).topLeft();
    if (device || ownDevice) drawOn(device ? device : ownDevice.get());
}

void CDrawContext::drawOn(HDC newDevice) {
    device = newDevice;
    // Saved before anything is selected, so that restoring takes the pen, brush and font out of
    // the device context and they can be deleted.
    savedState = SaveDC(device);
    SetBkMode(device, TRANSPARENT);
    SetROP2(device, R2_COPYPEN);
    SetTextColor(device, toCOLORREF(fontColour));
    applyPen();
    applyBrush(fillColour);
    applyFont();
}

void CDrawContext::stopDrawing() {
    // An offscreen context comes here from both its destructors; the exchange makes the second
    // call do nothing.
    if (device) RestoreDC(std::exchange(device, nullptr), savedState);
}

/// The old object goes only after the new one has taken its place in the device context.
template <typename Handle>
bool CDrawContext::select(GdiObject<Handle>& owner, Handle object) {
    // When the system gives no object, the old one stays selected and owned.
    if (!object) return false;
    SelectObject(device, object);
    owner.reset(object);
    return true;
}

void CDrawContext::applyPen() {
    select(pen, CreatePen(lineStyle == LineStyle::kDashed ? PS_DOT : PS_SOLID, lineWidth, toCOLORREF(frameColour)));
}

bool CDrawContext::applyBrush(CColour colour) {
    if (!select(brush, CreateSolidBrush(toCOLORREF(colour)))) return false;
    SetBkColor(device, toCOLORREF(colour));
    return true;
}

void CDrawContext::applyFont() {
    const auto& [id, size, style] = fontChoice;
    // A negative height asks for the height of the characters without the leading: size 12 becomes
    // -12.
    LOGFONTA description{
        .lfHeight = -size,
        .lfWeight = id == kSystemFont || (style & kBoldFace) ? FW_BOLD : FW_NORMAL,
        .lfItalic = (style & kItalicFace) != 0,
        .lfUnderline = (style & kUnderlineFace) != 0,
        .lfCharSet = ANSI_CHARSET,
        .lfOutPrecision = OUT_STRING_PRECIS,
        .lfClipPrecision = CLIP_STROKE_PRECIS,
        .lfQuality = DEFAULT_QUALITY,
        .lfPitchAndFamily = static_cast<BYTE>(id == kSymbolFont ? FF_DECORATIVE : VARIABLE_PITCH | FF_SWISS),
    };
    kStandardFonts[id].face.copy(description.lfFaceName, LF_FACESIZE - 1);
    select(font, CreateFontIndirectA(&description));
}

void CDrawContext::setFrameColor(CColour colour) {
    if (change(frameColour, colour)) applyPen();
}

void CDrawContext::setFillColor(CColour colour) {
    // Recorded only once the brush exists, so asking for the same colour after a failure tries
    // again.
    if (colour != fillColour && applyBrush(colour)) fillColour = colour;
}

void CDrawContext::setFontColor(CColour colour) {
    fontColour = colour;
    SetTextColor(device, toCOLORREF(colour));
}

void CDrawContext::setLineStyle(LineStyle style) {
    if (change(lineStyle, style)) applyPen();
}

void CDrawContext::setLineWidth(int32_t width) {
    if (change(lineWidth, width)) applyPen();
}

void CDrawContext::setDrawMode(DrawMode mode) {
    if (!change(drawMode, mode)) return;
    switch (mode) {
        case DrawMode::kOr: SetROP2(device, R2_MERGEPEN); break;
        // An inverted XOR: drawing the same line twice brings the old pixels back.
        case DrawMode::kXor: SetROP2(device, R2_NOTXORPEN); break;
        default: SetROP2(device, R2_COPYPEN); break;
    }
}

void CDrawContext::setFont(int32_t id, int32_t size, int32_t style) {
    if (id < 0 || id >= std::ssize(kStandardFonts)) id = kSystemFont;
    // The default size is resolved before the comparison, so naming the standard size outright
    // makes no new font.
    if (change(fontChoice, {id, size == kDefaultSize ? kStandardFonts[id].size : size, style})) applyFont();
}

void CDrawContext::setClipRect(const CRect& rect) {
    if (!change(clip, rect.movedBy(offset))) return;
    const GdiObject<HRGN> region(CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom));
    SelectClipRgn(device, region.get());
}

// Takes `offset` off because `setClipRect` adds it: with a horizontal offset of 10, a left edge of
// 0 goes in as -10 and ends as 0.
void CDrawContext::resetClipRect() { setClipRect((frame ? frame->getBounds() : kClipWithoutFrame).movedBy(-offset)); }

void CDrawContext::drawRect(const CRect& rect, RectStyle style) {
    const RECT area = toRECT(rect.movedBy(offset));
    if (style != RectStyle::kFramed) FillRect(device, &area, brush.get());
    if (style == RectStyle::kFilled) return;
    // A fill leaves out the right and bottom edges, but a line lies on its own coordinates: a
    // rectangle from 0 to 10 fills pixels 0 to 9, so the outline must run at 9.
    const LONG right = area.right - 1;
    const LONG bottom = area.bottom - 1;
    const POINT outline[] = {
        {area.left, area.top}, {right, area.top}, {right, bottom}, {area.left, bottom}, {area.left, area.top}};
    Polyline(device, outline, std::size(outline));
}

void CDrawContext::fillRect(const CRect& rect) {
    drawRect({rect.left + 1, rect.top + 1, rect.right, rect.bottom}, RectStyle::kFilled);
}

void CDrawContext::copyFrom(CDrawContext& destination, const CRect& rect, CPoint source) const {
    const CRect to = rect.movedBy(destination.offset);
    BitBlt(destination.device, to.left, to.top, to.width(), to.height(), device, source.x, source.y, SRCCOPY);
}

int32_t CDrawContext::getMouseButtons() { return readButtons(kButtonBits, FrameWindow::areButtonsSwapped()); }

void CDrawContext::getMouseLocation(CPoint& point) const { point = pointerOnScreen() - windowOrigin; }

COffscreenContext::COffscreenContext(CFrame* frame, int32_t width, int32_t height, CColour backgroundColour)
    : CDrawContext(frame, nullptr, nullptr), width(width), height(height), backgroundColour(backgroundColour) {
    clip = CRect{0, 0, width, height}.normalised();
    // The bitmap is modelled on a window's device context, because a new memory context holds a
    // single monochrome pixel and would yield a monochrome bitmap.
    const WindowDc model = openWindowDc(frame && frame->nativeWindow() ? frame->nativeWindow() : GetDesktopWindow());
    memoryDevice.reset(CreateCompatibleDC(model.get()));
    bitmap.reset(CreateCompatibleBitmap(model.get(), clip.width(), clip.height()));
    SelectObject(memoryDevice.get(), bitmap.get());
    drawOn(memoryDevice.get());

    setFillColor(backgroundColour);
    setFrameColor(backgroundColour);
    drawRect(clip, RectStyle::kFilled);
}

}  // namespace FrameKit::inline Vst2
