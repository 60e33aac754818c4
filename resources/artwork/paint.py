"""Drawing primitives. Coordinates are pixels of the finished image; colours are (r, g, b[, a]) in 0..1."""

import math
import random
from contextlib import contextmanager
from typing import NamedTuple

import cairo

OVERSAMPLING = 4


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def corners(self):
        return [(self.x, self.y), (self.right, self.y), (self.right, self.bottom), (self.x, self.bottom)]

    def grown(self, amount):
        return Box(self.x - amount, self.y - amount, self.width + 2 * amount, self.height + 2 * amount)

    def moved(self, dx, dy):
        return Box(self.x + dx, self.y + dy, self.width, self.height)


def rgb(code):
    return tuple((code >> shift & 0xFF) / 255 for shift in (16, 8, 0))


def faded(colour, alpha):
    return (*colour[:3], alpha)


def mixed(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


BLACK = rgb(0x000000)
WHITE = rgb(0xFFFFFF)


def lighter(colour, amount):
    return mixed(colour, WHITE, amount)


def darker(colour, amount):
    return mixed(colour, BLACK, amount)


# Images


def render(width, height, draw):
    """The image that `draw(context)` paints, drawn oversampled and averaged down."""
    large = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * OVERSAMPLING, height * OVERSAMPLING)
    large.set_device_scale(OVERSAMPLING, OVERSAMPLING)
    draw(cairo.Context(large))

    image = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(image)
    context.set_source_surface(large)
    context.get_source().set_filter(cairo.FILTER_GOOD)
    context.get_source().set_extend(cairo.EXTEND_PAD)
    context.paint()
    return image


def stack(frames):
    """A film strip: frames of one size, the first on top."""
    width, height = frames[0].get_width(), frames[0].get_height()
    strip = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height * len(frames))
    context = cairo.Context(strip)
    for index, frame in enumerate(frames):
        context.set_source_surface(frame, 0, index * height)
        context.paint()
    return strip


def film_strip(width, height, states, draw):
    """One frame for each of `states`, painted by `draw(context, state)`."""
    return stack([render(width, height, lambda context: draw(context, state)) for state in states])


# Paths


def on_dial(centre, radius, degrees):
    """The point at an angle measured clockwise from straight down, as the knobs turn."""
    angle = math.radians(degrees)
    return centre[0] - radius * math.sin(angle), centre[1] + radius * math.cos(angle)


def circle(context, centre, radius):
    context.new_sub_path()
    context.arc(*centre, radius, 0, math.tau)


def rounded_box(context, box, radius):
    rounded_polygon(context, box.corners, radius)


def rounded_polygon(context, corners, radius):
    def towards(origin, target, distance):
        return mixed(origin, target, distance / math.dist(origin, target))

    # Control points this far from the corner make a cubic curve pass for a quarter circle.
    handle = radius * 0.448
    context.new_sub_path()
    for index, corner in enumerate(corners):
        before, after = corners[index - 1], corners[(index + 1) % len(corners)]
        context.line_to(*towards(corner, before, radius))
        context.curve_to(*towards(corner, before, handle), *towards(corner, after, handle),
                         *towards(corner, after, radius))
    context.close_path()


# Inks


def _with_stops(gradient, stops):
    for offset, colour in stops:
        gradient.add_color_stop_rgba(offset, *(*colour, 1)[:4])
    return gradient


def linear(start, end, *stops):
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def downward(box, *stops):
    return linear((0, box.y), (0, box.bottom), *stops)


def radial(centre, radius, *stops):
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), stops)


def set_ink(context, ink):
    if isinstance(ink, cairo.Pattern):
        context.set_source(ink)
    else:
        context.set_source_rgba(*ink)


def fill(context, ink):
    set_ink(context, ink)
    context.fill()


def stroke(context, ink, width, cap=cairo.LINE_CAP_BUTT):
    set_ink(context, ink)
    context.set_line_width(width)
    context.set_line_cap(cap)
    context.stroke()


def fill_box(context, box, ink, radius=0):
    if radius > 0:
        rounded_box(context, box, radius)
    else:
        context.rectangle(*box)
    fill(context, ink)


def fill_circle(context, centre, radius, ink):
    circle(context, centre, radius)
    fill(context, ink)


def line(context, start, end, ink, width, cap=cairo.LINE_CAP_BUTT):
    context.move_to(*start)
    context.line_to(*end)
    stroke(context, ink, width, cap)


@contextmanager
def clipped(context):
    """Confines the enclosed drawing to the current path."""
    context.save()
    context.clip()
    yield
    context.restore()


# Light and material


def halo(context, box, radius, colour, reach):
    """A shadow or a glow: `colour` over the box, dying away within `reach` pixels around it."""
    layers = 12
    for layer in range(layers):
        spread = reach * ((layer + 1) / layers) ** 1.6
        fill_box(context, box.grown(spread), faded(colour, colour[3] / layers), radius + spread)


def round_shadow(context, centre, radius, softness, darkness):
    outer = radius + softness
    inner = (radius - softness) / outer
    stops = [(inner + (1 - inner) * step / 8, faded(BLACK, darkness * (1 + math.cos(math.pi * step / 8)) / 2))
             for step in range(9)]
    fill_circle(context, centre, outer, radial(centre, outer, *stops))


def sweep(context, centre, radius, colour_at):
    """A disc whose colour depends on the dial angle, as turned metal reflects."""
    step = 3
    mesh = cairo.MeshPattern()
    for degrees in range(0, 360, step):
        mesh.begin_patch()
        mesh.move_to(*centre)
        for corner in (on_dial(centre, radius + 1, degrees), on_dial(centre, radius + 1, degrees + step), centre):
            mesh.line_to(*corner)
        for corner, angle in enumerate((degrees, degrees, degrees + step, degrees + step)):
            mesh.set_corner_color_rgb(corner, *colour_at(angle))
        mesh.end_patch()
    fill_circle(context, centre, radius, mesh)


def grain(context, box, strength, stretch=(1, 1)):
    """Fine light and dark specks; stretched along one axis, they are brush marks. The same on every run."""
    columns, rows = math.ceil(box.width / stretch[0]) + 1, math.ceil(box.height / stretch[1]) + 1
    stride = cairo.FORMAT_A8.stride_for_width(columns)
    specks = random.Random(repr(box))
    for colour in (WHITE, BLACK):
        mask = cairo.ImageSurface.create_for_data(bytearray(specks.randbytes(stride * rows)), cairo.FORMAT_A8, columns,
                                                  rows, stride)
        context.rectangle(*box)
        with clipped(context):
            context.translate(box.x, box.y)
            context.scale(*stretch)
            set_ink(context, faded(colour, strength))
            pattern = cairo.SurfacePattern(mask)
            pattern.set_extend(cairo.EXTEND_PAD)
            context.mask(pattern)
