"""The boxes that pop up with a knob's value, and the pixel font written in them."""

import cairo

import palette
from paint import BLACK, Box, darker, faded, fill_box, linear, render, rgb, stack

BOX_HEIGHT = 15
GLYPH_WIDTH, GLYPH_HEIGHT = 6, 11
GLYPH_LEFT, GLYPH_TOP = 1, 2

# The glyphs in the order of the strip, five dots wide. The narrowest frequency box ends with its text and may begin
# two pixels into it, so "z" leaves its last column free and "1" its first.
SHEETS = {
    "0123456789 .": """
        .###. ..#.. .###. .###. ...#. ##### ..##. ##### .###. .###. ..... .....
        #...# .##.. #...# #...# ..##. #.... .#... ....# #...# #...# ..... .....
        #...# ..#.. ....# ....# .#.#. ####. #.... ...#. #...# #...# ..... .....
        #...# ..#.. ...#. ..##. #..#. ....# ####. ...#. .###. .#### ..... .....
        #...# ..#.. ..#.. ....# ##### ....# #...# ..#.. #...# ....# ..... .....
        #...# ..#.. .#... #...# ...#. #...# #...# ..#.. #...# ...#. ..... .##..
        .###. .###. ##### .###. ...#. .###. .###. ..#.. .###. .##.. ..... .##..
        """,
    ",=/-+mk:Hzd": """
        ..... ..... ....# ..... ..... ..... #.... ..... #...# ..... ....#
        ..... ..... ...#. ..... ..#.. ..... #.... ..... #...# ..... ....#
        ..... ##### ...#. ..... ..#.. ####. #..#. ..#.. #...# ####. .####
        ..... ..... ..#.. .#### ##### #.#.# #.#.. ..... ##### ...#. #...#
        ..... ##### .#... ..... ..#.. #.#.# ###.. ..... #...# .##.. #...#
        .##.. ..... .#... ..... ..#.. #.#.# #..#. ..#.. #...# #.... #...#
        .##.. ..... #.... ..... ..... #.#.# #...# ..... #...# ####. .####
        ..#.. ..... ..... ..... ..... ..... ..... ..... ..... ..... .....
        .#... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....
        """,
    "BsecLIMTFON": """
        ####. ..... ..... ..... #.... .###. #...# ##### ##### ##### #...#
        #...# ..... ..... ..... #.... ..#.. ##.## ..#.. #.... #...# ##..#
        #...# .#### .###. .###. #.... ..#.. #.#.# ..#.. #.... #...# ##..#
        ####. #.... #...# #...# #.... ..#.. #.#.# ..#.. ####. #...# #.#.#
        #...# .###. ##### #.... #.... ..#.. #...# ..#.. #.... #...# #..##
        #...# ....# #.... #...# #.... ..#.. #...# ..#.. #.... #...# #..##
        ####. ####. .###. .###. ##### .###. #...# ..#.. #.... ##### #...#
        """,
}

DOT = rgb(0xFFE7B8)
DIM_RIM = rgb(0x2B2417)
DOT_SURROUND = faded(BLACK, 0.7)


def _glyph(rows):
    image = cairo.ImageSurface(cairo.FORMAT_ARGB32, GLYPH_WIDTH, GLYPH_HEIGHT)
    context = cairo.Context(image)
    context.set_operator(cairo.OPERATOR_SOURCE)
    dots = [Box(GLYPH_LEFT + x, GLYPH_TOP + y, 1, 1)
            for y, row in enumerate(rows) for x, mark in enumerate(row) if mark == "#"]
    # The dark surround is lost in a box; it keeps the band names legible where they cross the curves of the graph.
    for dot in dots:
        fill_box(context, dot.grown(1), DOT_SURROUND)
    for dot in dots:
        fill_box(context, dot, DOT)
    return image


def font():
    glyphs = []
    for characters, sheet in SHEETS.items():
        columns = list(zip(*(row.split() for row in sheet.strip().splitlines())))
        assert len(columns) == len(characters), characters
        glyphs += [_glyph(rows) for rows in columns]
    return stack(glyphs)


def box(width, shown_height=BOX_HEIGHT):
    """`shown_height` is for a read-out that shows less than the whole image."""

    def draw(context):
        outline = Box(0, 0, width, shown_height)
        # The rim dies away towards the sides, where the text comes right up to it.
        fill_box(context, outline, linear((0, 0), (width, 0), (0, DIM_RIM), (0.5, darker(palette.AMBER, 0.12)),
                                          (1, DIM_RIM)), 3)
        fill_box(context, outline.grown(-1), palette.GLASS, 2)

    return render(width, BOX_HEIGHT, draw)
