"""The type styles of the panels."""

from typing import NamedTuple

import cairo

from paint import fill

LEFT, CENTRE, RIGHT = 0, 0.5, 1


class Style(NamedTuple):
    family: str
    cap_height: int  # Whole pixels, so that the tops and feet of small letters are sharp.
    tracking: float = 0
    bold: bool = False


SCALE = Style("Roboto Condensed Medium", 6, tracking=0.15)
AXIS = Style("Roboto Medium", 7)
NAME = Style("Roboto Medium", 7, tracking=0.7)
UNIT = Style("Roboto Condensed", 7, tracking=0.2)
HEADING = Style("Roboto", 8, tracking=0.8, bold=True)
LEGEND = Style("Roboto", 8, tracking=0.5, bold=True)
BRAND = Style("Roboto", 10, tracking=0.5, bold=True)
PRODUCT = Style("Roboto Medium", 8, tracking=0.3)


def signed(value):
    """A level as scales print it: +6, 0, and a true minus sign."""
    return f"{value:+g}".replace("-", "\N{MINUS SIGN}") if value else "0"


def _select(context, style):
    weight = cairo.FONT_WEIGHT_BOLD if style.bold else cairo.FONT_WEIGHT_NORMAL
    context.select_font_face(style.family, cairo.FONT_SLANT_NORMAL, weight)
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    trial_size = 100
    context.set_font_size(trial_size)
    context.set_font_size(trial_size * style.cap_height / context.text_extents("H").height)


def width_of(context, text, style):
    _select(context, style)
    return sum(context.text_extents(letter).x_advance for letter in text) + style.tracking * (len(text) - 1)


def write(context, text, x, baseline, style, ink, align=CENTRE):
    x -= align * width_of(context, text, style)
    for letter in text:
        context.move_to(x, round(baseline))
        context.text_path(letter)
        x += context.text_extents(letter).x_advance + style.tracking
    fill(context, ink)


def write_runs(context, runs, x, baseline, align=CENTRE):
    """One line made of (text, style, ink) runs."""
    x -= align * sum(width_of(context, text, style) for text, style, _ in runs)
    for text, style, ink in runs:
        write(context, text, x, baseline, style, ink, LEFT)
        x += width_of(context, text, style)
