/*
 * Blends premultiplied pixels in plain memory. The rectangle operations first cut their area to
 * the image, then `forEachRow` hands out one row after another as a span, and drawing combines
 * each pixel with the one below it through `layOver`. Nothing after that cut checks a position
 * again, so the cut is what keeps writes inside the buffer. Lines take their own path and test
 * each point.
 */
#include "framework/graphics/JPixels.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "framework/dsp/Numbers.h"

namespace {

constexpr uint32_t kFull = 255;
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr JPixel kAlphaMask = kFull << kAlphaShift;

/// All four channels times `factor` / 255, rounded. They are done in pairs, 16 bits apart.
constexpr JPixel scaled(JPixel pixel, uint32_t factor) {
    constexpr int kChannelBits = 8;
    constexpr uint32_t kPair = 0x00FF00FF;
    constexpr uint32_t kHalves = 0x00800080;
    // Each product is at most 255 * 255 + 128 = 65153, so it fits its 16 bits and nothing carries
    // into the neighbour. Adding the high byte back turns the division by 256 into one by 255: 200
    // by 128 gives 25728, then 25828, then 100.
    const auto scalePair = [factor](uint32_t pair) {
        const uint32_t product = (pair & kPair) * factor + kHalves;
        return ((product + ((product >> kChannelBits) & kPair)) >> kChannelBits) & kPair;
    };
    return scalePair(pixel) | scalePair(pixel >> kChannelBits) << kChannelBits;
}

void layOver(JPixel& under, JPixel over) {
    // Alpha is the top byte, so this comparison holds exactly when alpha is 255.
    if (over >= kAlphaMask) {
        under = over;
    } else if (over != 0) {
        // A premultiplied channel is never above its alpha, so the sum stays within 255: white at
        // alpha 128 over opaque white gives 128 + 127.
        under = over + scaled(under, kFull - (over >> kAlphaShift));
    }
}

/// Calls `visit` with each row of `rect`, which lies inside the image, and the position of its first pixel.
template <typename Pixels, typename Visit>
void forEachRow(Pixels& image, const JRect& rect, Visit visit) {
    if (rect.isEmpty()) return;
    for (JPoint start = rect.topLeft(); start.y < rect.bottom; ++start.y) {
        visit(std::span(image.addressOf(start), rect.width()), start);
    }
}

}  // namespace

JPixel toPixel(JColour colour, uint8_t alpha) {
    return scaled(kAlphaMask | colour.red << kRedShift | colour.green << kGreenShift | colour.blue, alpha);
}

// `bounds` must be initialised before `pixels`, because the index just past the last row is the
// pixel count: 4 by 3 gives 3 * 4 + 0 = 12.
JPixels::JPixels(int32_t width, int32_t height)
    : bounds(width > 0 && height > 0 ? JRect{0, 0, width, height} : JRect{}), pixels(indexOf({0, bounds.height()})) {}

bool JPixels::isOpaque(const JRect& rect) const {
    if (rect.clippedTo(bounds) != rect) return false;
    JPixel common = kAlphaMask;
    forEachRow(*this, rect, [&](std::span<const JPixel> row, JPoint) {
        // One pixel with a lower alpha clears a bit here for good.
        for (const JPixel pixel : row) common &= pixel;
    });
    return common == kAlphaMask;
}

void JPixels::makeOpaque() {
    for (JPixel& pixel : pixels) pixel |= kAlphaMask;
}

void JPixels::erase(const JRect& rect) {
    forEachRow(*this, rect.clippedTo(bounds), [](std::span<JPixel> row, JPoint) { std::ranges::fill(row, 0); });
}

void JPixels::fill(const JRect& rect, JPixel colour) {
    forEachRow(*this, rect.clippedTo(bounds), [colour](std::span<JPixel> row, JPoint) {
        for (JPixel& pixel : row) layOver(pixel, colour);
    });
}

void JPixels::drawLine(JPoint from, JPoint to, JPixel colour, const JRect& clip) {
    // One pixel for each step along the longer axis. Only the steps inside the clip are taken, so the ends may lie
    // arbitrarily far outside.
    const JRect visible = clip.clippedTo(bounds);
    // In 64 bits, since the difference of two 32-bit coordinates may not fit in 32.
    const bool steep = std::abs(int64_t{to.y} - from.y) > std::abs(int64_t{to.x} - from.x);
    const auto turned = [steep](JPoint point) { return steep ? JPoint{point.y, point.x} : point; };
    JPoint start = turned(from);
    JPoint end = turned(to);
    // Starting from the same end whichever way the line is given makes the rounding, and so the
    // pixels, the same.
    if (start.x > end.x) std::swap(start, end);

    const double run = static_cast<double>(end.x) - start.x;
    const double slope = run > 0.0 ? (static_cast<double>(end.y) - start.y) / run : 0.0;
    const int32_t last = std::min(end.x, turned(visible.bottomRight()).x - 1);
    for (int32_t along = std::max(start.x, turned(visible.topLeft()).x); along <= last; ++along) {
        // Counted from the true start, not from the clip, so that clipping never shifts the line.
        const double across = start.y + slope * (static_cast<double>(along) - start.x);
        const JPoint point = turned({along, roundToInt(across)});
        if (visible.contains(point)) layOver(*addressOf(point), colour);
    }
}

void JPixels::drawImage(const JPixels& source, JPoint corner, const JImageStyle& style, const JRect& clip) {
    // Without a key, the one pixel left out is the transparent one, which would change nothing anyway.
    const JPixel leftOut = style.key ? toPixel(*style.key, kFull) : 0;
    const uint32_t alpha = style.alpha;
    const JRect covered = source.bounds.movedBy(corner).clippedTo(clip).clippedTo(bounds);
    forEachRow(*this, covered, [&](std::span<JPixel> row, JPoint start) {
        // With the corner at (10, 5), the target pixel (12, 5) reads the source at (2, 0).
        const JPixel* next = source.addressOf(start - corner);
        for (JPixel& pixel : row) {
            const JPixel over = *next++;
            if (over != leftOut) layOver(pixel, alpha == kFull ? over : scaled(over, alpha));
        }
    });
}
