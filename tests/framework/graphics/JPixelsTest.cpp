/*
 * Checks drawing in memory pixel by pixel: blending, lines, image copies and the opacity test.
 * Shapes are compared as text sketches of small images, so clipping and rounding show up as single
 * characters.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/graphics/JPixels.h"

namespace {

constexpr JPixel kWhite = 0xFFFFFFFF;

/// One row after the other, each ended by a bar, with '#' for every pixel that is not transparent.
std::string sketch(const JPixels& image) {
    std::string rows;
    for (int32_t y = 0; y < image.getBounds().height(); ++y) {
        for (int32_t x = 0; x < image.getBounds().width(); ++x) rows += *image.addressOf({x, y}) != 0 ? '#' : '.';
        rows += '|';
    }
    return rows;
}

TEST(Pixels, BlendsEveryAlphaToTheNearestValue) {
    constexpr JColour kUnder{200, 100, 0};
    constexpr JColour kOver{10, 255, 77};
    for (int alpha = 0; alpha <= 255; ++alpha) {
        JPixels image(1, 1);
        // An opaque ground is laid first, so the blended result has to stay opaque for each alpha.
        image.fill(image.getBounds(), toPixel(kUnder, 255));
        image.fill(image.getBounds(), toPixel(kOver, static_cast<uint8_t>(alpha)));
        const auto mix = [&](int under, int over) {
            // Both products are rounded before they are added. For red at alpha 128 that is 5 from
            // 10 and 100 from 200, together 105.
            return static_cast<JPixel>(std::lround(over * alpha / 255.0) + std::lround(under * (255 - alpha) / 255.0));
        };
        EXPECT_EQ(*image.addressOf({}), 0xFF000000 | mix(kUnder.red, kOver.red) << 16 |
                                            mix(kUnder.green, kOver.green) << 8 | mix(kUnder.blue, kOver.blue))
            << "alpha " << alpha;
    }
}

TEST(Pixels, LinesAreTheSameInEitherDirectionAndStayInTheClip) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr JRect kAll{0, 0, 5, 3};
    // Both ends belong to the line. From {0, 0} to {4, 1} the middle lies at y = 0.5 and goes to
    // row 1, and it must do so from either end. The line between -kMost and kMost is longer than
    // an int32_t can hold, so its length needs wider arithmetic.
    const struct {
        JPoint from, to;
        JRect clip;
        const char* expected;
    } kCases[] = {
        {{1, 1}, {1, 1}, kAll, ".....|.#...|.....|"},
        {{0, 0}, {4, 1}, kAll, "##...|..###|.....|"},
        {{3, 0}, {2, 2}, kAll, "...#.|...#.|..#..|"},
        {{-2, -2}, {9, 9}, kAll, "#....|.#...|..#..|"},
        {{0, 1}, {4, 1}, {1, 0, 3, 3}, ".....|.##..|.....|"},
        {{-kMost, 2}, {kMost, 2}, {-9, -9, 99, 99}, ".....|.....|#####|"},
        {{0, -1}, {4, -1}, kAll, ".....|.....|.....|"},
    };
    for (const auto& [from, to, clip, expected] : kCases) {
        for (const bool reversed : {false, true}) {
            JPixels image(kAll.width(), kAll.height());
            image.drawLine(reversed ? to : from, reversed ? from : to, kWhite, clip);
            EXPECT_EQ(sketch(image), expected);
        }
    }
}

TEST(Pixels, AnImageIsCutAtBothImagesEdgesAndAtTheClip) {
    JPixels source(2, 2);
    source.fill({-5, -5, 5, 5}, kWhite);
    const struct {
        JPoint corner;
        JRect clip;
        const char* expected;
    } kCases[] = {
        {{-1, -1}, {-9, -9, 9, 9}, "#..|...|...|"},
        {{2, 1}, {-9, -9, 9, 9}, "...|..#|..#|"},
        {{0, 0}, {1, 0, 3, 3}, ".#.|.#.|...|"},
        {{7, 0}, {-9, -9, 9, 9}, "...|...|...|"},
    };
    for (const auto& [corner, clip, expected] : kCases) {
        JPixels image(3, 3);
        image.drawImage(source, corner, {}, clip);
        // A negative width makes an empty image, and drawing it must change nothing.
        image.drawImage(JPixels(-4, 4), corner, {}, clip);
        EXPECT_EQ(sketch(image), expected);
    }
}

TEST(Pixels, IsOpaqueOnlyWhereNothingShowsThrough) {
    JPixels image(3, 1);
    image.fill({0, 0, 2, 1}, kWhite);
    // Alpha 254 is one short of opaque, which is enough to fail.
    image.fill({2, 0, 3, 1}, toPixel(kWhiteColour, 254));
    EXPECT_TRUE(image.isOpaque({0, 0, 2, 1}));
    EXPECT_FALSE(image.isOpaque({0, 0, 3, 1}));
    // Pixels outside the image count as not opaque.
    EXPECT_FALSE(image.isOpaque({-1, 0, 2, 1}));
}

}  // namespace
