#pragma once

#include <optional>

#include "framekit/common/ContextState.h"
#include "framekit/common/Ref.h"
#include "framekit/common/win32/Handles.h"
#include "framekit/vst3/CBitmap.h"
#include "framekit/vst3/CFontDesc.h"
#include "framekit/vst3/GdiplusTypes.h"

namespace FrameKit::inline Vst3 {

class CFrame;

/// Draws through GDI+. Failures pass in silence: there is nothing better to do about them while painting. [ui]
class CDrawContext : public CBaseObject, public ContextState {
public:
    enum class DrawMode : int32_t { kAliased = 0, kAntiAliased = 3 };
    static constexpr int32_t kSameSize = 0;
    static constexpr int32_t kSameStyle = -1;

    /// Draws on `device`, or else on `window`, or else nowhere. `frame` may be null, and is not kept alive.
    CDrawContext(CFrame* frame, HDC device, HWND window);

    void setFrameColour(CColour colour);
    void setFillColour(CColour colour);
    void setFontColour(CColour colour);
    void setLineStyle(LineStyle style);
    void setLineWidth(int32_t width);
    void setDrawMode(DrawMode mode);
    void setClipRect(const CRect& rect);
    /// Back to the whole frame.
    void resetClipRect();
    /// Shares `newFont` when neither size nor style differs from it. Ignores null.
    void setFont(CFontDesc* newFont, int32_t size = kSameSize, int32_t style = kSameStyle);

    /// The frame lies on the outermost pixels of the filled area.
    void drawRect(const CRect& rect, RectStyle style);

    CFrame* getFrame() const { return frame; }
    CFontDesc* getFont() const { return font.get(); }
    DrawMode getDrawMode() const { return drawMode; }
    Gdiplus::Graphics* getGraphics() { return graphics ? &*graphics : nullptr; }

protected:
    template <typename Surface>
    void drawOn(Surface surface) {
        graphics.emplace(surface);
        setUpGraphics();
    }
    void stopDrawing() { graphics.reset(); }

private:
    void setUpGraphics();
    void applyDrawMode();

    GDIPlusGlobals::Hold gdiPlus;
    CFrame* frame;
    WindowDc ownDevice;
    std::optional<Gdiplus::Graphics> graphics;
    Gdiplus::Pen pen{toGdiplus(frameColour)};
    Gdiplus::SolidBrush fillBrush{toGdiplus(fillColour)};
    Gdiplus::SolidBrush fontBrush{toGdiplus(fontColour)};
    Ref<CFontDesc> font{&CFontDesc::standard(kSystemFont)};
    DrawMode drawMode = DrawMode::kAliased;
};

/// Draws into a bitmap of its own, which starts out transparent. [ui]
class COffscreenContext : public CDrawContext {
public:
    COffscreenContext(CFrame* frame, int32_t width, int32_t height, CColour backgroundColour);
    ~COffscreenContext() override { stopDrawing(); }

    CBitmap& getBitmap() const { return *bitmap; }
    CColour getBackgroundColour() const { return backgroundColour; }

    /// Makes `area` transparent again, so that what is drawn next does not blend with what was there.
    void clear(const CRect& area);
    /// Draws `area` of the bitmap at the same coordinates of `destination`.
    void copyTo(CDrawContext& destination, const CRect& area) { bitmap->draw(destination, area, area.topLeft()); }

private:
    Ref<CBitmap> bitmap;
    CColour backgroundColour;
};

}  // namespace FrameKit::inline Vst3
