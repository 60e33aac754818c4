#pragma once

#include "framekit/common/ContextState.h"
#include "framekit/common/Fonts.h"
#include "framekit/common/win32/Handles.h"
#include "framekit/vst2/CReferenceCounter.h"

namespace FrameKit::inline Vst2 {

class CFrame;

/// Draws through GDI, and tells where the mouse is. It leaves its device context as it found it. [ui]
class CDrawContext : public CReferenceCounter, public ContextState {
public:
    enum class DrawMode : int32_t { kCopy = 0, kOr = 1, kXor = 2 };
    static constexpr int32_t kDefaultSize = 0;

    /// Draws on `device`, or else on `window`, or else nowhere. `frame` may be null, and is not kept alive.
    CDrawContext(CFrame* frame, HDC device, HWND window);
    ~CDrawContext() override { stopDrawing(); }

    void setFrameColor(CColour colour);
    /// Changes nothing when the system has no brush to give.
    void setFillColor(CColour colour);
    void setFontColor(CColour colour);
    void setLineStyle(LineStyle style);
    void setLineWidth(int32_t width);
    void setDrawMode(DrawMode mode);
    /// An unknown `id` means the system font, which is always bold.
    void setFont(int32_t id, int32_t size = kDefaultSize, int32_t style = 0);
    void setClipRect(const CRect& rect);
    /// Back to the whole frame.
    void resetClipRect();

    /// The frame lies on the outermost pixels of the filled area.
    void drawRect(const CRect& rect, RectStyle style);
    /// Leaves out the left column and the top row.
    void fillRect(const CRect& rect);
    /// Copies from this context, starting at `source`, into `rect` of `destination`.
    void copyFrom(CDrawContext& destination, const CRect& rect, CPoint source) const;

    static int32_t getMouseButtons();
    /// Relative to the window.
    void getMouseLocation(CPoint& point) const;

    CFrame* getFrame() const { return frame; }
    HDC getDevice() const { return device; }

protected:
    void drawOn(HDC newDevice);
    void stopDrawing();

private:
    struct Font {
        int32_t id = kSystemFont;
        int32_t size = kStandardFonts[kSystemFont].size;
        int32_t style = 0;
        friend bool operator==(const Font&, const Font&) = default;
    };

    template <typename Handle>
    bool select(GdiObject<Handle>& owner, Handle object);
    void applyPen();
    void applyFont();
    bool applyBrush(CColour colour);

    CFrame* frame;
    WindowDc ownDevice;
    HDC device = nullptr;
    int savedState = 0;
    GdiObject<HPEN> pen;
    GdiObject<HBRUSH> brush;
    GdiObject<HFONT> font;
    Font fontChoice;
    DrawMode drawMode = DrawMode::kCopy;
};

/// Draws into a bitmap of its own, which starts out in the background colour. [ui]
class COffscreenContext : public CDrawContext {
public:
    COffscreenContext(CFrame* frame, int32_t width, int32_t height, CColour backgroundColour);
    ~COffscreenContext() override { stopDrawing(); }

    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    CColour getBackgroundColour() const { return backgroundColour; }

private:
    struct DeviceDeleter {
        void operator()(HDC memory) const { DeleteDC(memory); }
    };

    int32_t width;
    int32_t height;
    CColour backgroundColour;
    // In this order, because a bitmap cannot be deleted while a device context holds it.
    GdiObject<HBITMAP> bitmap;
    std::unique_ptr<HDC__, DeviceDeleter> memoryDevice;
};

}  // namespace FrameKit::inline Vst2
