#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/graphics/Geometry.h"
#include "framework/graphics/JCanvasImp.h"
#include "framework/graphics/JColourKey.h"

class JBitmap;

/// The surface that panes draw on, in local coordinates. [ui]
///
/// Colour, line, font and clip stay as they were last set, also across a `JCanvasStateSt`: set what you rely on.
/// Nothing reports failure; what cannot be drawn is left out.
class JCanvas : public JCoordinateSystem, public JColourKey {
public:
    JCanvas() = default;
    JCanvas(const JCanvas&) = delete;
    JCanvas& operator=(const JCanvas&) = delete;
    virtual ~JCanvas() = default;

    virtual bool isOffscreen() const = 0;
    virtual JCanvasImp& getImp() const = 0;
    std::unique_ptr<JCanvasImp> createCompatibleImp(const JRect& size) const {
        return getImp().createOffscreenImp(size);
    }

    /// Set by whatever draws, moves the pen or chooses a font, so that a composing caller can skip an unused canvas.
    void setDirty(bool state) { dirty = state; }
    bool isDirty() const { return dirty; }

    void saveState() { getImp().saveState(); }
    void restoreState() { getImp().restoreState(); }

    /// A clip replaces the one before it. Text is clipped to its own rectangle instead.
    void setClipRect(const JRect& rect) { getImp().setClipRect(rectToDevice(rect)); }
    void setClipEllipse(const JRect& rect) { getImp().setClipEllipse(rectToDevice(rect)); }
    void clearClip() { getImp().clearClip(); }
    /// Makes the pixels transparent. The one operation that takes device coordinates.
    void eraseRect(const JRect& deviceRect) { getImp().eraseRect(deviceRect); }

    /// For lines, fills and text alike.
    void setColour(JColour colour, uint8_t alpha = kOpaque) { getImp().setColour(colour, alpha); }
    void setLineWidth(int32_t width) { getImp().setLineWidth(width); }
    void setLineStyle(JLineStyle style) { getImp().setLineStyle(style); }

    void moveTo(int32_t x, int32_t y) { moveTo({x, y}); }
    void moveTo(JPoint point) { drawing().moveTo(pointToDevice(point)); }
    /// Both ends are drawn.
    void lineTo(int32_t x, int32_t y) { lineTo({x, y}); }
    void lineTo(JPoint point) { drawing().lineTo(pointToDevice(point)); }
    /// The frame lies inside `rect`.
    void frameRect(const JRect& rect) { drawing().frameRect(rectToDevice(rect)); }
    void fillRect(const JRect& rect) { drawing().fillRect(rectToDevice(rect)); }
    /// Polygons close themselves and are filled by the even-odd rule.
    void framePolygon(std::span<const JPoint> points);
    void fillPolygon(std::span<const JPoint> points);

    /// Sizes and widths are in pixels; `sizeClass` indexes `kStandardFontSizes`.
    void setFont(std::string_view name, int32_t size, JFontStyle style) { drawing().setFont(name, size, style); }
    void setStandardFont(int32_t sizeClass, JFontStyle style) { drawing().setStandardFont(sizeClass, style); }
    int32_t getFontSize() const { return getImp().getFontSize(); }
    int32_t getTextWidth(std::string_view text) const { return getImp().getTextWidth(text); }
    /// Centred along an axis for which `alignment` has no bit.
    void drawText(std::string_view text, const JRect& rect, JTextAlignment alignment) {
        drawing().drawText(text, rectToDevice(rect), alignment);
    }

    // Images are laid over what is there by their own alpha; "opaque" only means that nothing is taken from it.
    // `from` is in the source's local coordinates. An empty rectangle draws nothing, nor does an onscreen source.

    /// Keyed when the source has a transparent colour, else opaque.
    void drawCanvas(const JCanvas& source, const JRect& to, JPoint from);
    void drawCanvasOpaque(const JCanvas& source, const JRect& to, JPoint from);
    void drawCanvasKeyed(const JCanvas& source, const JRect& to, JPoint from, JColour key);
    void drawCanvasAlpha(const JCanvas& source, const JRect& to, JPoint from, uint8_t alpha);
    void drawCanvasScaled(const JCanvas& source, const JRect& to, const JRect& from);

    void drawBitmap(const JBitmap& source, const JRect& to, JPoint from);
    void drawBitmapOpaque(const JBitmap& source, const JRect& to, JPoint from);
    void drawBitmapKeyed(const JBitmap& source, const JRect& to, JPoint from, JColour key);
    void drawBitmapAlpha(const JBitmap& source, const JRect& to, JPoint from, uint8_t alpha);
    void drawBitmapScaled(const JBitmap& source, const JRect& to, const JRect& from);

private:
    /// The back end, for an operation that counts as drawing.
    JCanvasImp& drawing() {
        dirty = true;
        return getImp();
    }

    bool dirty = false;
};

/// A transparent canvas in memory that stands in for `rect` of `parent`, in the same local coordinates.
class JOffscreenCanvas final : public JCanvas {
public:
    JOffscreenCanvas(const JCanvas& parent, const JRect& rect) : imp(parent.createCompatibleImp(rect.movedTo({}))) {
        setOrigin(-rect.topLeft());
    }

    bool isOffscreen() const override { return true; }
    JCanvasImp& getImp() const override { return *imp; }

private:
    std::unique_ptr<JCanvasImp> imp;
};

/// The canvas of a window, for the length of one paint.
class JOnscreenCanvas final : public JCanvas {
public:
    explicit JOnscreenCanvas(JCanvasImp& backEnd) : imp(backEnd) {}

    bool isOffscreen() const override { return false; }
    JCanvasImp& getImp() const override { return imp; }

private:
    JCanvasImp& imp;
};

/// Puts a canvas's origin, and whatever its back end saves, back at the end of the scope.
class JCanvasStateSt {
public:
    explicit JCanvasStateSt(JCanvas& guarded) : canvas(guarded), origin(guarded.getOrigin()) { canvas.saveState(); }
    JCanvasStateSt(const JCanvasStateSt&) = delete;
    JCanvasStateSt& operator=(const JCanvasStateSt&) = delete;
    ~JCanvasStateSt() {
        canvas.restoreState();
        canvas.setOrigin(origin);
    }

private:
    JCanvas& canvas;
    JPoint origin;
};
