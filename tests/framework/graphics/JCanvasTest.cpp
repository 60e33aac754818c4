/*
 * Draws on a canvas that records each call as data and checks the coordinates, colour keys and
 * dirty flag that come out. Offscreen canvases made from it record into the same list, so window
 * and offscreen drawing can be compared in one sequence.
 */
#include <array>

#include <gtest/gtest.h>

#include "framework/graphics/JCanvas.h"
#include "tests/support/gui/FakeBitmap.h"
#include "tests/support/gui/RecordingCanvas.h"

namespace {

TEST(Canvas, MovesEverythingButErasingByItsOrigin) {
    RecordingCanvas canvas;
    const FakeBitmap bitmap("strip");
    {
        // The state object puts the origin back when the block ends, which the check right after
        // it relies on.
        const JCanvasStateSt state(canvas);
        canvas.setOrigin({100, 10});
        canvas.setClipRect({0, 0, 50, 50});
        canvas.moveTo(1, 2);
        canvas.lineTo(3, 4);
        canvas.fillPolygon(std::array<JPoint, 3>{{{0, 0}, {5, 0}, {0, 5}}});
        canvas.drawBitmap(bitmap, {1, 1, 3, 3}, {7, 8});
        canvas.eraseRect({1, 1, 3, 3});
    }
    EXPECT_EQ(canvas.getOrigin(), JPoint{});

    const std::vector<DrawCall>& calls = canvas.calls();
    // moveTo() only sets the starting point, so the two line calls count as one.
    ASSERT_EQ(calls.size(), 4u);
    // The clip rectangle is moved as well: {0, 0, 50, 50} from origin {100, 10} becomes {100, 10,
    // 150, 60}.
    EXPECT_EQ(calls[0].clip, (JRect{100, 10, 150, 60}));
    EXPECT_EQ(calls[0].points, (std::vector<JPoint>{{101, 12}, {103, 14}}));
    EXPECT_EQ(calls[1].points, (std::vector<JPoint>{{100, 10}, {105, 10}, {100, 15}}));
    EXPECT_EQ(calls[2].to, (JRect{101, 11, 103, 13}));
    // The position within the source bitmap is not on the canvas, so the origin leaves it alone.
    EXPECT_EQ(calls[2].from.topLeft(), (JPoint{7, 8}));
    EXPECT_EQ(calls[3].to, (JRect{1, 1, 3, 3}));
}

TEST(Canvas, AnOffscreenCanvasStandsInForItsRectangle) {
    constexpr JRect kRect{100, 50, 300, 150};
    RecordingCanvas window;
    JOffscreenCanvas offscreen(window, kRect);
    offscreen.fillRect(kRect);
    window.drawCanvas(offscreen, kRect, kRect.topLeft());
    window.drawCanvasScaled(offscreen, {0, 0, 9, 9}, kRect);

    ASSERT_EQ(window.calls().size(), 3u);
    // Callers keep using the coordinates of the window. The canvas subtracts its corner {100, 50},
    // so its whole area becomes {0, 0, 200, 100}, and the same happens to source rectangles when
    // it is drawn elsewhere.
    EXPECT_EQ(window.calls()[0].to, (JRect{0, 0, 200, 100}));
    EXPECT_EQ(window.calls()[1].to, kRect);
    EXPECT_EQ(window.calls()[1].from, (JRect{0, 0, 200, 100}));
    EXPECT_EQ(window.calls()[2].from, (JRect{0, 0, 200, 100}));
}

TEST(Canvas, UsesASourcesTransparentColourOnceItIsEnabled) {
    constexpr JRect kRect{0, 0, 4, 4};
    RecordingCanvas canvas;
    FakeBitmap bitmap("image");
    JOffscreenCanvas offscreen(canvas, kRect);
    canvas.drawBitmap(bitmap, kRect, {});
    bitmap.setTransparentColourEnabled(true);
    canvas.drawBitmap(bitmap, kRect, {});
    // Setting a colour on an offscreen canvas is enough to switch it on, while the bitmap above
    // needed to be told.
    offscreen.setTransparentColour(kGreenColour);
    canvas.drawCanvas(offscreen, kRect, {});

    ASSERT_EQ(canvas.calls().size(), 3u);
    EXPECT_EQ(canvas.calls()[0].key, std::nullopt);
    EXPECT_EQ(canvas.calls()[1].key, kMagentaColour);
    EXPECT_EQ(canvas.calls()[2].key, kGreenColour);
}

TEST(Canvas, StaysCleanUntilSomethingIsDrawn) {
    RecordingCanvas canvas;
    const FakeBitmap bitmap("image");
    canvas.setColour(kRedColour);
    canvas.setClipRect({0, 0, 9, 9});
    canvas.eraseRect({0, 0, 9, 9});
    // This target has no width, and the source of the scaled call below has no height. Neither
    // paints a pixel, so neither may mark the canvas.
    canvas.drawBitmap(bitmap, {5, 0, 5, 9}, {});
    canvas.drawBitmapScaled(bitmap, {0, 0, 9, 9}, {0, 4, 9, 4});
    EXPECT_FALSE(canvas.isDirty());

    // Choosing a font does mark the canvas, unlike choosing a colour, and number 99 gives size 9.
    canvas.setStandardFont(99, JFontStyle::kPlain);
    EXPECT_TRUE(canvas.isDirty());
    EXPECT_EQ(canvas.getFontSize(), 9);
}

}  // namespace
