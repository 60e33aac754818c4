#pragma once

#include <cstdint>

#include "framekit/common/Colour.h"
#include "framekit/common/Geometry.h"

namespace FrameKit {

enum class LineStyle : int32_t { kSolid = 0, kDashed = 1 };
enum class RectStyle : int32_t { kFramed = 0, kFilled = 1, kFilledAndFramed = 2 };

/// What the draw contexts of both builds remember. The setters are theirs, because they also tell the device. [ui]
class ContextState {
public:
    /// Added to every coordinate drawn. A container adds its origin while its children draw.
    CPoint getOffset() const { return offset; }
    void setOffset(CPoint newOffset) { offset = newOffset; }
    /// Where the window's top-left was on the screen when the context was made.
    CPoint getWindowOrigin() const { return windowOrigin; }

    /// In drawing coordinates, like the rectangle that set it.
    CRect getClipRect() const { return clip.movedBy(-offset); }
    CColour getFrameColour() const { return frameColour; }
    CColour getFillColour() const { return fillColour; }
    CColour getFontColour() const { return fontColour; }
    int32_t getLineWidth() const { return lineWidth; }
    LineStyle getLineStyle() const { return lineStyle; }

protected:
    static constexpr CRect kClipWithoutFrame{0, 0, 1000, 1000};

    ~ContextState() = default;

    /// Answers whether the device must be told.
    template <typename T>
    static bool change(T& setting, const T& value) {
        if (setting == value) return false;
        setting = value;
        return true;
    }

    CPoint offset;
    CPoint windowOrigin;
    CRect clip = kClipWithoutFrame;  ///< in the device's coordinates
    CColour frameColour = kFrameKitColourConstants.white;
    CColour fillColour = kFrameKitColourConstants.black;
    CColour fontColour = kFrameKitColourConstants.white;
    int32_t lineWidth = 1;
    LineStyle lineStyle = LineStyle::kSolid;
};

/// Changes the origin or the clip of a draw context, which may be null, until the end of the scope.
template <typename Context>
class DrawScope {
public:
    /// Makes `origin` the point (0, 0).
    DrawScope(Context* context, CPoint origin) : DrawScope(context) {
        if (context) context->setOffset(offset + origin);
    }
    /// Narrows the clip to `area`.
    DrawScope(Context* context, const CRect& area) : DrawScope(context) {
        if (context) context->setClipRect(clip.clippedTo(area));
    }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

    ~DrawScope() {
        if (!context) return;
        context->setOffset(offset);
        context->setClipRect(clip);
    }

private:
    explicit DrawScope(Context* context)
        : context(context),
          offset(context ? context->getOffset() : CPoint{}),
          clip(context ? context->getClipRect() : CRect{}) {}

    Context* context;
    CPoint offset;
    CRect clip;
};

}  // namespace FrameKit
