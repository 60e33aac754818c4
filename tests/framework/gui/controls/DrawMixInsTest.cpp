/*
 * Exercises the drawing helpers that controls are built from: backgrounds, film strips, highlight
 * strips, styled text and bitmap fonts. Each is set up for its enabled or disabled look and draws
 * into a recording canvas, and the recorded source and target rects, colours and fonts are
 * compared. No editor or control takes part. The target is mostly the same rect of 60 by 14
 * pixels, from which the expected numbers are worked out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/gui/controls/JDrawAnimHighlight.h"
#include "framework/gui/controls/JDrawBack.h"
#include "framework/gui/controls/JDrawKnob.h"
#include "framework/gui/controls/TextMixIns.h"
#include "tests/support/gui/FakeBitmap.h"
#include "tests/support/gui/RecordingCanvas.h"

namespace {

using enum JTextAlignment;

struct DrawMixIn : testing::Test {
    static constexpr JRect kRect{0, 0, 60, 14};

    /// The one call made since the last look.
    DrawCall takeCall() {
        // This check does not stop the test, so an empty record has to be handled below instead of
        // asking it for its last call. Clearing the canvas lets the next look count from zero.
        EXPECT_EQ(canvas.calls().size(), 1u);
        DrawCall call = canvas.calls().empty() ? DrawCall{} : canvas.calls().back();
        canvas.clear();
        return call;
    }

    RecordingCanvas canvas;
    FakeBitmap bitmap{"bitmap"};
};

TEST_F(DrawMixIn, DrawsNothingUntilItIsSetUpNorWithoutItsBitmap) {
    JDrawBack back;
    JDrawAnim anim;
    JDrawText text;
    JDrawFont font;
    JDrawAsciiFont asciiFont;
    JDrawKnob knob;
    const auto drawAll = [&](JLook look) {
        back.drawBackground(look, canvas, 0, kRect);
        anim.drawFrame(look, canvas, 0, kRect, 0);
        text.drawText(look, canvas, 0, kRect, "1");
        font.drawText(look, canvas, 0, kRect, "1");
        asciiFont.drawText(look, canvas, 0, kRect, "1");
        knob.drawKnob(look, canvas, 0, kRect);
    };
    // The enabled looks get a kind but no bitmap or font, while the disabled looks and the plain
    // text are left as constructed. Neither may draw.
    back.setEnabledKindBitmap();
    anim.setEnabledKindStrip();
    font.setEnabledKindFont();
    asciiFont.setEnabledKindFont();
    knob.setEnabledKindBitmap();
    drawAll(JLook::kEnabled);
    drawAll(JLook::kDisabled);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(DrawMixIn, ABackgroundChangesKindAndKeepsItsOtherFields) {
    JDrawBack back;
    back.setDisabledBitmap(&bitmap, {3, 4});
    back.setDisabledColourAlpha(kRedColour, 40);
    back.drawDisabled(canvas, 0, kRect);
    const DrawCall fill = takeCall();
    EXPECT_EQ(fill.to, kRect);
    EXPECT_EQ(fill.colour, kRedColour);
    EXPECT_EQ(fill.alpha, 40);

    // Choosing the kind anew resets the alpha to opaque, unlike the 40 given with the colour
    // before.
    back.setDisabledKindColour();
    back.drawDisabled(canvas, 0, kRect);
    EXPECT_EQ(takeCall().alpha, kOpaque);

    back.setDisabledKindBitmap();
    // The copy is made before the disabled look is switched off, so the single call that follows
    // comes from the enabled one. Its source at {3, 4} shows that bitmap and offset outlived the
    // change to a colour and back.
    back.setEnabledStyle(back.getDisabledStyle());
    back.setDisabledKindNone();
    back.drawDisabled(canvas, 0, kRect);
    back.drawEnabled(canvas, 0, kRect);
    EXPECT_EQ(takeCall().from, kRect.movedTo({3, 4}));
}

// Frames lie below one another from the offset {5, 7}. Frame 2 at a height of 20 starts at 7 + 2 *
// 20 = 47; -3 is taken as frame 0 and 99 as frame 30, at 607. A height of 0 means that of the
// target, 7 + 2 * 14 = 35, and a count of 0 leaves frame 0. A plain strip copies a piece as large
// as the target, a scaled one takes the frame's own size.
TEST_F(DrawMixIn, AFilmStripFindsTheFrameInItsBitmap) {
    using Kind = JFilmStrip::Kind;
    const struct {
        Kind kind;
        int32_t frameCount, frameWidth, frameHeight, frame;
        JRect source;
    } cases[] = {
        {Kind::kStrip, 31, 0, 20, 2, {5, 47, 65, 61}},    {Kind::kStrip, 31, 0, 20, -3, {5, 7, 65, 21}},
        {Kind::kStrip, 31, 0, 20, 99, {5, 607, 65, 621}}, {Kind::kStrip, 31, 0, 0, 2, {5, 35, 65, 49}},
        {Kind::kStrip, 0, 0, 20, 2, {5, 7, 65, 21}},      {Kind::kScaled, 31, 30, 20, 2, {5, 47, 35, 67}},
        {Kind::kScaled, 31, 0, 0, 2, {5, 35, 65, 49}},
    };
    for (const auto& [kind, frameCount, frameWidth, frameHeight, frame, source] : cases) {
        JDrawAnim anim;
        anim.setEnabledScaledStrip(&bitmap, frameCount, frameWidth, frameHeight, {5, 7});
        // Changes the kind alone; the count, size and offset set above must stay.
        if (kind == Kind::kStrip) anim.setEnabledKindStrip();
        anim.drawEnabledFrame(canvas, 0, kRect, frame);
        const DrawCall call = takeCall();
        EXPECT_EQ(call.from, source);
        EXPECT_EQ(call.to, kRect);
    }
}

TEST_F(DrawMixIn, AHighlightKeepsItsStripsApartFromTheOrdinaryOnes) {
    JDrawAnimHighlight highlight(0);
    highlight.setEnabledStrip(&bitmap, 2, 10, {});
    highlight.setEnabledHighlightStrip(&bitmap, 2, 10, {0, 100});
    // Frame 5 of two is limited to the last, frame 1: 100 + 10 = 110. Once the highlight kind is
    // none, the ordinary strip draws on its own.
    highlight.drawHighlightFrame(canvas, 0, kRect, 5);
    EXPECT_EQ(takeCall().from.top, 110);
    highlight.setEnabledHighlightKindNone();
    highlight.drawHighlightFrame(canvas, 0, kRect, 1);
    highlight.drawAnimFrame(canvas, 0, kRect, 1);
    EXPECT_EQ(takeCall().from.top, 10);
}

TEST_F(DrawMixIn, StyledTextSetsColourAndFont) {
    JDrawText text;
    text.setEnabledTextStyle(kGreenColour, kLeft | kTop, 1, JFontStyle::kBold);
    // The name is a temporary that is gone before the drawing below, so the style has to hold its
    // own copy, which is cut to 255 characters.
    text.setDisabledNamedFont(kGreyColour, kRight, std::string(300, 'f').c_str(), 23, JFontStyle::kItalic);

    text.drawEnabledText(canvas, 0, kRect, "on");
    const DrawCall standard = takeCall();
    EXPECT_EQ(standard.text, "on");
    EXPECT_EQ(standard.colour, kGreenColour);
    EXPECT_EQ(standard.alignment, kLeft | kTop);
    EXPECT_EQ(standard.fontSize, 14);
    EXPECT_EQ(standard.fontStyle, JFontStyle::kBold);

    text.drawDisabledText(canvas, 0, kRect, "off");
    const DrawCall named = takeCall();
    EXPECT_EQ(named.fontName, std::string(255, 'f'));
    EXPECT_EQ(named.fontSize, 23);
}

TEST_F(DrawMixIn, ABitmapFontAlignsItsCells) {
    // Four cells of 7 by 10 make a text 28 wide in a rect of 60 by 14. Right gives 60 - 28 = 32,
    // centred 16; vertically, centred gives 2 and bottom 4. Without flags the text goes right and
    // to the bottom, and where flags conflict left and top win.
    const std::pair<JTextAlignment, JPoint> cases[] = {{kRight | kVerticalCentre, {32, 2}},
                                                       {kLeft | kTop, {0, 0}},
                                                       {kCentre | kBottom, {16, 4}},
                                                       {kNone, {32, 4}},
                                                       {kLeft | kCentre | kTop | kVerticalCentre, {0, 0}}};
    for (const auto& [alignment, corner] : cases) {
        JDrawFont font;
        font.setEnabledFont(&bitmap, "0123456789 .", 7, 10, alignment, {});
        canvas.clear();
        font.drawEnabledText(canvas, 0, kRect, "12.5");
        ASSERT_EQ(canvas.calls().size(), 4u);
        EXPECT_EQ(canvas.calls().front().to, JRect::fromSize(corner, 7, 10));
        // The fourth cell begins three widths of 7 after the first.
        EXPECT_EQ(canvas.calls().back().to.left, corner.x + 21);
    }
}

TEST_F(DrawMixIn, TheBitmapFontsFindTheirGlyphs) {
    JDrawFont font;
    // The point is listed twice and its first place, 11, counts: 2 + 11 * 10 = 112. The percent
    // sign is not listed and falls back to the first cell.
    font.setEnabledFont(&bitmap, "0123456789 ..", 7, 10, kLeft, {1, 2});
    font.drawEnabledText(canvas, 0, kRect, ".%");
    JDrawAsciiFont asciiFont;
    asciiFont.setEnabledFont(&bitmap, 7, 10, kLeft, {1, 2});
    // The upper four bits of the code choose the column and the lower four the row: 'A' is 0x41,
    // so x = 1 + 4 * 7 = 29 and y = 2 + 10 = 12. 0xFE has to be read as unsigned to reach column
    // 15, row 14.
    asciiFont.drawEnabledText(canvas, 0, kRect, "A\xFE");

    std::vector<JPoint> sources;
    for (const DrawCall& call : canvas.calls()) sources.push_back(call.from.topLeft());
    EXPECT_EQ(sources, (std::vector<JPoint>{{1, 112}, {1, 2}, {29, 12}, {106, 142}}));
}

}  // namespace
