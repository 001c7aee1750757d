"""What the host may ask for: the bar that offers a video, and the configuration to use until the server's arrives."""

import json

from kit import glyph
from kit.files import Data, Picture
from kit.paint import at, inked, line, solid
from kit.palette import CORAL, LEAF, LILAC, SUN, WHITE
from kit.shapes import box, polygon
from kit.things import coin, gold_star
from kit.widgets import buttons, signed

BAR = (180, 150)
TAB = box(8, 12, 220, 126, 48)  # It runs off the right edge, where the screen ends.


def television():
    aerial = line("M-12 -32L0 -20L14 -33", width=3.5)
    return at(0, 4, aerial, inked(box(-32, -21, 64, 46, 13), WHITE), inked(polygon((-9, -12), (15, 2), (-9, 16), rounding=4), CORAL.light, 3))


def assets():
    yield Picture("awv/bar.png", BAR, solid(TAB, LILAC, shade=(0, 8)), coin(40, 92, 19), gold_star(44, 54, 17))
    yield Picture("awv/bar1.png", BAR, line(TAB, SUN.light, 12, 0.55), line(TAB, WHITE, 4))
    yield from buttons("awv/f1.png", "awv/f2.png", (96, 100), LEAF, television(), radius=30)
    yield from buttons("awv/x1.png", "awv/x2.png", (52, 54), CORAL, signed((52, 54), glyph.CLOSE))

    # Out of the box, nothing is advertised.
    switches = dict.fromkeys(("stickee", "friendGame", "moreGame", "ratingPage"), False)
    yield Data("Configs/JSON/appconfig.json", json.dumps({"ads": switches | {"ccbVersion": "1.0.0"}}))
    yield Data("Configs/JSON/ccbconfig.json", "[]")
