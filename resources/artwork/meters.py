"""Rows of eight LEDs. The frames are opaque, so their ground is exactly the glass that they lie in."""

import lettering
import palette
from paint import WHITE, Box, darker, downward, faded, fill_box, film_strip, halo, lighter, mixed, radial

LEDS = 8
HEIGHT = 12
PITCH = 17


def _led_centre(width, index):
    return width // 2 + (index - (LEDS - 1) / 2) * PITCH


def _draw_led(context, lens, colour, lit):
    if lit:
        halo(context, lens, 1.5, faded(colour, 0.62), 3)
        fill_box(context, lens, radial(lens.centre, lens.width * 0.6, (0, lighter(colour, 0.7)),
                                       (0.55, lighter(colour, 0.1)), (1, darker(colour, 0.1))), 1.5)
    else:
        dull = mixed(darker(colour, 0.8), (0.13, 0.13, 0.14), 0.3)
        fill_box(context, lens, downward(lens, (0, lighter(dull, 0.05)), (1, darker(dull, 0.25))), 1.5)
    fill_box(context, Box(lens.x + 1, lens.y, lens.width - 2, 1), faded(WHITE, 0.22 if lit else 0.08))


def strip(width, colours, from_right=False):
    """Frame k has k LEDs lit. `colours` runs from left to right."""

    def draw(context, count):
        fill_box(context, Box(0, 0, width, HEIGHT), palette.GLASS)
        for index, colour in enumerate(colours):
            rank = LEDS - 1 - index if from_right else index
            _draw_led(context, Box(_led_centre(width, index) - 6.5, 3, 13, 6), colour, rank < count)

    return film_strip(width, HEIGHT, range(LEDS + 1), draw)


def print_scale(context, left, width, baseline, numbers):
    for index, text in enumerate(numbers):
        lettering.write(context, text, left + _led_centre(width, index), baseline, lettering.SCALE, palette.SCALE_INK)
