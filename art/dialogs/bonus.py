"""The free gift: its button, and the three chests to choose from."""

from dialogs.parts import rays, sparkles
from kit import glyph
from kit.files import Picture
from kit.paint import at, clip, flat, glow, inked, line, shine, solid
from kit.palette import CREAM, INK, LILAC, ROSE, SUN, WHITE
from kit.scenery import sunburst
from kit.shapes import box, circle, heart
from kit.text import lettering
from kit.things import coin, gold_star
from kit.widgets import button, buttons, digits, plaque

BUTTON = (140, 140)
CHEST = (260, 260)
LID = "M24 138C20 76 50 56 86 56H174C210 56 240 76 236 138z"
BODY = "M24 140H236L226 236Q224 250 210 250H50Q36 250 34 236z"
HOARDS = {  # The coins that show over the rim, back to front.
    10: ((130, 128),),
    30: ((130, 108), (92, 130), (168, 130)),
    50: ((130, 66), (100, 96), (160, 96), (68, 126), (192, 126), (110, 130), (150, 132)),
}


def bands(top, height):
    return [inked(box(x, top, 26, height), SUN.light, 3) for x in (50, 184)]


def chest_body(*label):
    planks = line("M20 184H240M20 218H240", ROSE.dark, 3)
    return [solid(BODY, ROSE, planks, bands(130, 130), shade=(8, 10), ink=5), solid(box(16, 134, 228, 22, 10), SUN, shade=(0, 5), ink=5), label]


def closed_chest(ink=5):
    keyhole = [flat(circle(130, 146, 7), INK), line("M130 148v13", width=6)]
    return [
        line(LID + BODY, width=ink),
        solid(LID, ROSE, line("M20 100H240", ROSE.dark, 3), bands(50, 100), shade=(8, 0), ink=5), shine("M92 72h44"),
        chest_body(solid(heart(130, 152, 32), SUN, shade=(3, 4)), keyhole),
    ]


def open_chest(amount):
    lid = "M30 138L18 56Q16 22 56 22H204Q244 22 242 56L230 138z"
    lining = "M46 138L36 60Q34 40 60 40H200Q226 40 224 60L214 138z"
    tag = [solid(box(80, 166, 100, 68, 22), CREAM, shade=(0, 5)), lettering(str(amount), 130, 196, 58, SUN.light)]
    return [
        solid(lid, ROSE, ink=5), inked(lining, LILAC.dark, 3), clip(lining, glow(130, 126, 110, SUN.light, 0.9)),
        [coin(x, y, 29) for x, y in HOARDS[amount]],
        sparkles((62, 70, 13), (200, 62, 10), colour=WHITE),
        chest_body(tag),
    ]


def title():
    return [
        at(62, 66, gold_star(0, 0, 44), turn=-16), at(498, 66, gold_star(0, 0, 44), turn=16),
        plaque(280, 62, 380, 104, "Pick a gift!", ROSE),
    ]


def assets():
    yield from buttons("bonus/b1.png", "bonus/b2.png", BUTTON, SUN, radius=40)
    # The game writes the time in black, just below the middle.
    yield Picture("bonus/b3.png", BUTTON, button(BUTTON, LILAC, radius=40), inked(box(11, 72, 118, 31, 15), WHITE, 3))
    yield Picture("bonus/b4.png", (220, 220), at(110, 110, rays(110), glow(0, 0, 110, SUN.light)))
    yield Picture("bonus/bonus.png", (76, 68), at(0, -11, closed_chest(ink=24), scale=0.29))

    yield Picture("bonus/sbox.png", (560, 124), title())
    yield Picture("bonus/box1.png", CHEST, closed_chest())
    for number, amount in enumerate(HOARDS, 2):
        yield Picture(f"bonus/box{number}.png", CHEST, open_chest(amount))
    yield Picture("bonus/guang.png", (520, 520), clip(circle(260, 260, 258), sunburst(260, 260, 280, WHITE, 1)))
    yield Picture("bonus/jia.png", (76, 76), at(34, 38, glyph.sign("M0 -18v36M-18 0h36", width=14)))
    yield Picture("bonus/jb.png", (92, 76), coin(41, 38, 32))
    yield from digits("bonus/{}.png", (52, 72))
