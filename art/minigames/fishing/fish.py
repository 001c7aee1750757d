"""The sixteen kinds of catch. Each faces left, is drawn about the origin, and fits into 108 by 72."""

from kit.faces import bead_eye, cheek, laugh, little_face
from kit.paint import at, both_sides, flat, glow, inked, limb, line, shine, solid
from kit.palette import (
    BERRY,
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    MINT,
    ORANGE,
    ROSE,
    SKY,
    SNOW,
    STEEL,
    SUN,
    WHITE,
    WOOD,
    Tone,
    pale,
    tone_of,
)
from kit.shapes import arc, box, circle, drop, ellipse, polygon, star
from kit.things import sparkle
from minigames.shared import dots, stopwatch

NAVY = Tone("#6C8FE8", "#4F69C6")
SLATE = Tone("#A9BBD0", "#8296B5")
EDGE = 3.5


def body(shape, tone, *pattern):
    return solid(shape, tone, pattern, shade=(2, 5), ink=EDGE)


def fin(shape, tone, *pattern):
    return solid(shape, tone, pattern, shade=(1, 3), ink=EDGE)


def profile(x, y, radius=7):
    """An eye, a cheek and a smile, seen from the side."""
    return [
        cheek(x + 7, y + radius + 5, 5),
        inked(circle(x, y, radius), WHITE, 2), bead_eye(x - 1, y, 0.62 * radius),
        line(f"M{x - 10} {y + radius + 4}q5 5 10 1", width=2.5),
    ]


def forked_tail(x, tone, reach=22, wag=0):
    return at(x, 0, fin(polygon((-8, 0), (24, -reach), (16, 0), (24, reach), rounding=5), tone), turn=wag)


def sardine():
    return [
        forked_tail(26, SKY, 19), fin("M-12 -12L6 -28L14 -10z", SKY),
        body("M-51 2C-36 -24 10 -20 32 0C10 20 -36 24 -51 2z", SNOW, flat(box(-52, -24, 90, 23), SKY.light),
             dots(NAVY.dark, 2.5, (-8, -6), (2, -5), (12, -4))),
        profile(-31, -4),
    ]


def clownfish():
    bands = [[line(band, INK, 13), line(band, WHITE, 8)] for band in ("M-12 -28q10 28 0 56", "M14 -26q-8 26 0 52")]
    return [
        fin("M22 0C34 -26 50 -22 50 0C50 22 34 26 22 0z", ORANGE), fin(ellipse(-2, -22, 19, 11), ORANGE),
        fin(ellipse(2, 23, 12, 9), ORANGE), body(ellipse(-10, 0, 40, 25), ORANGE, bands), profile(-31, -6, 8),
    ]


def goldfish():
    veil = "M0 0C10 -30 36 -38 50 -28C50 -14 40 -4 30 0C40 4 50 14 50 28C36 38 10 30 0 0z"
    return [
        fin(veil, CORAL, line("M14 -6L38 -23M14 6L38 23", pale(CORAL.light), 3)), fin("M-32 -20Q-20 -40 0 -30L-2 -12z", CORAL),
        body(ellipse(-20, 2, 30, 26), SUN), fin("M-14 8q16 -6 16 6q-8 10 -16 -6z", CORAL), profile(-32, -4, 8),
    ]


def angelfish():
    shape = polygon((-46, 0), (-10, -26), (34, -36), (14, -12), (22, 0), (14, 12), (34, 36), (-10, 26), rounding=9)
    return [
        fin(polygon((12, 0), (48, -17), (48, 17), rounding=6), SUN),
        body(shape, LILAC, line("M-2 -34q-10 34 0 68M14 -36q-14 36 0 72", WHITE, 5)), profile(-22, -5),
    ]


def shrimp():
    rings = line("M-6 -28l-3 34M14 -26L4 8M36 -12L12 10M42 10L16 13", ROSE.dark, 3)
    return [
        line("M-38 -12Q-56 -32 -24 -32M-32 -14Q-38 -27 -18 -26M-22 6l-5 13M-11 6l-3 13M0 6l-1 10", width=2.5),
        fin(polygon((26, 24), (0, 17), (7, 26), (2, 35), rounding=3), CORAL),
        body("M-49 -2C-30 -28 34 -34 41 2C44 20 32 30 20 29L17 19C26 10 14 5 0 8C-20 14 -40 10 -49 -2z", ROSE, rings),
        profile(-27, -7, 6),
    ]


def pufferfish():
    return [
        forked_tail(24, ORANGE, 15), inked(star(-8, 0, 36, 14, 0.7), ORANGE.light, 3),
        body(circle(-8, 0, 26), SUN, flat(ellipse(-10, 24, 28, 15), CREAM.light), dots(ORANGE.dark, 2.5, (4, -14), (10, -4))),
        little_face(-12, 0, 30),
    ]


def swordfish():
    return [
        forked_tail(27, NAVY, 24), fin("M-14 -10Q-10 -36 10 -32Q2 -22 18 -8z", LILAC), fin("M-6 12L8 30L12 10z", LILAC),
        inked("M-24 -5L-52 -1L-24 4z", STEEL.light, 3),
        body("M-30 0C-20 -24 16 -20 34 0C16 20 -20 24 -30 0z", NAVY, flat(ellipse(0, 20, 36, 14), WHITE)), profile(-12, -5, 6),
    ]


def shark():
    return [
        fin("M24 2Q34 -22 50 -26Q44 -8 42 2Q44 10 48 20Q32 18 24 2z", SLATE), fin("M-14 -16Q-6 -34 10 -33Q6 -22 12 -12z", SLATE),
        body("M-51 -2C-36 -26 14 -24 34 2C14 26 -38 30 -51 -2z", SLATE, flat(ellipse(-16, 22, 44, 17), WHITE)),
        fin("M-6 12Q2 30 16 30Q14 18 10 10z", SLATE), line("M-8 -7q3 5 0 10M-1 -7q3 5 0 10", width=2.5), profile(-28, -6, 6),
    ]


def whale():
    shape = "M-50 8C-50 -24 0 -26 12 -2C18 8 30 4 30 -10C20 -12 18 -22 20 -26Q32 -26 35 -19Q40 -27 51 -25C52 -16 46 -11 41 -9" \
            "C42 22 14 32 -16 32C-38 32 -50 24 -50 8z"
    spout = [at(-22, -18, inked(drop(0, -11, 4), WHITE, 2.5), turn=turn) for turn in (-50, 50)]
    return [spout, body(shape, NAVY, flat(ellipse(-22, 34, 40, 15), pale(SKY.light))),
            fin("M-8 13q18 -4 14 12q-12 2 -14 -12z", NAVY),
            profile(-28, 1, 6)]


def turtle():
    plates = line("M-2 -26l-4 14l10 10h14l8 -10l-6 -14M-6 -12l-14 2M4 -2l-4 14M18 -2l5 14M26 -12l14 2", WOOD.dark, 3)
    return [
        fin("M24 8Q46 12 48 26Q30 28 20 14z", LEAF), body(ellipse(-34, -2, 17, 16), LEAF),
        body("M-22 10C-22 -38 44 -38 44 10z", WOOD, plates), inked(box(-25, 6, 72, 9, 5), CREAM.light, 3),
        fin("M-16 12Q-16 32 8 33Q6 18 -2 12z", LEAF), profile(-36, -7, 5.5),
    ]


def flying_fish(tone=MINT, trim=ROSE, wag=0):
    wing = fin("M0 0Q0 -26 36 -28Q36 -20 30 -18Q32 -10 22 -8Q18 2 0 0z", trim, line("M5 -4L26 -20", WHITE, 2.5))
    return [
        at(0, 6, forked_tail(24, trim, 19, wag)), at(-22, -2, wing, turn=-12 - wag / 2, scale=0.85),
        body("M-50 8C-40 -18 8 -16 30 6C8 30 -40 32 -50 8z", tone), at(-8, -1, wing, turn=6 + wag), profile(-31, 2),
    ]


def fan_fish(tone=BERRY, trim=CREAM, wag=0):
    rays = [at(-10, 2, fin(ellipse(0, -20, 6, 15), trim), turn=turn + wag / 2) for turn in (-22, 4, 30, 56, 128, 156)]
    return [
        rays, at(18, 2, fin(polygon((-4, 0), (28, -20), (33, 0), (28, 20), rounding=9), trim,
                            line("M8 -3l16 -7M8 3l16 7", tone.dark, 2.5)),
                 turn=wag),
        body(ellipse(-14, 3, 35, 20), tone, line("M-10 -20q7 22 0 44M3 -20q7 22 0 44", trim.light, 4)), profile(-31, -2),
    ]


def octopus():
    arms = both_sides(0, limb("M-14 6Q-34 24 -42 10q-2 -8 4 -9M-8 10Q-12 32 -26 27", LILAC, 8, EDGE))
    return [arms, limb("M0 12v16", LILAC, 8, EDGE), body(ellipse(0, -9, 27, 24), LILAC), shine(arc(0, -8, 18, -60, -25), 4),
            little_face(0, -3, 34)]


def ray():
    wings = "M-44 0C-44 -14 -22 -16 6 -33C14 -34 8 -14 22 0C8 14 14 34 6 33C-22 16 -44 14 -44 0z"
    return [
        limb("M18 0q12 -10 20 0q6 6 11 -3", ROSE, 3, 2.5),
        body(wings, ROSE, dots(WHITE, 3, (0, -15), (-5, 0), (8, 0), (0, 15))), little_face(-24, 0, 26),
    ]


def lantern_fish():
    tone = tone_of("#8F7BE0")
    return [
        forked_tail(26, MINT, 17), line("M-8 -14Q-16 -40 -38 -24", width=3), glow(-40, -19, 14, WHITE),
        inked(circle(-40, -19, 7), SUN.light, 3),
        fin("M4 -16l12 -10l2 10l10 -3l-4 16z", MINT), body(ellipse(-2, 7, 32, 26), tone),
        inked(circle(-12, -1, 8), WHITE, 2), bead_eye(-14, -1, 5), laugh(-15, 16, 20, 2.5),
        fin("M8 10q16 -8 14 6q-6 6 -14 -6z", MINT),
    ]


def crab():
    claw = fin("M-36 -4C-54 -6 -54 -28 -42 -32L-37 -19L-29 -30C-20 -22 -22 -6 -36 -4z", CORAL)
    side = [limb("M-22 14q-16 -2 -22 8M-18 20q-12 2 -14 10M-22 6q-14 -2 -14 -12M-9 -4v-10", CORAL, 4, 2.8), claw]
    return [
        both_sides(0, side), body(ellipse(0, 11, 28, 19), CORAL), laugh(0, 11, 16, 2.5),
        [[inked(circle(x, -16, 7), WHITE, 2.5), bead_eye(x, -16, 4)] for x in (-9, 9)],
    ]


# By kind, from 1. The first five are the small fry.
FISH = (sardine, clownfish, goldfish, angelfish, shrimp, pufferfish, swordfish, shark, whale, turtle, flying_fish, fan_fish,
        octopus, ray, lantern_fish, crab)


def golden(kind, wag):
    """The fish that brings time: all in gold, and carrying a watch."""
    return [FISH[kind - 1](SUN, SNOW, wag), stopwatch(-2, 15, 14), sparkle(-42, -24, 10), sparkle(40, -28 - wag / 4, 5)]
