/*
 * Draws through the GDI+ canvas and bitmap classes into real bitmaps and a real window, then
 * checks the pixels that result. RealCanvas draws into a 120 by 60 offscreen bitmap whose pixels
 * are read straight from memory. There takeInk() gives the bounds of all that was drawn and erases
 * it, so one test can measure several drawings in turn. WindowCanvas adds a visible window:
 * paint() makes a canvas for a single paint, and shownAt() reads the window once that canvas is
 * gone.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "framework/graphics/JCanvas.h"
#include "framework/graphics/win32/JWinGDIPlusBitmapImp.h"
#include "framework/graphics/win32/JWinGDIPlusCanvasImp.h"
#include "framework/graphics/win32/JWinGDIPlusOnscreenCanvasImp.h"
#include "tests/framework/graphics/win32/ShownWindow.h"
#include "tests/support/gui/PrintGeometry.h"

namespace {

constexpr JPixel kNothing = 0;
constexpr JPixel kRed = 0xFFFF0000;
constexpr JPixel kGreen = 0xFF00FF00;
constexpr JPixel kWhite = 0xFFFFFFFF;
constexpr JPixel kMagenta = 0xFFFF00FF;
constexpr JRect kAll{0, 0, 120, 60};
// Top left of the strip's last frame; red starts at row 0 and green at row 2. Over white, its four
// columns come out as magenta, almost magenta, a half-transparent blue and untouched white.
constexpr JPoint kMixedFrame{0, 4};

JBitmap load(const char* name, JTextWidth width = JTextWidth::kWide) {
    return JBitmap(std::make_unique<JWinGDIPlusBitmapImp>(GetModuleHandleW(nullptr), name, width));
}

struct RealCanvas : testing::Test {
    JPixel at(int32_t x, int32_t y) { return *imp.getBitmap()->pixels.addressOf({x, y}); }

    /// The smallest rectangle around all that has been drawn, which is then erased.
    JRect takeInk() {
        // The rectangle starts inside out, so the first drawn pixel replaces all four edges. With
        // no pixel it stays inside out, counts as empty and is returned as a plain JRect{}.
        JRect ink{kAll.right, kAll.bottom, 0, 0};
        for (int32_t y = 0; y < kAll.bottom; ++y) {
            for (int32_t x = 0; x < kAll.right; ++x) {
                if (at(x, y) == kNothing) continue;
                // Right and bottom are exclusive, hence the + 1: a lone pixel at (5, 7) gives {5,
                // 7, 6, 8}.
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        }
        imp.getBitmap()->pixels.erase(kAll);
        return ink.isEmpty() ? JRect{} : ink;
    }

    void paintWhite() {
        canvas.setColour(kWhiteColour);
        canvas.fillRect(kAll);
    }

    JWinGDIPlusOffscreenCanvasImp imp{kAll, JTextWidth::kWide};
    JOnscreenCanvas canvas{imp};
    JBitmap strip = load("strip.png");
};

TEST_F(RealCanvas, ShapesCoverExactlyTheirPixels) {
    canvas.setColour(kRedColour);
    canvas.moveTo(5, 7);
    canvas.lineTo(20, 7);
    canvas.lineTo(20, 12);
    EXPECT_EQ(at(20, 10), kRed);
    // A line includes its end point: the pixel at (20, 12) is drawn, so the exclusive edges are 21
    // and 13.
    EXPECT_EQ(takeInk(), (JRect{5, 7, 21, 13}));

    canvas.frameRect({10, 10, 20, 20});
    EXPECT_EQ(at(19, 15), kRed);
    EXPECT_EQ(at(18, 15), kNothing);
    // A rectangle's frame stays inside its rectangle, unlike the polygon's outline below.
    EXPECT_EQ(takeInk(), (JRect{10, 10, 20, 20}));

    canvas.fillRect({10, 10, 20, 20});
    canvas.eraseRect({0, 0, 15, 60});
    EXPECT_EQ(takeInk(), (JRect{15, 10, 20, 20}));

    constexpr std::array<JPoint, 4> kSquare{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};
    canvas.fillPolygon(kSquare);
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(takeInk(), (JRect{10, 10, 30, 30}));
    canvas.framePolygon(kSquare);
    EXPECT_EQ(at(10, 20), kRed);
    EXPECT_EQ(at(20, 20), kNothing);
    // The outline runs through the corner points themselves, so it reaches one pixel further right
    // and down than the fill of the same polygon.
    EXPECT_EQ(takeInk(), (JRect{10, 10, 31, 31}));
}

TEST_F(RealCanvas, LinesCanBeWideOrDashed) {
    canvas.setLineWidth(5);
    canvas.moveTo(20, 20);
    canvas.lineTo(60, 20);
    EXPECT_EQ(takeInk().height(), 5);

    canvas.setLineWidth(1);
    canvas.setLineStyle(JLineStyle::kDashed);
    // The pen still stands at (60, 20) from the wide line, so this draws back over the same 40
    // pixels, which takeInk() has erased.
    canvas.lineTo(20, 20);
    int gaps = 0;
    for (int32_t x = 20; x < 60; ++x) gaps += at(x, 20) == kNothing ? 1 : 0;
    // Gaps are counted in pixels, not dashes: about a quarter of the 40 must be left blank.
    EXPECT_NEAR(gaps, 10, 3);
}

TEST_F(RealCanvas, ATranslucentPolygonTintsWhatIsUnderIt) {
    paintWhite();
    canvas.setColour(kBlackColour, 80);
    canvas.fillPolygon(std::array<JPoint, 3>{{{0, 0}, {40, 0}, {0, 40}}});
    // Black at alpha 80 leaves 255 - 80 = 175 of the white, which is 0xAF.
    EXPECT_EQ(at(5, 5), 0xFFAFAFAF);
    EXPECT_EQ(at(30, 30), kWhite);
}

TEST_F(RealCanvas, TheClipHoldsForEveryKindOfDrawingUntilCleared) {
    constexpr JRect kClip{1, 1, 3, 3};
    // Covers the whole canvas: its long side is x + y = 450, while the far corner of the canvas
    // only reaches 180.
    constexpr std::array<JPoint, 3> kTriangle{{{-50, -50}, {500, -50}, {-50, 500}}};
    canvas.setClipRect(kClip);
    canvas.fillRect(kAll);
    EXPECT_EQ(takeInk(), kClip);
    canvas.fillPolygon(kTriangle);
    EXPECT_EQ(takeInk(), kClip);
    canvas.drawBitmap(strip, kAll, {});
    EXPECT_EQ(takeInk(), kClip);
    // A diagonal through (1, 1) and (2, 2) is enough to fill the bounds of the clip.
    canvas.lineTo(50, 50);
    EXPECT_EQ(takeInk(), kClip);

    // An inside-out clip must let nothing through, rather than count as no clip at all.
    canvas.setClipRect({9, 9, 2, 2});
    canvas.fillPolygon(kTriangle);
    EXPECT_EQ(takeInk(), JRect{});

    canvas.setClipEllipse({20, 20, 60, 40});
    for (const bool throughGdiPlus : {false, true}) {
        throughGdiPlus ? canvas.fillPolygon(kTriangle) : canvas.fillRect(kAll);
        EXPECT_NE(at(40, 30), kNothing);
        // Inside the ellipse's bounding box but outside its curve: (18/20)² + (8/10)² = 1.45,
        // which is more than 1.
        EXPECT_EQ(at(22, 22), kNothing);
        const JRect ink = takeInk();
        EXPECT_NEAR(ink.width(), 40, 1);
        EXPECT_NEAR(ink.height(), 20, 1);
    }

    canvas.clearClip();
    canvas.fillPolygon(kTriangle);
    EXPECT_EQ(takeInk(), kAll);
}

TEST_F(RealCanvas, TextIsPlacedByItsAlignmentAndCutAtItsRectangle) {
    using enum JTextAlignment;
    const auto inkOf = [&](JTextAlignment alignment) {
        canvas.drawText("HH", kAll, alignment);
        return takeInk();
    };
    canvas.setClipRect({0, 0, 1, 1});  // Text ignores it.
    canvas.setStandardFont(1, JFontStyle::kPlain);
    const int32_t width = canvas.getTextWidth("HH");
    const JRect topLeft = inkOf(kLeft | kTop);
    ASSERT_FALSE(topLeft.isEmpty());
    EXPECT_LE(topLeft.right, width);
    EXPECT_LE(topLeft.top, 3);

    const JRect bottomRight = inkOf(kRight | kBottom);
    // Moving from left to right alignment shifts the ink by exactly the space that the text leaves
    // free.
    EXPECT_NEAR(bottomRight.left - topLeft.left, kAll.width() - width, 1);
    EXPECT_NEAR(bottomRight.bottom, kAll.bottom, 3);
    // Without any flag the text is centred both ways. Equal margins make left + right equal the
    // full width, here 120.
    for (const JTextAlignment centred : {kCentre | kVerticalCentre, kNone}) {
        const JRect ink = inkOf(centred);
        EXPECT_NEAR(ink.left + ink.right, kAll.width(), 3);
        EXPECT_NEAR(ink.top + ink.bottom, kAll.height(), 3);
    }

    canvas.setFont("Arial", 28, JFontStyle::kUnderline);
    EXPECT_NEAR(canvas.getTextWidth("HH"), 2 * width, 4);
    // Six letters at this size are wider than the 30 pixels offered, so the overflow must be cut
    // at x = 40.
    canvas.drawText("HHHHHH", {10, 10, 40, 50}, kLeft);
    EXPECT_LE(takeInk().right, 40);
}

TEST_F(RealCanvas, AFrameOfAStripIsCopiedOrStretched) {
    // The last argument is the top left of the source within the strip; the target's size decides
    // how much is copied.
    canvas.drawBitmap(strip, {10, 10, 14, 12}, {0, 2});
    EXPECT_EQ(at(10, 10), kGreen);
    EXPECT_EQ(at(13, 11), kGreen);
    EXPECT_EQ(takeInk(), (JRect{10, 10, 14, 12}));

    // Four source rows over 40 pixels make each one 10 high: y = 14 falls in row 0, which is red,
    // and y = 35 in row 2, which is green.
    canvas.drawBitmapScaled(strip, {10, 10, 50, 50}, {0, 0, 4, 4});
    EXPECT_EQ(at(25, 14), kRed);
    EXPECT_EQ(at(25, 35), kGreen);
    EXPECT_EQ(takeInk().topLeft(), (JPoint{10, 10}));
}

TEST_F(RealCanvas, ImagesHonourTheirOwnAlphaAKeyAndAConstantAlpha) {
    paintWhite();
    canvas.drawBitmap(strip, {0, 0, 4, 1}, kMixedFrame);
    // The third pixel mixes with the white below it, and the fourth is fully transparent.
    EXPECT_EQ((std::array{at(0, 0), at(1, 0), at(2, 0), at(3, 0)}),
              (std::array<JPixel, 4>{kMagenta, 0xFFFE00FF, 0xFF7F7FFF, kWhite}));

    strip.setTransparentColourEnabled(true);
    canvas.drawBitmap(strip, {0, 1, 4, 2}, kMixedFrame);
    // Only an exact match with the key vanishes: magenta goes, while 0xFFFE00FF, one step away in
    // red, stays.
    EXPECT_EQ(at(0, 1), kWhite);
    EXPECT_EQ(at(1, 1), 0xFFFE00FF);

    // Alpha 51 is a fifth of 255, so red over white keeps 255 - 51 = 204, or 0xCC, of green and
    // blue.
    canvas.drawBitmapAlpha(strip, {0, 2, 4, 3}, {}, 51);
    EXPECT_EQ(at(0, 2), 0xFFFFCCCC);
}

TEST_F(RealCanvas, AnOffscreenCanvasComesBackInPlace) {
    constexpr JRect kPart{100, 50, 104, 52};
    // The offscreen canvas keeps the coordinates of the part it stands for, so the same rectangle
    // serves for drawing on it and for copying it back.
    JOffscreenCanvas offscreen(canvas, kPart);
    offscreen.drawBitmap(strip, kPart, kMixedFrame);
    canvas.drawCanvas(offscreen, kPart, kPart.topLeft());
    EXPECT_EQ(at(100, 50), kMagenta);
    // The frame's transparent fourth column leaves no ink, so the right edge is 103 and not 104.
    EXPECT_EQ(takeInk(), (JRect{100, 50, 103, 52}));

    canvas.drawCanvasKeyed(offscreen, kPart, kPart.topLeft(), kMagentaColour);
    EXPECT_EQ(takeInk(), (JRect{101, 50, 103, 52}));
    // On an erased canvas the stored colour is premultiplied: alpha, red and blue all become 128,
    // or 0x80.
    canvas.drawCanvasAlpha(offscreen, kPart, kPart.topLeft(), 128);
    EXPECT_EQ(at(100, 50), 0x80800080);
    canvas.drawCanvasScaled(offscreen, {0, 0, 40, 20}, kPart);
    EXPECT_EQ(at(0, 0), kMagenta);
}

TEST_F(RealCanvas, AMissingOrBrokenImageIsEmptyAndDrawsNothing) {
    for (const JTextWidth width : {JTextWidth::kAnsi, JTextWidth::kWide}) {
        // The name differs in case from the one the fixture loads, yet must find the same 4 by 6
        // image at either text width.
        const JBitmap found = load("Strip.png", width);
        EXPECT_EQ((JPoint{found.getWidth(), found.getHeight()}), (JPoint{4, 6}));
    }
    const std::string longName(300, 'x');
    for (const char* name : {"missing.png", "broken.png", "", longName.c_str()}) {
        const JBitmap bitmap = load(name);
        EXPECT_EQ((JPoint{bitmap.getWidth(), bitmap.getHeight()}), JPoint{});
        // A failed load still keeps the name, cut to 255 characters: the 300-letter one loses 45.
        EXPECT_EQ(bitmap.getName(), std::string(name).substr(0, 255));
        canvas.drawBitmap(bitmap, kAll, {});
        canvas.drawBitmapScaled(bitmap, kAll, kAll);
    }
    // A canvas with an empty area must accept drawing and copying without any effect.
    JOffscreenCanvas empty(canvas, {});
    empty.drawText("text", kAll, JTextAlignment::kNone);
    empty.fillRect(kAll);
    canvas.drawCanvas(empty, kAll, {});
    EXPECT_EQ(takeInk(), JRect{});
}

struct WindowCanvas : RealCanvas {
    template <typename Draw>
    void paint(Draw draw) {
        // Both objects live for this one paint only, so the window's content is final when the
        // function returns.
        JWinGDIPlusOnscreenCanvasImp onscreenImp(window.get(), JTextWidth::kAnsi);
        JOnscreenCanvas onscreen(onscreenImp);
        draw(onscreen);
    }

    COLORREF shownAt(int32_t x, int32_t y) const {
        // A device context from GetDC must be released together with its window, so the deleter is
        // given the window.
        const JUniqueWindowDc dc{GetDC(window.get()), {window.get()}};
        return GetPixel(dc.get(), x, y);
    }

    ShownWindow window;
};

TEST_F(WindowCanvas, EachPaintChangesOnlyWhatItDraws) {
    paintWhite();
    paint([&](JCanvas& onscreen) { onscreen.drawCanvas(canvas, kAll, {}); });
    paint([&](JCanvas& onscreen) {
        onscreen.setClipRect({10, 20, 13, 24});
        onscreen.drawBitmap(strip, {10, 20, 14, 24}, {});
        onscreen.clearClip();
        onscreen.drawBitmap(strip, {30, 20, 34, 22}, kMixedFrame);
        onscreen.setColour(kBlueColour);
        onscreen.frameRect({50, 20, 60, 30});
        // Asks for a copy from the window's canvas, which must leave the target white although the
        // strip's red was just drawn at (10, 20).
        canvas.drawCanvas(onscreen, kAll, {});
    });
    EXPECT_EQ(at(10, 20), kWhite) << "a window is no source";

    constexpr COLORREF kUntouched = RGB(255, 255, 255);
    // The clip ends before x = 13 although the image goes on to 14. The mixed frame blends with
    // the white that the first paint left in the window.
    const std::pair<JPoint, COLORREF> kExpected[] = {
        {{10, 20}, RGB(255, 0, 0)}, {{12, 23}, RGB(0, 255, 0)}, {{13, 23}, kUntouched},
        {{10, 19}, kUntouched},     {{10, 24}, kUntouched},     {{32, 20}, RGB(127, 127, 255)},
        {{33, 20}, kUntouched},     {{50, 25}, RGB(0, 0, 255)}, {{55, 25}, kUntouched},
    };
    for (const auto& [point, colour] : kExpected) EXPECT_EQ(shownAt(point.x, point.y), colour) << point;
}

/// A GDI handle's low word is a small index, and the system takes that alone for the handle.
int countGdiObjects() {
    int count = 0;
    // Starts at 1, since 0 would be the null handle. GetObjectType gives 0 for an index that is
    // not in use.
    for (uintptr_t index = 1; index < 0x1000; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0 ? 1 : 0;
    return count;
}

TEST_F(WindowCanvas, PaintingLeavesNoGdiObjectBehind) {
    const auto drawAllSorts = [](JCanvas& onscreen) {
        onscreen.setClipEllipse(kAll);
        onscreen.drawBitmap(load("strip.png"), kAll, {});
        onscreen.drawText("text", kAll, JTextAlignment::kNone);
        onscreen.frameRect(kAll);
    };
    // A first paint comes before the count, so that objects created once and then kept do not look
    // like leaks.
    paint(drawAllSorts);
    const int before = countGdiObjects();
    // If the scan found nothing at all, the comparison at the end would hold without proving
    // anything.
    ASSERT_GT(before, 0);
    // Repeated, so that even one object left behind per paint would raise the count by five.
    for (int round = 0; round < 5; ++round) paint(drawAllSorts);
    EXPECT_EQ(countGdiObjects(), before);
}

}  // namespace
