#!/usr/bin/python3
"""Draws every image of both panels into resources/compressor and resources/equaliser.

Needs Debian's python3-cairo and fonts-roboto-unhinted. The images are committed, so building needs neither: run this
only after changing the artwork, and commit what it writes.
"""

import subprocess
import sys
from pathlib import Path

import compressor
import equaliser
import png

RESOURCES = Path(__file__).resolve().parent.parent


def main():
    # Cairo would quietly letter the panels in some other face.
    if subprocess.run(["fc-list", "--quiet", "Roboto Condensed Medium"]).returncode != 0:
        sys.exit("The lettering needs the package fonts-roboto-unhinted.")
    for product in (compressor, equaliser):
        for name, image in product.images().items():
            (RESOURCES / product.__name__ / name).write_bytes(png.encode(image))


if __name__ == "__main__":
    main()
