"""The images of the 7269 equaliser. Places and sizes are those of products/equaliser/Marisel7269Layout.h."""

import faceplate
import knobs
import lettering
import palette
import readouts
import scales
import switches
from knobs import Knob
from lettering import signed
from paint import BLACK, Box, fill_box, film_strip, lighter, radial, render, rgb

PANEL = Box(0, 0, 640, 399)
UNIT = Box(0, 228, 640, 171)

# The curves of the graph, at rest and lit: the sum, then the five bands.
CURVES_DARK = [rgb(code) for code in (0x969696, 0x9A5A00, 0xA38B00, 0x57B548, 0x007A7B, 0x7B298B)]
CURVES_BRIGHT = [rgb(code) for code in (0xFFFFFF, 0xF39A00, 0xEAE008, 0x00FF00, 0x00FFFF, 0xBD5BFD)]
# The same hues, as paint and lamps.
LF, LMF, MF, HMF, HF = (rgb(code) for code in (0xF5A133, 0xE9D84A, 0x68D465, 0x45CFD2, 0xBF85F5))

BLUE_KNOB = Knob(32, 13, palette.BLUE)
RED_KNOB = Knob(42, 17, palette.RED)
SILVER_KNOB = Knob(42, 17, palette.SILVER, metal=True)
COOL_SILVER_KNOB = Knob(42, 17, palette.COOL_SILVER, metal=True)

SCALES = scales.read("equaliser")

# A read-out pops up under each knob and must not cut into its name. A small knob's name ends just above that box; a
# large knob's has no room there, and stands where the box replaces it. Baselines, from the knob's centre:
OVER_UPPER_BOX, OVER_LOWER_BOX, IN_UPPER_BOX, IN_LOWER_BOX = 32, 33, 43, 42
KNOBS = (
    ("TRIM", (80, 341), IN_LOWER_BOX, RED_KNOB, "Trim"),
    ("FREQ", (114, 268), OVER_UPPER_BOX, BLUE_KNOB, "LF:Freq"),
    ("GAIN", (151, 341), IN_LOWER_BOX, SILVER_KNOB, "LF:Gain"),
    ("Q", (188, 268), OVER_UPPER_BOX, BLUE_KNOB, "LMF:Q"),
    ("FREQ", (262, 268), OVER_UPPER_BOX, BLUE_KNOB, "LMF:Freq"),
    ("GAIN", (225, 341), IN_LOWER_BOX, SILVER_KNOB, "LMF:Gain"),
    ("GAIN", (339, 265), IN_UPPER_BOX, SILVER_KNOB, "MF:Gain"),
    ("Q", (302, 341), OVER_LOWER_BOX, BLUE_KNOB, "MF:Q"),
    ("FREQ", (376, 341), OVER_LOWER_BOX, BLUE_KNOB, "MF:Freq"),
    ("Q", (415, 268), OVER_UPPER_BOX, BLUE_KNOB, "HMF:Q"),
    ("FREQ", (490, 268), OVER_UPPER_BOX, BLUE_KNOB, "HMF:Freq"),
    ("GAIN", (453, 341), IN_LOWER_BOX, COOL_SILVER_KNOB, "HMF:Gain"),
    ("FREQ", (564, 268), OVER_UPPER_BOX, BLUE_KNOB, "HF:Freq"),
    ("GAIN", (531, 341), IN_LOWER_BOX, COOL_SILVER_KNOB, "HF:Gain"),
)

# With the middle of the switch's top edge.
SWITCH_NAMES = (("BYPASS", 56, 254), ("BAND", 225, 254), ("BAND", 339, 329), ("BAND", 452, 254), ("LF/HF", 586, 329))
SWITCH_CAP = Box(5, 6, 24, 19)

# The two rows of knobs are staggered, so the plates interlock. A seam is its x in the upper and in the lower row.
SEAMS = ((29, 29), (83, 115), (151, 188), (299, 266), (379, 412), (527, 492), (611, 611))
PLATES = (("", None), ("LF", LF), ("LMF", LMF), ("MF", MF), ("HMF", HMF), ("HF", HF))
PLATE_TOP, BEND_TOP, BEND_BOTTOM, PLATE_BOTTOM = 229, 297, 327, 398


def _seam(upper, lower, side):
    """From top to bottom, the edge of the plate on the right (`side` 1) or on the left (-1) of a seam."""
    if upper == lower:
        return [(upper + side, PLATE_TOP), (lower + side, PLATE_BOTTOM)]
    # Keeps the gap as wide along the slant as elsewhere.
    shift = 0.45 * (side if lower < upper else -side)
    return [(upper + side, PLATE_TOP), (upper + side, BEND_TOP + shift), (lower + side, BEND_BOTTOM + shift),
            (lower + side, PLATE_BOTTOM)]


def _draw_background(context):
    fill_box(context, PANEL, BLACK)
    lettering.write(context, "dB", 21, 19, lettering.AXIS, palette.QUIET_INK, lettering.RIGHT)
    lettering.write(context, "Hz", 33, 217, lettering.AXIS, palette.QUIET_INK, lettering.LEFT)

    faceplate.chassis(context, UNIT, "7269", "Equaliser")
    for (heading, colour), left, right in zip(PLATES, SEAMS, SEAMS[1:]):
        faceplate.plate(context, _seam(*right, -1) + _seam(*left, 1)[::-1], UNIT, colour)
        if heading:
            lettering.write(context, heading, left[0] + 6, 243, lettering.HEADING, colour, lettering.LEFT)
    for name, (x, y), drop, knob, parameter in KNOBS:
        knobs.print_scale(context, knob, (x, y), SCALES[parameter])
        faceplate.name(context, name, x, y + drop)
    for name, x, top in SWITCH_NAMES:
        faceplate.name(context, name, x, top)


def _draw_handle(context, colour):
    bead = Box(0, 0, 5, 5)
    fill_box(context, bead, radial((2.2, 2), 3.2, (0, lighter(colour, 0.55)), (0.6, colour), (1, colour)), 1.6)


def _axis_labels(texts, x, align):
    def draw(context, text):
        lettering.write(context, text, x, 8, lettering.AXIS, palette.SCALE_INK, align)

    return film_strip(18, 9, texts, draw)


def _switch(legend, colour):
    return switches.strip(34, 32, SWITCH_CAP, legend, colour)


def images():
    return {
        "marisel_7269_textbox_back.png": render(PANEL.width, PANEL.height, _draw_background),
        "marisel_7269_knb_blue.png": knobs.strip(BLUE_KNOB),
        "marisel_7269_knb_red.png": knobs.strip(RED_KNOB),
        "marisel_7269_knb_silver.png": knobs.strip(SILVER_KNOB),
        "marisel_7269_knb_silver2.png": knobs.strip(COOL_SILVER_KNOB),
        "marisel_7269_AllBypass.png": _switch("ALL", palette.LAMP_RED),
        "marisel_7269_LMF_in.png": _switch("IN", LMF),
        "marisel_7269_MF_in.png": _switch("IN", MF),
        "marisel_7269_HMF_in.png": _switch("IN", HMF),
        "marisel_7269_LF_HF_in.png": _switch("IN", palette.LAMP_WHITE),
        "textbox_trim.png": readouts.box(54),
        "textbox_gain.png": readouts.box(54),
        "textbox_frq.png": readouts.box(54),
        "textbox_hmf_frq.png": readouts.box(52),
        "textbox_hf_frq.png": readouts.box(52),
        "textbox_q.png": readouts.box(30),
        "textbox_psw.png": readouts.box(23),
        "textbox_font.png": readouts.font(),
        "Pointer.png": film_strip(5, 5, CURVES_DARK + CURVES_BRIGHT, _draw_handle),
        "marisel_7269_graph_text_Hz.png": _axis_labels(("20", "100", "1k", "10k", "40k"), 9.5, lettering.CENTRE),
        "marisel_7269_graph_text_dB.png": _axis_labels([signed(level) for level in (12, 6, 0, -6, -12)], 18,
                                                       lettering.RIGHT),
    }
