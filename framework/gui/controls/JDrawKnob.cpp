/*
 * Paints one knob record, and draws nothing unless its kind is kBitmap and it has a bitmap.
 */
#include "framework/gui/controls/JDrawKnob.h"

#include "framework/graphics/JCanvas.h"

void drawKnobImage(JCanvas& canvas, uint32_t, const JRect& knobRect, const JKnobImage& knob) {
    if (knob.kind == JKnobImage::Kind::kBitmap && knob.bitmap) canvas.drawBitmap(*knob.bitmap, knobRect, knob.source);
}
