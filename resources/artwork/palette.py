"""The colours that make the two panels one family."""

from paint import rgb

# Light falls from above, a little from the left. A dial angle: 180 is straight up.
LIGHT_ANGLE = 155

CHASSIS = rgb(0x0B0D10)
PLATE_TOP = rgb(0x3B4654)
PLATE_BOTTOM = rgb(0x252D37)
ALUMINIUM = rgb(0xC6C9CC)
GLASS = rgb(0x07080A)

INK = rgb(0xF4EFE3)
SCALE_INK = rgb(0xE2E6EA)
QUIET_INK = rgb(0x9CA8B6)
ENGRAVING = rgb(0x1B222B)

BLUE = rgb(0x2F7FD0)
RED = rgb(0xD23B30)
SILVER = rgb(0xCFD0CF)
COOL_SILVER = rgb(0xCAD0D6)

AMBER = rgb(0xFFB23E)
LAMP_GREEN = rgb(0x4BE36E)
LAMP_YELLOW = rgb(0xFFD53E)
LAMP_RED = rgb(0xFF5140)
LAMP_WHITE = rgb(0xF3E6CC)
