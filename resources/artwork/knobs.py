"""Knobs: a fluted black body under a coloured or a turned-metal cap, and the scale printed around it."""

import math
from typing import NamedTuple

import cairo

import lettering
import palette
from paint import (BLACK, WHITE, circle, clipped, darker, faded, fill_circle, film_strip, lighter, line, linear,
                   mixed, on_dial, radial, rgb, round_shadow, stroke, sweep)

FRAMES = 101
FIRST_ANGLE, LAST_ANGLE = 30, 330

HALF_NUMBER_HEIGHT = lettering.SCALE.cap_height / 2
END_GAP = 10

BODY_DARK = rgb(0x08090B)
BODY_LIGHT = rgb(0x5A6068)


class Knob(NamedTuple):
    size: int  # The side of a frame, shadow included.
    radius: float
    colour: tuple
    metal: bool = False


def angle_at(position):
    return FIRST_ANGLE + (LAST_ANGLE - FIRST_ANGLE) * position


def _facing_light(degrees):
    """1 for a slope that faces the light, 0 for one that faces away."""
    return (1 + math.cos(math.radians(degrees - palette.LIGHT_ANGLE))) / 2


def _lit_across(centre, radius, *stops):
    return linear(on_dial(centre, radius, palette.LIGHT_ANGLE), on_dial(centre, -radius, palette.LIGHT_ANGLE), *stops)


def _draw_body(context, centre, radius, pointer):
    flutes = 2 * round(radius * 0.42)

    def flute_phase(degrees):
        return math.radians(degrees - pointer) * flutes

    def shade(degrees):
        # The walls of a flute lean sideways, so that one catches the light while the other loses it.
        lean = 38 * math.sin(flute_phase(degrees))
        return mixed(BODY_DARK, BODY_LIGHT, 0.1 + 0.9 * _facing_light(degrees + lean)**2.2)

    def outline():
        for degrees in range(360):
            hollow = max(0, -math.cos(flute_phase(degrees)) + 0.3) / 1.3
            context.line_to(*on_dial(centre, radius * (1 - 0.045 * hollow), degrees))
        context.close_path()

    outline()
    stroke(context, faded(BLACK, 0.85), 1.2)
    outline()
    with clipped(context):
        sweep(context, centre, radius, shade)
        fill_circle(context, centre, radius,
                    radial(centre, radius, (0.84, faded(BLACK, 0)), (1, faded(BLACK, 0.4))))
    shoulder = radius * 0.83
    fill_circle(context, centre, shoulder, _lit_across(centre, shoulder, (0, rgb(0x6A7079)), (0.45, rgb(0x23262B)),
                                                       (1, rgb(0x0C0D10))))
    fill_circle(context, centre, shoulder - 0.8, _lit_across(centre, shoulder, (0, rgb(0x2A2E34)), (1, rgb(0x141619))))


def _draw_metal_cap(context, centre, radius, colour):
    def reflection(degrees):
        across = abs(math.cos(math.radians(degrees - palette.LIGHT_ANGLE + 15)))
        return mixed(darker(colour, 0.24), lighter(colour, 0.8), across**3 * (0.62 + 0.38 * _facing_light(degrees)))

    sweep(context, centre, radius, reflection)
    for groove in range(1, int(radius / 1.3)):
        circle(context, centre, groove * 1.3)
        stroke(context, faded(BLACK, 0.05), 0.5)


def _draw_coloured_cap(context, centre, radius, colour):
    fill_circle(context, centre, radius,
                _lit_across(centre, radius, (0, lighter(colour, 0.16)), (0.5, colour), (1, darker(colour, 0.36))))
    sheen = on_dial(centre, radius * 0.5, palette.LIGHT_ANGLE)
    fill_circle(context, centre, radius, radial(sheen, radius * 0.9, (0, faded(WHITE, 0.16)), (1, faded(WHITE, 0))))


def _draw_frame(context, knob, position):
    centre = (knob.size / 2, knob.size / 2)
    pointer = angle_at(position)
    margin = knob.size / 2 - knob.radius
    round_shadow(context, on_dial(centre, -margin * 0.4, palette.LIGHT_ANGLE), knob.radius, margin * 0.6, 0.8)
    _draw_body(context, centre, knob.radius, pointer)

    cap = knob.radius * 0.7
    fill_circle(context, centre, cap + 0.6, faded(BLACK, 0.8))
    (_draw_metal_cap if knob.metal else _draw_coloured_cap)(context, centre, cap, knob.colour)
    circle(context, centre, cap - 0.45)
    bevel = _lit_across(centre, cap, (0, faded(WHITE, 0.75)), (0.5, faded(WHITE, 0.05)), (1, faded(BLACK, 0.35)))
    stroke(context, bevel, 0.9)

    def mark(start, end, ink, width, cap_style=cairo.LINE_CAP_ROUND):
        line(context, on_dial(centre, start, pointer), on_dial(centre, end, pointer), ink, width, cap_style)

    width = 1.1 + knob.radius * 0.06
    if knob.metal:
        mark(cap * 0.12, cap - 0.4, rgb(0x0A0B0E), width + 0.2)
        mark(cap + 0.6, knob.radius - 0.3, WHITE, width, cairo.LINE_CAP_BUTT)
    else:
        mark(cap * 0.2, knob.radius - 1.3, faded(BLACK, 0.3), width + 1.1)
        mark(cap * 0.2, knob.radius - 1.3, WHITE, width)


def strip(knob):
    positions = [frame / (FRAMES - 1) for frame in range(FRAMES)]
    return film_strip(knob.size, knob.size, positions, lambda context, position: _draw_frame(context, knob, position))


def _place_on_ray(half_width, radius, degrees):
    """From the knob's centre, the middle of a number that stands on its tick's ray, just clear of `radius`."""

    def clearance(x, y):
        return math.hypot(max(abs(x) - half_width, 0), max(abs(y) - HALF_NUMBER_HEIGHT, 0))

    distance = radius
    while clearance(*on_dial((0, 0), distance, degrees)) < radius:
        distance += 0.1
    return on_dial((0, 0), distance, degrees)


def _place_under_end(half_width, radius, degrees):
    """The same for an end of the scale. No arc is in its way, so both ends share a line and only keep apart."""
    y = on_dial((0, 0), radius, degrees)[1] + HALF_NUMBER_HEIGHT
    x = -y * math.tan(math.radians(degrees))
    return math.copysign(max(abs(x), half_width + END_GAP / 2), x), y


def print_scale(context, knob, centre, scale):
    """What the faceplate shows of a knob: the wide part of its shadow, its ticks and its numbers."""
    shadow_centre = on_dial(centre, -knob.radius * 0.3, palette.LIGHT_ANGLE)
    round_shadow(context, shadow_centre, knob.radius, knob.radius * 0.42, 0.5)

    # The ticks hang from an arc: one that stood free beside its number would read as a minus sign.
    arc = knob.radius * 1.18 + 1.1
    context.arc(*centre, arc, math.radians(FIRST_ANGLE + 90), math.radians(LAST_ANGLE + 90))
    stroke(context, faded(palette.QUIET_INK, 0.7), 0.9)
    for positions, length, ink, width in ((scale.ticks, 1.8, palette.QUIET_INK, 0.9),
                                          (scale.numbers, 2.6, palette.INK, 1.3)):
        for degrees in map(angle_at, positions):
            line(context, on_dial(centre, arc - length, degrees), on_dial(centre, arc + 0.45, degrees), ink, width)

    for position, text in scale.numbers.items():
        half_width = lettering.width_of(context, text, lettering.SCALE) / 2
        if position in (0, 1):
            x, y = _place_under_end(half_width, arc + knob.radius * 0.2, angle_at(position))
        else:
            x, y = _place_on_ray(half_width, arc + 2.4, angle_at(position))
        lettering.write(context, text, centre[0] + x, centre[1] + y + HALF_NUMBER_HEIGHT, lettering.SCALE,
                        palette.SCALE_INK)
