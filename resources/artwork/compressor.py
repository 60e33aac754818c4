"""The images of the 7281 compressor. Places and sizes are those of products/compressor/Marisel7281Layout.h."""

import faceplate
import knobs
import lettering
import meters
import palette
import readouts
import scales
import switches
from knobs import Knob
from lettering import signed
from paint import WHITE, Box, downward, faded, fill_box, render

PANEL = Box(0, 0, 530, 166)
GLASS = Box(29, 0, 472, 68)
PLATE = Box(30, 68, 470, 97)

BLUE_KNOB = Knob(46, 19, palette.BLUE)
SILVER_KNOB = Knob(44, 18, palette.SILVER, metal=True)
RED_KNOB = Knob(46, 19, palette.RED)

SCALES = scales.read("compressor")
KNOB_Y = 106
KNOBS = (
    ("THRESHOLD", "dB", 100, BLUE_KNOB, "Thresh"),
    ("RATIO", "", 181, SILVER_KNOB, "Ratio"),
    ("ATTACK", "ms", 265, SILVER_KNOB, "Attack"),
    ("RELEASE", "ms", 349, SILVER_KNOB, "Release"),
    ("GAIN", "dB", 433, RED_KNOB, "Gain"),
)

INPUT_WIDTH, REDUCTION_WIDTH = 137, 138
METER_STEPS = (22, 18, 14, 10, 6, 4, 2, 0)
INPUT_COLOURS = [palette.LAMP_GREEN] * 5 + [palette.LAMP_YELLOW] * 2 + [palette.LAMP_RED]

# The threshold's read-out covers the last eight rows of the In switch, so the caps keep above them.
SWITCH_CAP = Box(5, 8, 27, 20)


def _draw_bridge(context, stereo):
    fill_box(context, GLASS, palette.GLASS)
    # The sheen ends above the meters, whose frames are plain glass.
    sheen = GLASS._replace(height=32)
    fill_box(context, sheen, downward(sheen, (0, faded(WHITE, 0.11)), (1, faded(WHITE, 0))))
    fill_box(context, GLASS._replace(height=1), faded(WHITE, 0.16))

    names = 26
    faceplate.name(context, "COMP", 100.5, names)
    faceplate.name(context, "FEEDBACK", 296.5, names)

    left, scale_baseline = (135, 64) if stereo else (127, 58)
    faceplate.name(context, "INPUT", left + INPUT_WIDTH / 2, names, "dB")
    meters.print_scale(context, left, INPUT_WIDTH, scale_baseline, [signed(-step) for step in METER_STEPS])
    if stereo:
        for channel, baseline in (("L", 43), ("R", 55)):
            lettering.write(context, channel, 130, baseline, lettering.SCALE, palette.QUIET_INK)

    faceplate.name(context, "REDUCTION", 320 + REDUCTION_WIDTH / 2, names, "dB")
    meters.print_scale(context, 320, REDUCTION_WIDTH, 58, map(str, METER_STEPS))


def _background(stereo):
    def draw(context):
        faceplate.chassis(context, PANEL, "7281", "Compressor")
        _draw_bridge(context, stereo)
        faceplate.plate(context, PLATE.corners, PLATE)
        for name, unit, x, knob, parameter in KNOBS:
            knobs.print_scale(context, knob, (x, KNOB_Y), SCALES[parameter])
            faceplate.name(context, name, x, 154, unit)

    return render(PANEL.width, PANEL.height, draw)


def images():
    return {
        "marisel_7281_bak.png": _background(stereo=True),
        "marisel_7281_mono_bak.png": _background(stereo=False),
        "marisel_7281_knb_blue.png": knobs.strip(BLUE_KNOB),
        "marisel_7281_knb_silver.png": knobs.strip(SILVER_KNOB),
        "marisel_7281_knb_red.png": knobs.strip(RED_KNOB),
        "marisel_7281_sw_in.png": switches.strip(37, 40, SWITCH_CAP, "IN", palette.AMBER),
        "marisel_7281_sw_fb.png": switches.strip(37, 40, SWITCH_CAP, "FB", palette.AMBER),
        "marisel_7281_luv_A.png": meters.strip(INPUT_WIDTH, INPUT_COLOURS),
        "marisel_7281_luv_G.png": meters.strip(REDUCTION_WIDTH, [palette.AMBER] * meters.LEDS, from_right=True),
        "textbox_threshold.png": readouts.box(54),
        "textbox_ratio.png": readouts.box(54),
        "textbox_attack.png": readouts.box(44),
        "textbox_release.png": readouts.box(52),
        "textbox_gain.png": readouts.box(47, shown_height=14),
        "textbox_in_psw.png": readouts.box(23),
        "textbox_fb_psw.png": readouts.box(23),
        "textbox_font.png": readouts.font(),
    }
