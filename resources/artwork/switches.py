"""Latching push buttons: a dark cap standing proud when off, pushed in and lit from behind when on."""

import lettering
from paint import (BLACK, WHITE, Box, darker, downward, faded, fill_box, film_strip, halo, lighter, radial, rgb,
                   rounded_box, stroke)

CORNER = 2.5


def _draw_off(context, cap, legend):
    halo(context, cap.moved(0.4, 1.6), CORNER, faded(BLACK, 1), 2)
    fill_box(context, cap, rgb(0x15171B), CORNER)
    face = Box(cap.x, cap.y - 1, cap.width, cap.height - 1)
    fill_box(context, face, downward(face, (0, rgb(0x555B64)), (0.5, rgb(0x3A3F46)), (1, rgb(0x2D3137))), CORNER)
    _finish(context, face, legend, rgb(0xB4BAC2), 0.4)


def _draw_on(context, cap, legend, colour):
    halo(context, cap, CORNER, faded(colour, 0.5), 4)
    fill_box(context, cap.grown(0.8), darker(colour, 0.72), CORNER + 0.8)
    fill_box(context, cap, radial(cap.centre, cap.width * 0.66, (0, lighter(colour, 0.62)),
                                  (0.55, lighter(colour, 0.14)), (1, darker(colour, 0.2))), CORNER)
    _finish(context, cap, legend, darker(colour, 0.86), 0.55)


def _finish(context, face, legend, ink, shine):
    rounded_box(context, face.grown(-0.5), CORNER - 0.5)
    stroke(context, downward(face, (0, faded(WHITE, shine)), (0.2, faded(WHITE, 0.08)), (1, faded(BLACK, 0.2))), 1)
    x, y = face.centre
    lettering.write(context, legend, x, y + lettering.LEGEND.cap_height / 2 + 0.1, lettering.LEGEND, ink)


def strip(width, height, cap, legend, colour):
    """Two frames, off and on. `cap` is the button's place within a frame, with 4 pixels around it for the glow."""

    def draw(context, on):
        socket = cap.grown(1.5)
        fill_box(context, socket.moved(0, 0.8), faded(WHITE, 0.16), CORNER + 1.5)
        fill_box(context, socket, rgb(0x050607), CORNER + 1.5)
        if on:
            _draw_on(context, cap, legend, colour)
        else:
            _draw_off(context, cap, legend)

    return film_strip(width, height, (False, True), draw)
