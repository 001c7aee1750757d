"""The forehead thermometer, its read-out, the blinking target and the hints' size: the delivery and baby-care rooms share them."""

from kit.files import Picture
from kit.paint import at, clip, flat, glow, inked, line, merged, solid
from kit.palette import BERRY, CORAL, INK, LEAF, MINT, ROSE, SKY, SNOW, SUN, WHITE
from kit.shapes import arc, box, circle, heart, polygon
from kit.text import lettering
from rooms.parts import hint, step_icon, target

# Both rooms take the thermometer by the right half of this canvas, and aim it by a point at its nozzle or in its beam.
CANVAS = (226, 232)
NOZZLE = (116, 62)
IN_HAND = 0.92  # The scale at which the grip ends above the bottom of the screen when it lies on the tray.
PANEL = (188, 76)
DIGIT = (26, 44)  # Four of them, overlapping by 4, end where the unit begins.
SCREEN = "#E4FBF1"


def thermometer(x, y, scale=1, turn=0, lit=False):
    """Pointing left, with its nozzle at (x, y); it reaches 106 to the right and 150 down."""
    body = "M22 -24C44 -38 78 -40 94 -28C108 -16 106 12 96 28C94 60 102 96 102 126C102 154 56 156 54 128" \
           "C52 96 52 62 44 34C36 32 28 28 22 24z"
    grip = flat("M40 66Q76 80 110 58V160H40z", SKY.light), flat("M92 68L110 58V160H70Q98 146 92 68z", SKY.dark)
    reading = line("M56 -6h7l4 -8l6 15l4 -7h6", LEAF.dark, 3) if lit else flat(heart(69, -5, 9), ROSE.light)
    return at(
        x, y,
        solid(box(34, 38, 24, 26, 9), CORAL, shade=(0, 4), ink=3.5),
        solid(polygon((1, -16), (30, -25), (30, 25), (1, 16), rounding=7), SKY, shade=(0, 6)),
        solid(body, SNOW, grip),
        inked(box(48, -21, 42, 31, 9), SCREEN if lit else MINT.light, 3), reading,
        inked(circle(73, 40, 9), SUN.light, 3),
        line("M68 96h18M69 109h18M70 122h17", WHITE, 4, 0.8),
        scale=scale, turn=turn,
    )


def beam(x, y, scale=1):
    """The waves that leave a nozzle at (x, y)."""
    waves = "".join(arc(14, 0, radius, 251, 289) for radius in (32, 52, 72))
    return at(x, y, glow(-40, 0, 36, WHITE, 0.55), line(waves, WHITE, 11), line(waves, CORAL.light, 5), scale=scale)


def ward_hint(name, *drawing, tone=SKY):
    """A full-sized hint would cover the patient's cheek, and the thermometer at her forehead."""
    return hint(name, *drawing, tone=tone, size=(166, 142))


def glass(x, y, level):
    """The old kind of thermometer, as the sign of temperature."""
    tube = merged([box(x - 6, y - 24, 12, 40, 6), circle(x, y + 14, 10)], SNOW, shade=(0, 0), ink=2.5)
    return [tube, line(f"M{x} {y + 12}v{-level}", BERRY.light, 5), flat(circle(x, y + 14, 6.5), BERRY.light)]


def read_out(frame, screen, level):
    """The digits begin 10 from the left edge, so the frame is thin there."""
    return [solid(box(2, 2, 184, 72, 20), frame, shade=(0, 5)), screen, glass(165, 37, level)]


def assets():
    yield Picture("tifenji1.png", CANVAS, thermometer(*NOZZLE, IN_HAND))
    yield Picture("tiwenji2.png", CANVAS, beam(*NOZZLE, IN_HAND), thermometer(*NOZZLE, IN_HAND, lit=True))
    yield step_icon("bjb_tiwenji.png", thermometer(-24, -22, 0.43), tone=MINT)
    # The rooms turn it over on a forehead, where lying a little off its middle keeps it below the hair.
    yield Picture("ys_ui_fg.png", (100, 100), target(50, 44, 44))

    window = box(8, 11, 138, 52, 13)
    yield Picture("wenduxianshi.png", PANEL, read_out(SKY, [flat(window, SCREEN), line(window, SKY.dark, 2)], 14))
    # The fever warning blinks over the digits, which must show through it.
    rim = clip(box(0, 0, *PANEL) + "M21 11q-13 0 -13 13v26q0 13 13 13h112q13 0 13 -13v-26q0 -13 -13 -13z", read_out(BERRY, None, 30))
    yield Picture("wenduxianshi2.png", PANEL, rim, flat(window, BERRY.light, 0.2))

    for digit in range(10):
        yield Picture(f"{digit}.png", DIGIT, lettering(str(digit), 13, 21, 37, INK, outline=None))
    yield Picture("dian.png", DIGIT, flat(circle(13, 31, 4.5), INK))
    yield Picture("ff.png", (40, 44), line(circle(9, 12, 4.5), INK, 3), lettering("F", 27, 22, 34, INK, outline=None))
