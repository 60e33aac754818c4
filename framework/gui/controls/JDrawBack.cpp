/*
 * Fills in background records and paints them. Each setter writes the kind and the fields which
 * that kind reads, and leaves the others as they were, so a later change of the kind alone can
 * bring an earlier bitmap or colour back.
 */
#include "framework/gui/controls/JDrawBack.h"

#include "framework/graphics/JCanvas.h"

using Kind = JBackgroundStyle::Kind;

void setBackgroundBitmap(const JBitmap* bitmap, JPoint source, JBackgroundStyle& style) {
    style.kind = Kind::kBitmap;
    style.bitmap = bitmap;
    style.source = source;
}

void setBackgroundColour(JColour colour, JBackgroundStyle& style) {
    style.kind = Kind::kColour;
    style.colour = colour;
}

void setBackgroundColourAlpha(JColour colour, uint8_t alpha, JBackgroundStyle& style) {
    style.kind = Kind::kColourAlpha;
    style.colour = colour;
    style.alpha = alpha;
}

void drawBackgroundStyle(JCanvas& canvas, uint32_t, const JRect& rect, const JBackgroundStyle& style) {
    // A record of kind kBitmap without a bitmap draws nothing, just like kNone.
    if (style.kind == Kind::kBitmap && style.bitmap) {
        canvas.drawBitmap(*style.bitmap, rect, style.source);
    } else if (style.kind == Kind::kColour || style.kind == Kind::kColourAlpha) {
        // A kColour record may still carry the alpha of an earlier kColourAlpha, so that field is
        // passed over here.
        canvas.setColour(style.colour, style.kind == Kind::kColour ? kOpaque : style.alpha);
        canvas.fillRect(rect);
    }
}
