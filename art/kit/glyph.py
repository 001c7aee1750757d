"""The signs on buttons. Each is drawn about the origin, for a button 100 units across."""

from .paint import at, flat, line
from .palette import INK, WHITE
from .shapes import arc, box, ellipse, polygon


def sign(strokes="", fills="", colour=WHITE, width=11):
    """Thick lines and filled shapes in one colour, with one outline round them all."""
    return [line(strokes, INK, width + 8), line(fills, INK, 8), line(strokes, colour, width), flat(fills, colour)]


PLAY = sign(fills=polygon((-16, -26), (28, 0), (-16, 26), rounding=9))
PAUSE = sign("M-12 -17v34M12 -17v34")
CLOSE = sign("M-15 -15l30 30M15 -15l-30 30")
PLUS = sign("M0 -19v38M-19 0h38", width=12)
TICK = sign("M-20 1l14 15l26 -30", width=12)
FORWARD = sign("M-21 0h40M3 -18l18 18l-18 18")
BACK = at(0, 0, FORWARD, scale=(-1, 1))
SKIP = sign("M-21 -17l17 17l-17 17M5 -17l17 17l-17 17", width=9)
AGAIN = sign(arc(0, 2, 19, 75, 365), polygon((-1, -31), (21, -16), (-1, -2), rounding=3), width=9)
HOME = sign(fills=polygon((0, -27), (29, 0), (19, 0), (19, 23), (6, 23), (6, 7), (-6, 7), (-6, 23), (-19, 23), (-19, 0), (-29, 0), rounding=3))
MUSIC = sign("M-7 14v-31l26 -6v31", ellipse(-14, 15, 10, 8) + ellipse(12, 9, 10, 8), width=6)
MORE = sign(fills="".join(box(x, y, 18, 18, 5) for x in (-22, 4) for y in (-22, 4)))
