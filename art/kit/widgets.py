"""Buttons, panels and digits. These fill a canvas of the size given, with room left for the outline."""

from .files import Picture
from .paint import at, flat, inked, line, shine, solid
from .palette import CREAM, LILAC, ROSE, WHITE, Tone, blend
from .shapes import arc, box
from .text import lettering


def button(size, tone, *face, pressed=False, radius=1000):
    """A thick key that sinks when pressed. `face` is drawn about the middle of its top. It is round by default."""
    width, height = size
    depth = min(10, round(height / 11))
    top = 2 + (depth - 2 if pressed else 0)
    w, h = width - 4, height - 4 - depth
    r = min(radius, w / 2, h / 2)
    lid = blend(tone.light, tone.dark, 0.6) if pressed else tone.light
    return [
        inked(box(2, 2 + depth, w, h, r), tone.dark),
        inked(box(2, top, w, h, r), lid),
        not pressed and shine(arc(2 + r, top + r, max(r - 9, 0.7 * r), -68, -24), min(6, h / 14)),
        at(width / 2, top + h / 2, face),
    ]


def buttons(normal, pressed, size, tone, *face, radius=1000):
    """The two pictures of one button."""
    return [
        Picture(name, size, button(size, tone, face, pressed=down, radius=radius))
        for name, down in ((normal, False), (pressed, True))
    ]


def signed(size, sign):
    """A glyph, scaled to be the face of a round button of that size."""
    return at(0, 0, sign, scale=min(size) / 100)


def worded(size, words, sign=None):
    """A word as the face of a wide button, with a glyph before it for those who cannot read."""
    width, height = size
    if not sign:
        return lettering(words, 0, -1, 0.46 * height, fit=width - 0.6 * height)
    room = width - 1.2 * height
    return [
        at(0.54 * height - width / 2, 0, sign, scale=height / 118),
        lettering(words, 0.3 * height, -1, 0.44 * height, fit=room),
    ]


def panel(x, y, width, height, tone=ROSE, radius=56):
    """A dialog's board: a coloured frame round a cream page with a stitched edge."""
    return [
        solid(box(x + 2, y + 2, width - 4, height - 4, radius), tone, shade=(6, 10)),
        inked(box(x + 22, y + 22, width - 44, height - 50, radius - 18), CREAM.light, 3),
        line(box(x + 36, y + 36, width - 72, height - 78, max(radius - 30, 8)), CREAM.dark, 3, dashes=(9, 11)),
    ]


def plaque(x, y, width, height, words="", tone=LILAC):
    """A heading on a pill, centred on (x, y)."""
    return [
        solid(box(x - width / 2, y - height / 2, width, height, height), tone, shade=(0, 9)),
        words and lettering(words, x, y - 4, 0.56 * height, fit=width - 0.7 * height),
    ]


def speech_bubble(x, y, width, height, tip):
    """A white bubble with its tail reaching down to the point `tip`."""
    root = min(max(tip[0], x + 50), x + width - 50)
    body = box(x, y, width, height, 44)
    tail = f"M{root - 18} {y + height - 8}L{tip[0]} {tip[1]}L{root + 22} {y + height - 8}z"
    return [line(body + tail, width=8), flat(body, WHITE), flat(tail, WHITE)]


def character(name, size, words, colour=WHITE):
    """One digit or sign that fills its canvas."""
    width, height = size
    font_size = min(height * 1.02, width * 1.27)
    return Picture(name, size, lettering(words, width / 2, height / 2, font_size, colour, fit=width * 0.86 if len(words) > 1 else None))


def digits(pattern, size, colour=WHITE, first_number=0):
    """Ten pictures of one size, named by `pattern` with their number in place of {}."""
    colour = colour.light if isinstance(colour, Tone) else colour
    return [character(pattern.format(first_number + digit), size, str(digit), colour) for digit in range(10)]
