"""The animals on the cards. Each is a face, drawn about the origin, that fits into 108 by 116."""

from kit.faces import bead_eye, laugh, smile
from kit.paint import at, both_sides, flat, inked, limb, line, merged, solid
from kit.palette import (
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    MINT,
    ORANGE,
    ROSE,
    SKINS,
    SKY,
    SNOW,
    SUN,
    WHITE,
    WOOD,
    Tone,
    pale,
)
from kit.scenery import cloud
from kit.shapes import blob, box, circle, ellipse, polar, polygon
from minigames.shared import BROWN, SOOT

GREY = Tone("#C3CBDD", "#9CA7C2")
PINK = pale(ROSE, 0.3)


def head(tone, *pattern, rx=40, ry=35):
    return solid(ellipse(0, 6, rx, ry), tone, pattern, shade=(3, 5))


def part(shape, tone, *pattern):
    return solid(shape, tone, pattern, shade=(2, 3), ink=3.5)


def rosy_cheek(x, y, radius):
    """Opaque, since a see-through blush turns muddy on blue, green and brown."""
    return flat(ellipse(x, y, radius, 0.66 * radius), pale(ROSE.light, 0.15))


def eyes(apart=17, y=2, blush=True):
    return [[bead_eye(x, y, 5), blush and rosy_cheek(1.4 * x, y + 12, 0.38 * apart)] for x in (-apart, apart)]


def nose(y=12, colour=INK):
    """With the mouth below it."""
    return [line(f"M-9 {y + 8}q5 6 9 -3q4 9 9 3", width=2.5),
            flat(polygon((-7, y - 3), (7, y - 3), (0, y + 7), rounding=4), colour)]


def round_ears(x, y, radius, tone, lining):
    return both_sides(0, part(circle(-x, y, radius), tone, flat(circle(-x, y, 0.55 * radius), lining)))


def pointed_ears(tone, lining, top=-46):
    inner = flat(polygon((-31, -16), (-32, top + 13), (-16, -24), rounding=3), lining)
    return both_sides(0, part(polygon((-38, -2), (-39, top), (-4, -24), rounding=8), tone, inner))


def whiskers():
    return both_sides(0, line("M-32 12l-18 -3M-32 20l-16 4", width=2.5))


def cat():
    return [pointed_ears(GREY, PINK.light), head(GREY, line("M0 -28v13M-11 -27l2 9M11 -27l-2 9", GREY.dark, 5)), eyes(),
            nose(12, ROSE.dark),
            whiskers()]


def lion():
    mane = merged([circle(*polar(0, 3, 36, angle), 14) for angle in range(0, 360, 36)] + [circle(0, 3, 36)], ORANGE, shade=(3, 4),
                  ink=3.5)
    return [mane, round_ears(23, -20, 9, SUN, ORANGE.dark), head(SUN, flat(ellipse(0, 20, 15, 12), CREAM.light), rx=32, ry=30),
            eyes(13), nose()]


def dog():
    ear = part("M-22 -28C-50 -34 -56 8 -46 24C-32 30 -28 0 -22 -28z", BROWN)
    return [head(CREAM, flat(ellipse(16, -3, 12, 13), WOOD.light), rx=38, ry=38), both_sides(0, ear), eyes(15),
            inked(box(-6, 21, 12, 15, 6), ROSE.light, 2.5), nose(13)]


def fox():
    shape = "M0 -28C24 -28 36 -12 51 12C36 30 14 34 0 44C-14 34 -36 30 -51 12C-36 -12 -24 -28 0 -28z"
    mask = both_sides(0, flat("M-54 8Q-14 -2 0 36V50H-54z", WHITE))
    return [pointed_ears(ORANGE, INK, -54), solid(shape, ORANGE, mask, shade=(3, 4)), eyes(17, 2), flat(ellipse(0, 35, 7, 6), INK)]


def rabbit():
    ear = at(-15, -6, part(ellipse(0, -24, 11, 28), SNOW, flat(ellipse(0, -24, 4.5, 19), PINK.light)), turn=-10)
    return [both_sides(0, ear), at(0, 14, head(SNOW, rx=37, ry=32), eyes(16), inked(box(-5, 20, 10, 9, 2), WHITE, 2),
                                   nose(11, ROSE.dark))]


def mouse():
    shape = "M0 -20C40 -20 40 20 0 46C-40 20 -40 -20 0 -20z"
    return [round_ears(29, -22, 22, LILAC, PINK.light), solid(shape, LILAC, shade=(3, 4)), eyes(12, 8, blush=False),
            both_sides(0, line("M-12 30l-22 -2M-10 35l-20 8", width=2.5)), inked(circle(0, 41, 6), ROSE.light, 3)]


def bear():
    return [round_ears(30, -24, 14, BROWN, WOOD.light), head(BROWN, flat(ellipse(0, 19, 17, 14), CREAM.dark), rx=42, ry=37),
            eyes(18, 0), nose(13)]


def panda():
    patch = [at(-18, 3, flat(ellipse(0, 0, 11, 14), SOOT.light), turn=25), flat(circle(-17, 2, 6.5), WHITE)]
    return [round_ears(30, -24, 14, SOOT, SOOT.dark), head(SNOW, both_sides(0, patch), rx=43, ry=37), eyes(blush=False), nose(17)]


def pig():
    ear = part("M-12 -26Q-34 -46 -48 -32Q-46 -14 -32 -8z", ROSE)
    return [head(PINK, rx=43, ry=37), both_sides(0, ear), eyes(20, 0), part(ellipse(0, 18, 17, 12), ROSE),
            both_sides(0, flat(ellipse(-6, 18, 3, 4.5), INK))]


def cow():
    side = [part("M-14 -28Q-34 -30 -30 -52Q-22 -42 -8 -40z", SUN), at(-37, -16, part(ellipse(0, 0, 15, 9), SOOT), turn=15)]
    return [
        both_sides(0, side), solid(box(-30, -36, 60, 72, 28), SNOW,
                                   flat(blob((6, -40), (36, -34), (34, -6), (14, -18)), SOOT.light), shade=(3, 3)),
        eyes(14, -4, blush=False), part(ellipse(0, 27, 35, 20), PINK), both_sides(0, flat(ellipse(-12, 21, 3, 4), INK)),
        smile(0, 33, 16, 2.5),
    ]


def sheep():
    fleece = merged([circle(*polar(0, 2, 33, angle), 15) for angle in range(0, 360, 40)] + [circle(0, 2, 34)], SNOW, shade=(3, 4),
                    ink=3.5)
    return [fleece, both_sides(0, at(-35, 4, part(ellipse(0, 0, 16, 8), SKINS[1]), turn=-25)),
            part(ellipse(0, 10, 25, 28), SKINS[1]),
            cloud(0, -19, 50, ink=3), eyes(11, 6, blush=False), nose(19)]


def giraffe():
    side = [limb("M-10 -30l-3 -16", SUN, 5, 3), inked(circle(-13, -48, 6), BROWN.light, 3),
            at(-35, -24, part(ellipse(0, 0, 15, 8), SUN), turn=25)]
    patches = flat(circle(-6, 40, 7) + circle(11, 51, 6) + circle(0, -27, 7) + circle(22, -16, 5), ORANGE.dark)
    return [both_sides(0, side), part(box(-15, 10, 30, 47, 6), SUN, patches), part(ellipse(0, -8, 27, 27), SUN, patches),
            eyes(13, -10, blush=False),
            part(ellipse(0, 15, 26, 17), CREAM), both_sides(0, flat(circle(-8, 10, 2.5), INK)), smile(0, 20, 16, 2.5)]


def elephant():
    ear = part("M-18 -22C-56 -50 -62 10 -38 24Q-24 28 -18 10z", SKY, flat(ellipse(-36, -3, 9, 17), PINK.light))
    trunk = "M0 8V32Q2 48 20 42"
    return [both_sides(0, ear), line(trunk, INK, 23), part(circle(0, -4, 29), SKY), line(trunk, SKY.light, 16),
            line("M-4 22h8M-3 30h7", SKY.dark, 2.5), eyes(13, -6)]


def koala():
    ear = merged([circle(*polar(-32, -18, 9, angle), 10) for angle in range(0, 360, 60)], GREY, flat(circle(-32, -17, 10), WHITE),
                 shade=(2, 2), ink=3.5)
    return [both_sides(0, ear), head(GREY, rx=37), eyes(19), part(box(-9, -2, 18, 26, 9), SOOT), smile(0, 30, 12, 2.5)]


def owl():
    shape = "M-36 -46Q-20 -32 0 -34Q20 -32 36 -46C48 0 44 48 0 48C-44 48 -48 0 -36 -46z"
    breast = [flat(ellipse(0, 36, 23, 23), CREAM.light), line("M-13 28q4 6 8 0M5 28q4 6 8 0M-4 37q4 6 8 0", WOOD.dark, 2.5)]
    return [
        solid(shape, BROWN, breast, shade=(3, 4)), both_sides(0, part("M-40 2Q-22 16 -32 40Q-52 26 -40 2z", WOOD)),
        [[inked(circle(x, -10, 16), WHITE, 3), bead_eye(x, -10, 7.5)] for x in (-16, 16)], inked("M-6 2h12l-6 13z", SUN.light, 2.5),
    ]


def chick():
    shell = "M-40 14l13 10l13 -10l14 10l14 -10l13 10l13 -10C42 62 -42 62 -40 14z"
    return [[at(0, -32, part(ellipse(0, -8, 5, 11), SUN), turn=turn) for turn in (-40, 40, 0)], part(circle(0, -2, 35), SUN),
            eyes(15, -9),
            inked(polygon((-9, -1), (0, -7), (9, -1), (0, 8), rounding=2), ORANGE.light, 2.5), part(shell, SNOW)]


def frog():
    return [
        merged([ellipse(0, 12, 47, 30), circle(-23, -18, 17), circle(23, -18, 17)], LEAF, shade=(3, 5)),
        [[flat(circle(x, -19, 11), WHITE), bead_eye(x, -19, 6), rosy_cheek(1.45 * x, 10, 7)] for x in (-23, 23)],
        laugh(0, 15, 40, 3),
    ]


def monkey():
    mask = [flat(shape, SKINS[0].light) for shape in (circle(-13, 0, 16), circle(13, 0, 16), ellipse(0, 20, 26, 17))]
    return [round_ears(38, 4, 13, BROWN, SKINS[0].dark), part("M-10 -26Q-10 -44 8 -46Q2 -38 12 -26z", BROWN),
            head(BROWN, mask, rx=36, ry=37),
            eyes(12, 0, blush=False), both_sides(0, flat(circle(-3, 12, 1.8), INK)), laugh(0, 23, 20, 2.5)]


# By picture, from 1, with the colour behind each. A deal takes at most one of each row, so look-alikes never meet.
ANIMALS = (
    (cat, SUN), (koala, LEAF),
    (dog, SKY), (elephant, SUN),
    (rabbit, ROSE), (mouse, MINT),
    (bear, LEAF), (panda, CORAL),
    (pig, MINT), (fox, SKY),
    (cow, LEAF), (giraffe, SKY),
    (sheep, LILAC), (lion, MINT),
    (owl, LILAC), (chick, SKY),
    (frog, ROSE), (monkey, SUN),
)
