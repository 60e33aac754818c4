"""Writes PNG files that are quick to decode, since decoding is most of the time that a panel takes to open.

Rows are not filtered, which for these images is smaller as well, and there is no chunk but the three required.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BITS_PER_CHANNEL = 8
RGB, RGBA = 2, 6
NO_FILTER = b"\0"
OPAQUE = 255


def _chunk(kind, data=b""):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _channels(pixel):
    """Red, green, blue and alpha of one of cairo's pixels, whose colours are multiplied by the alpha."""
    alpha, *colours = pixel.to_bytes(4, "big")
    return bytes([(colour * OPAQUE + alpha // 2) // alpha if alpha else 0 for colour in colours] + [alpha])


def encode(image):
    width, height = image.get_width(), image.get_height()
    image.flush()
    pixels = [_channels(pixel) for pixel in image.get_data().cast("I")]
    opaque = all(pixel[3] == OPAQUE for pixel in pixels)
    if opaque:
        pixels = [pixel[:3] for pixel in pixels]
    rows = b"".join(NO_FILTER + b"".join(pixels[row * width:(row + 1) * width]) for row in range(height))
    header = struct.pack(">IIBBxxx", width, height, BITS_PER_CHANNEL, RGB if opaque else RGBA)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND")
