"""What the hospital's dialogs share. Their headings sit on the frame, 54 units below the top of the panel's picture."""

from kit import glyph
from kit.files import Picture
from kit.paint import at, clip, glow, inked, line, shine, solid
from kit.palette import CORAL, LEAF, LILAC, SUN, pale
from kit.scenery import wedges
from kit.shapes import box, ellipse, polygon
from kit.things import coin, sparkle
from kit.widgets import buttons, panel, plaque, signed, worded
from screens.title import game_pad

HEADING_Y = 54
HEADING_SIZE = (380, 96)
WIDE_BUTTON = (280, 108)


def board(size, tone, *decoration):
    """A panel with room above it for the heading. `decoration` lies on its page."""
    width, height = size
    return [panel(0, 26, width, height - 26, tone), clip(box(24, 50, width - 48, height - 80, 37), decoration)]


def heading(name, words, tone=LILAC):
    width, height = HEADING_SIZE
    return Picture(name, HEADING_SIZE, plaque(width / 2, height / 2, width - 8, height - 8, words, tone))


def wide_buttons(normal, pressed, words, sign, tone=LEAF):
    return buttons(normal, pressed, WIDE_BUTTON, tone, worded(WIDE_BUTTON, words, sign))


def close_buttons(normal, pressed):
    size = (88, 92)
    return buttons(normal, pressed, size, CORAL, signed(size, glyph.CLOSE))


def games_buttons(normal, pressed):
    """They lead to the mini-games, and look like the title's button that does."""
    return wide_buttons(normal, pressed, "Play", at(10, -4, game_pad(), scale=0.86), LILAC)


def arrow(x, y, scale=1, tone=LEAF):
    """About 76 by 64, pointing right."""
    shape = polygon((-36, -14), (0, -14), (0, -34), (40, 0), (0, 34), (0, 14), (-36, 14), rounding=7)
    return at(x, y, solid(shape, tone, shade=(0, 6)), shine("M-26 -5h22", 4), scale=scale)


def sparkles(*places, colour=SUN.light):
    return [sparkle(x, y, radius, colour) for x, y, radius in places]


def coin_stack(x, y, count, radius=30):
    """Standing on (x, y)."""
    r, thickness = radius, 0.4 * radius

    def lying_coin(cx, cy):
        rim = f"M{cx - r} {cy}v{thickness}a{r} {0.42 * r} 0 0 0 {2 * r} 0v{-thickness}z"
        face = ellipse(cx, cy, r, 0.42 * r)
        return [inked(rim, SUN.dark, 3), inked(face, SUN.light, 3), line(ellipse(cx, cy, 0.62 * r, 0.22 * r), SUN.dark, 2.5)]

    return [lying_coin(x + 2 * (i % 2), y - 0.42 * r - (i + 1) * thickness) for i in range(count)]


def coin_heap(x, y, scale=1):
    """About 150 by 110, standing on (x, y)."""
    return at(x, y, coin_stack(4, -12, 6), coin_stack(44, 0, 3), coin(-32, -36, 36), scale=scale)


def rays(radius, colour=SUN.light):
    """A wheel of light about the origin, for a prize to stand before."""
    beams = clip(wedges(0, 0, radius), glow(0, 0, radius, pale(colour, 0.3)))
    return [glow(0, 0, 0.8 * radius, pale(colour, 0.3), 0.7), beams]


def assets():
    yield from close_buttons("x1.png", "x2.png")
