"""The metalwork: painted plates on a dark chassis, between two brushed cheeks that carry the names."""

import math

import cairo

import lettering
import palette
from paint import (BLACK, WHITE, Box, clipped, darker, downward, faded, fill, fill_box, fill_circle, grain,
                   lighter, on_dial, radial, rgb, rounded_polygon)

CHEEK_WIDTH = 28
PLATE_CORNER = 3


def plate(context, corners, face, stripe=None):
    """One painted plate. All the plates of a `face` share its light; `stripe` edges and faintly tints this one."""

    def outline(dy=0):
        rounded_polygon(context, [(x, y + dy) for x, y in corners], PLATE_CORNER)

    outline()
    with clipped(context):
        fill_box(context, face, downward(face, (0, palette.PLATE_TOP), (1, palette.PLATE_BOTTOM)))
        lamp = (face.x + face.width * 0.38, face.y - face.height * 0.4)
        fill_box(context, face, radial(lamp, face.width * 0.62, (0, faded(WHITE, 0.07)), (1, faded(WHITE, 0))))
        grain(context, face, 0.016)
        # What the plate, moved by a pixel, leaves uncovered is its upper or its lower edge.
        context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        for dy, ink in ((1, faded(WHITE, 0.17)), (-1, faded(BLACK, 0.3))):
            context.rectangle(*face.grown(2))
            outline(dy)
            fill(context, ink)
        if stripe:
            top, bottom = min(y for _, y in corners), max(y for _, y in corners)
            fill_box(context, face, faded(stripe, 0.028))
            for y in (top, bottom - 2):
                fill_box(context, Box(face.x, y, face.width, 2), stripe)


def _screw(context, centre, turn):
    radius = 4.5
    rim = Box(centre[0] - radius - 1, centre[1] - radius - 1, 2 * radius + 2, 2 * radius + 2)
    fill_circle(context, centre, radius + 1.3, downward(rim, (0, faded(BLACK, 0.45)), (1, faded(WHITE, 0.75))))
    fill_circle(context, centre, radius + 0.3, rgb(0x101215))
    fill_circle(context, centre, radius - 0.3,
                downward(rim, (0, rgb(0x7B828B)), (0.55, rgb(0x363B42)), (1, rgb(0x1E2126))))
    for dy, ink in ((0.6, faded(WHITE, 0.3)), (0, rgb(0x07080A))):
        for corner in range(6):
            x, y = on_dial(centre, 2.4, turn + 60 * corner)
            context.line_to(x, y + dy)
        fill(context, ink)


def _cheek(context, box, runs):
    fill_box(context, box, downward(box, (0, lighter(palette.ALUMINIUM, 0.42)), (0.3, lighter(palette.ALUMINIUM, 0.12)),
                                    (0.7, darker(palette.ALUMINIUM, 0.06)), (1, darker(palette.ALUMINIUM, 0.2))))
    grain(context, box, 0.07, stretch=(18, 0.6))
    fill_box(context, Box(box.x, box.y, box.width, 1), faded(WHITE, 0.7))
    fill_box(context, Box(box.x, box.y, 1, box.height), faded(WHITE, 0.45))
    fill_box(context, Box(box.right - 1, box.y, 1, box.height), faded(BLACK, 0.28))
    fill_box(context, Box(box.x, box.bottom - 1, box.width, 1), faded(BLACK, 0.4))

    x, y = box.centre
    _screw(context, (x, box.y + 12), turn=box.x + 10)
    _screw(context, (x, box.bottom - 12), turn=box.x + 35)

    # Engraved: the lower wall of each letter catches the light.
    for dy, ink in ((0.8, faded(WHITE, 0.65)), (0, palette.ENGRAVING)):
        context.save()
        context.translate(x, y + dy)
        context.rotate(-math.pi / 2)
        lettering.write_runs(context, [(text, style, ink) for text, style in runs], 0, lettering.BRAND.cap_height / 2)
        context.restore()


def chassis(context, box, number, product):
    """The bare unit, with the maker on the left cheek and the product on the right."""
    fill_box(context, box, palette.CHASSIS)
    _cheek(context, Box(box.x, box.y, CHEEK_WIDTH, box.height),
           [("Qelvo ", lettering.BRAND), ("Marisel", lettering.BRAND)])
    _cheek(context, Box(box.right - CHEEK_WIDTH, box.y, CHEEK_WIDTH, box.height),
           [(f"{number} ", lettering.BRAND), (f" {product}", lettering.PRODUCT)])


def name(context, text, x, baseline, unit=""):
    runs = [(text, lettering.NAME, palette.INK)]
    if unit:
        runs.append((f"  {unit}", lettering.UNIT, palette.QUIET_INK))
    lettering.write_runs(context, runs, x, baseline)
