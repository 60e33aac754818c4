#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/JColour.h"
#include "framework/graphics/Geometry.h"

/// 0xAARRGGBB, each colour already multiplied by the alpha.
using JPixel = uint32_t;

JPixel toPixel(JColour colour, uint8_t alpha);

/// How the pixels of an image are changed on their way.
struct JImageStyle {
    std::optional<JColour> key;  ///< Opaque pixels of just this colour are left out.
    uint8_t alpha = 255;         ///< Scales the image's own.
};

/// An image in memory, with the few operations that nearly all of a panel is drawn with. They need no filtering or
/// conversion, which makes them many times quicker than a general graphics library and the same on every system.
///
/// Drawing lays colour over what is there, by its alpha. Whatever lies outside either image is left out.
class JPixels {
public:
    JPixels() = default;
    /// Transparent. A size below 1 gives an image of 0 by 0.
    JPixels(int32_t width, int32_t height);

    const JRect& getBounds() const { return bounds; }
    /// Rows follow each other from the top, without gaps.
    JPixel* addressOf(JPoint point) { return pixels.data() + indexOf(point); }
    const JPixel* addressOf(JPoint point) const { return pixels.data() + indexOf(point); }

    /// Whether `rect` lies inside the image and nothing would show through it.
    bool isOpaque(const JRect& rect) const;
    /// For pixels that came from a source which knows no alpha.
    void makeOpaque();

    void erase(const JRect& rect);
    void fill(const JRect& rect, JPixel colour);
    /// One pixel wide, both ends included, and the same pixels in either direction.
    void drawLine(JPoint from, JPoint to, JPixel colour, const JRect& clip);
    /// Draws the part within `clip` of `source`, whose top-left corner is placed at `corner`.
    void drawImage(const JPixels& source, JPoint corner, const JImageStyle& style, const JRect& clip);

private:
    size_t indexOf(JPoint point) const { return static_cast<size_t>(point.y) * bounds.width() + point.x; }

    JRect bounds;
    std::vector<JPixel> pixels;
};
