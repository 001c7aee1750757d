"""The moles who pop out of the lawn with something to offer, and their holes."""

import math

from kit import glyph
from kit.faces import MOUTH, bead_eye, cheek, smile
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, inked, line, merged, shine, solid
from kit.palette import BERRY, CORAL, CREAM, INK, LEAF, ROSE, SKY, SNOW, STEEL, SUN, WHITE, Tone, pale
from kit.shapes import box, circle, ellipse, polar, polygon, star
from kit.text import lettering
from kit.things import coin
from kit.widgets import digits
from minigames.common.hud import alarm_clock
from minigames.jump_ladder import bomb

FOLDER = "MiniGames/WhackBoo/"
VELVET = Tone("#B08C9E", "#8F6B80")
SOOT = Tone("#8584A6", "#66658A")
HONEY = Tone("#F0B27A", "#D48F55")
EARTH = Tone("#D9AC7E", "#BC8858")

HOLE = (200, 184)
OPENING = (100, 52)  # A risen mole is centred just above the hole's picture; one at rest lies deep in the hill.
ITEM = (160, 200)
NEAR_LIP = "M-68 0A68 22 0 0 0 68 0"
BODY = "M-50 76V-12C-50 -84 50 -84 50 -12V76z"


def mole(*held, tone=VELVET, worn=None, grumpy=False):
    """About 112 by 144 around the origin. `held` is drawn about the point between her paws, and fits a radius of 30."""
    mouth = line("M-7 -6q7 -6 14 0", width=2.5) if grumpy else [inked(box(-5, -10, 10, 9, 2), WHITE, 2), smile(0, -11, 20, 2.5)]
    eye_and_cheek = [flat(circle(-19, -33, 8), WHITE), bead_eye(-18, -33, 5.5), not grumpy and cheek(-33, -18, 8)]
    face = [
        both_sides(0, eye_and_cheek, line("M-22 -14l-18 -2M-22 -9l-16 6", width=2), grumpy and line("M-29 -46l19 8", width=4.5)),
        flat(ellipse(0, -14, 19, 14), CREAM.light), mouth, inked(ellipse(0, -22, 9, 6.5), ROSE.light, 2.5),
    ]
    paw = [solid(ellipse(-38, 34, 13, 11), pale(ROSE, 0.45), shade=(1, 2), ink=3), line("M-33 30h6M-33 37h6", width=2)]
    belly = flat(ellipse(0, 46, 34, 38), pale(tone.light, 0.5))
    return [solid(BODY, tone, belly), shine("M-38 -36q4 -14 16 -21", 4, 0.4), face, worn, at(0, 32, held), both_sides(0, paw)]


def coin_mole():
    return mole(coin(0, 0, 28), worn=line("M-2 -66q-2 -9 -9 -11M3 -66q2 -8 8 -10", width=3))


def rich_mole():
    points = polygon((-22, 8), (-27, -17), (-12, -6), (0, -22), (12, -6), (27, -17), (22, 8), rounding=2)
    crown = at(3, -62, solid(points, SUN, shade=(2, 3), ink=3), flat(circle(0, -1, 4), BERRY.light), turn=6)
    glitter = [inked(star(x, y, r, 4, 0.42), WHITE, 2) for x, y, r in ((-56, -56, 11), (57, -44, 9))]
    return mole(coin(-15, -3, 24), coin(14, 5, 25), tone=HONEY, worn=[crown, glitter])


def helmeted_mole():
    helmet = [
        solid("M-43 -47C-43 -90 43 -90 43 -47z", SKY, shade=(5, 0), ink=3.5), shine("M-31 -58q4 -9 12 -13", 4),
        solid(box(-54, -52, 108, 10, 5), SKY, shade=(0, 4), ink=3.5),
        inked(circle(0, -64, 12), STEEL.light, 3), flat(circle(0, -64, 7), SUN.light),
    ]
    return mole(coin(0, 0, 28), worn=helmet)


def clock_mole():
    bands = line("M-16 -80l6 30M12 -82v30", WHITE, 6, 0.6)
    cap = [
        solid("M-36 -50C-30 -84 30 -90 52 -60C42 -64 36 -62 36 -50z", LEAF, bands, ink=3),
        solid("M-40 -54Q0 -62 40 -54l2 9Q0 -53 -42 -45z", SNOW, shade=(0, 2), ink=3),
        solid(circle(54, -55, 8), SNOW, shade=(1, 2), ink=3),
    ]
    return mole(at(0, 2, alarm_clock(0, 0), scale=1.05), tone=pale(VELVET, 0.3), worn=cap)


def bomb_mole():
    band = [clip(BODY, inked("M-52 -70H52V-46Q0 -56 -52 -46z", BERRY.light, 3)), line(BODY)]
    knot = [inked(shape, BERRY.light, 3) for shape in ("M38 -52q6 -20 22 -18q-4 16 -22 18z", "M38 -52q18 -6 26 8q-16 4 -26 -8z")]
    return mole(at(0, 4, bomb(0, 0, 1.12), turn=22), tone=SOOT, worn=[band, knot], grumpy=True)


def boom():
    """A puff of soot, out of which the mole blinks."""
    puffs = [circle(*polar(0, 0, 30, angle), 21) for angle in range(10, 370, 60)] + [circle(0, 0, 30)]
    eyes = both_sides(0, inked(circle(-15, -10, 11), WHITE, 2.5), bead_eye(-12, -9, 4))
    return [
        solid(star(0, 0, 80, 10, 0.72), CORAL, flat(star(0, 0, 68, 10, 0.76), SUN.light)),
        merged(puffs, pale(SOOT, 0.3), ink=3),
        eyes, inked(ellipse(0, 5, 9, 6.5), ROSE.light, 2.5), inked(ellipse(0, 24, 6, 7), MOUTH, 2.5),
    ]


def hill():
    """A heap of crumbly earth, about 196 by 140, with its dark opening centred on the origin."""
    opening = ellipse(0, 0, 68, 22)
    crest = [circle(74 * math.sin(turn), -24 * math.cos(turn), 13 + i % 2 * 2) for i in range(18) for turn in [i * math.tau / 18]]
    slopes = [circle(side * x, y, r) for side in (-1, 1) for x, y, r in ((68, 32, 23), (74, 58, 22), (52, 72, 23), (19, 77, 23))]
    crumbs = [line(f"M{x} {y}q4 -9 13 -7t9 8", EARTH.dark, 3.5) for x, y in ((-76, 56), (-14, 62), (46, 54), (12, 84))]
    pebbles = [flat(ellipse(x, y, r, 0.7 * r), pale(EARTH.light, 0.55)) for x, y, r in ((-40, 62, 7), (30, 58, 4), (-29, 76, 4))]
    lip = merged([ellipse(0, 0, 74, 24), *crest], Tone(pale(EARTH.light, 0.3), EARTH.dark), shade=(1, 5), ink=0)
    return [
        merged([ellipse(0, 36, 76, 56), *crest, *slopes], EARTH, lip, crumbs, pebbles, shade=(6, 8), ink=3),
        flat(opening, "#8A5A52"), clip(opening, flat(ellipse(0, 10, 64, 21), INK)), line(opening, width=3),
    ]


def hole():
    return [flat(ellipse(0, 82, 100, 28), LEAF.dark, 0.25), hill()]


def hole_rim():
    """The near side of the same hill, to be drawn over whoever is in the hole."""
    tuft = solid("M-15 0L-19 -20L-7 -12L0 -28L7 -12L19 -20L15 0Q0 6 -15 0z", LEAF, shade=(3, 2), ink=3)
    return [
        clip(NEAR_LIP + "H100V110H-100V0z", hill()), line(NEAR_LIP, width=3),
        at(-72, 94, tuft, scale=0.85, turn=-10), at(72, 94, tuft, scale=0.65, turn=10),
    ]


# By the name of each picture.
MOLES = {"coins1": coin_mole, "coinsx2": rich_mole, "coins2": helmeted_mole, "time": clock_mole, "bomb": bomb_mole}
TIME_SIGN = (30, 44)  # One width for the digits and signs of "+5s".


def assets():
    yield Picture(FOLDER + "dong2.png", HOLE, at(*OPENING, hole()))
    yield Picture(FOLDER + "dong1.png", HOLE, at(*OPENING, hole_rim()))
    for name, drawing in MOLES.items():
        yield Picture(f"{FOLDER}{name}.png", ITEM, at(80, 100, drawing(), scale=1.15))
    yield Picture(FOLDER + "boom.png", ITEM, at(80, 90, boom()))

    yield from digits(FOLDER + "h_{}.png", (40, 52), SUN)
    yield from digits(FOLDER + "{}.png", TIME_SIGN)
    yield Picture(FOLDER + "s.png", TIME_SIGN, lettering("s", 13, 22, 38))
    yield Picture(FOLDER + "jia.png", TIME_SIGN, at(15, 23, glyph.sign("M0 -13v26M-13 0h26", colour=LEAF.light), scale=0.64))
    yield Picture(FOLDER + "jian.png", TIME_SIGN, at(15, 23, glyph.sign("M-13 0h26", colour=BERRY.light), scale=0.64))
