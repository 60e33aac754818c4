"""Reads the .scales files beside this one, which say what is printed around each knob."""

from pathlib import Path
from typing import NamedTuple


class Scale(NamedTuple):
    numbers: dict  # Position 0..1 -> text. Each stands at a long tick.
    ticks: list  # Positions of the short ticks.


def read(product):
    """The scale of each parameter, by its name."""
    scales = {}
    lines = Path(__file__).with_name(f"{product}.scales").read_text().splitlines()
    for word in (word for line in lines if not line.startswith("#") for word in line.split()):
        text, is_mark, position = word.partition("@")
        if not is_mark:
            scale = Scale({}, [])
            scales.update(dict.fromkeys(word.split(","), scale))
        elif text:
            scale.numbers[float(position)] = text.replace("-", "\N{MINUS SIGN}")
        else:
            scale.ticks.append(float(position))
    return scales
