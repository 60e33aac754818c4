/*
 * Defines what a platform must supply for drawing, with the alignment, style and font values its
 * calls take. `JCanvas` keeps the origin and the dirty mark and converts coordinates before it
 * calls, so an implementation handles neither. Colour, line, font and clip settings stay in force
 * for later calls, which makes call order matter.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/core/JColour.h"
#include "framework/graphics/Flags.h"
#include "framework/graphics/Geometry.h"

class JBitmapImp;

/// One horizontal and one vertical bit; of several, the lowest counts.
enum class JTextAlignment : uint32_t {
    // With no bit on either axis, text is centred both ways. `kLeft | kBottom` is 33; `kLeft |
    // kRight` is 5 and counts as left.
    kNone = 0,
    kLeft = 1,
    kCentre = 2,
    kRight = 4,
    kTop = 8,
    kVerticalCentre = 16,
    kBottom = 32,
};
template <>
inline constexpr bool kIsFlagSet<JTextAlignment> = true;

// Bits combine, so bold italic is 3. `kPlain` has no bit, so `hasFlag(style, JFontStyle::kPlain)`
// is false for any style.
enum class JFontStyle : uint32_t { kPlain = 0, kBold = 1, kItalic = 2, kUnderline = 4 };
template <>
inline constexpr bool kIsFlagSet<JFontStyle> = true;

enum class JLineStyle : int32_t { kSolid = 0, kDashed = 1 };

inline constexpr uint8_t kOpaque = 255;

inline constexpr std::string_view kStandardFontName = "Arial";
/// In pixels, by size class.
inline constexpr std::array<int32_t, 5> kStandardFontSizes = {18, 14, 12, 11, 9};

/// The platform half of a `JCanvas`, which documents the operations. Everything here is in device coordinates, and
/// the canvases and bitmaps drawn on it must be of the same platform.
class JCanvasImp {
public:
    virtual ~JCanvasImp() = default;

    /// A transparent surface as large as `size`.
    virtual std::unique_ptr<JCanvasImp> createOffscreenImp(const JRect& size) const = 0;

    // `JCanvasStateSt` calls these as a pair around a scope, and scopes can nest, so an override
    // has to undo the latest save first. The guard restores the origin itself.
    virtual void saveState() {}
    virtual void restoreState() {}

    virtual void setClipRect(const JRect& rect) = 0;
    virtual void setClipEllipse(const JRect& rect) = 0;
    virtual void clearClip() = 0;
    virtual void eraseRect(const JRect& rect) = 0;

    virtual void setColour(JColour colour, uint8_t alpha) = 0;
    virtual void setLineWidth(int32_t width) = 0;
    virtual void setLineStyle(JLineStyle style) = 0;
    virtual void moveTo(JPoint point) = 0;
    virtual void lineTo(JPoint point) = 0;
    virtual void frameRect(const JRect& rect) = 0;
    virtual void fillRect(const JRect& rect) = 0;
    virtual void framePolygon(std::span<const JPoint> points) = 0;
    virtual void fillPolygon(std::span<const JPoint> points) = 0;

    virtual void setFont(std::string_view name, int32_t size, JFontStyle style) = 0;
    // A class outside the table is clamped to its ends: 7 becomes 4 and gives 9 pixels, -2 becomes
    // 0 and gives 18.
    void setStandardFont(int32_t sizeClass, JFontStyle style) {
        constexpr auto kSmallest = static_cast<int32_t>(kStandardFontSizes.size()) - 1;
        setFont(kStandardFontName, kStandardFontSizes[std::clamp(sizeClass, 0, kSmallest)], style);
    }
    virtual int32_t getFontSize() const = 0;
    virtual int32_t getTextWidth(std::string_view text) = 0;
    virtual void drawText(std::string_view text, const JRect& rect, JTextAlignment alignment) = 0;

    // The area read is as large as `to` and starts at `from`. `JCanvas` passes an onscreen source
    // on unchecked, so leaving it undrawn is up to the implementation.
    virtual void drawCanvasOpaque(JCanvasImp& source, const JRect& to, JPoint from) = 0;
    virtual void drawCanvasKeyed(JCanvasImp& source, const JRect& to, JPoint from, JColour key) = 0;
    virtual void drawCanvasAlpha(JCanvasImp& source, const JRect& to, JPoint from, uint8_t alpha) = 0;
    virtual void drawCanvasScaled(JCanvasImp& source, const JRect& to, const JRect& from) = 0;

    virtual void drawBitmapOpaque(JBitmapImp& source, const JRect& to, JPoint from) = 0;
    virtual void drawBitmapKeyed(JBitmapImp& source, const JRect& to, JPoint from, JColour key) = 0;
    virtual void drawBitmapAlpha(JBitmapImp& source, const JRect& to, JPoint from, uint8_t alpha) = 0;
    virtual void drawBitmapScaled(JBitmapImp& source, const JRect& to, const JRect& from) = 0;
};
