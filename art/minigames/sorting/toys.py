"""The sixteen toys to be tidied away. Each is drawn about the origin and fits into 112 by 112."""

from kit.faces import bead_eye, cheek, smile
from kit.paint import at, both_sides, flat, inked, limb, line, merged, shine, solid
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
    pale,
)
from kit.scenery import cloud
from kit.shapes import arc, box, circle, ellipse, heart, polygon
from kit.text import lettering
from minigames.shared import rocket


def part(shape, tone, *pattern):
    return solid(shape, tone, pattern, shade=(3, 4))


def wheel(x, y, radius, tone=SUN):
    return [inked(circle(x, y, radius), "#7A5A78"), flat(circle(x, y, 0.48 * radius), tone.light)]


def ball():
    gores = [flat("M-12 -22Q-50 -10 -40 40L-60 0L-40 -40z", SKY.light), flat("M-12 -22Q-22 20 -4 52H34Q30 0 -12 -22z", BERRY.light),
             flat("M-12 -22Q30 -24 52 8V-50H0z", SUN.light)]
    return [solid(circle(0, 0, 47), SNOW, gores), inked(circle(-12, -22, 8), WHITE, 3)]


def duck():
    shape = ["M-40 14C-40 -8 0 -4 18 2Q38 4 48 -10C58 30 36 46 2 46C-26 46 -40 34 -40 14z", circle(-14, -20, 26)]
    return [part("M-34 -22Q-46 -18 -54 -21Q-54 -4 -32 -7z", ORANGE), merged(shape, SUN, shade=(3, 5)), bead_eye(-21, -25, 5),
            cheek(-10, -12, 7),
            line("M-6 16Q0 36 26 18", SUN.dark, 5)]


def teddy():
    side = [part(circle(-22, -41, 11), WOOD), limb("M-16 6L-36 16", WOOD, 15)]
    foot = part(circle(-24, 39, 14), WOOD, flat(circle(-24, 39, 7), CREAM.light))
    return [
        both_sides(0, side), part(ellipse(0, 22, 24, 27), WOOD, flat(ellipse(0, 26, 13, 15), CREAM.light)), both_sides(0, foot),
        part(ellipse(0, -22, 29, 25), WOOD, flat(ellipse(0, -13, 12, 9), CREAM.light)),
        both_sides(0, inked("M0 5l-14 -6v14z", BERRY.light, 2.5)), [bead_eye(x, -26, 3.5) for x in (-12, 12)],
        flat(ellipse(0, -16, 4.5, 3.5), INK),
    ]


def car():
    shape = "M-52 24V8Q-52 -4 -34 -6C-28 -42 22 -44 30 -6Q52 -4 52 12V24z"
    return [part(shape, BERRY), inked("M-23 -6Q-20 -25 -5 -26V-6zM4 -26Q16 -24 19 -6H4z", pale(SKY.light), 3),
            inked(circle(44, 8, 5), SUN.light, 2.5),
            wheel(-27, 26, 14, SNOW), wheel(26, 26, 14, SNOW)]


def sailing_boat():
    return [
        line("M0 24V-52"), part("M6 -46Q40 -20 44 14H6z", SNOW, line("M0 -4h50", BERRY.light, 9)), part("M-6 -34L-40 14H-6z", SUN),
        part("M-51 23H51Q44 50 24 50H-24Q-44 50 -51 23z", SKY), [flat(circle(x, 35, 4), WHITE) for x in (-20, 0, 20)],
    ]


def space_rocket():
    return rocket(1, -1, 1.55, 35)


def drum():
    return [
        part("M-44 -8V32C-44 54 44 54 44 32V-8z", CORAL, line("M-44 4L-30 38L-15 10L0 44L15 10L30 38L44 4", WHITE, 4)),
        part(ellipse(0, -8, 44, 16), CREAM), both_sides(0, limb("M-42 -48L-14 -18", WOOD, 4, 3),
                                                        inked(circle(-13, -17, 7), SKY.light, 3)),
    ]


def blocks():
    def block(x, y, tone, letter):
        return [part(box(x - 24, y - 24, 48, 48, 8), tone), lettering(letter, x - 1, y - 2, 34)]

    return [block(-26, 25, SKY, "B"), block(26, 25, LEAF, "C"), block(0, -24, ROSE, "A")]


def spinning_top():
    shape = "M-47 0C-40 -34 40 -34 47 0C36 22 10 30 0 52C-10 30 -36 22 -47 0z"
    bands = [line("M-50 -2Q0 16 50 -2", SUN.light, 11), line("M-34 22Q0 32 34 22", WHITE, 6)]
    return at(0, 0, limb("M0 -20V-42", WOOD, 8), part(circle(0, -43, 9), BERRY), part(shape, LILAC, bands), turn=14)


def kite():
    shape = polygon((0, -46), (34, -12), (0, 42), (-34, -12), rounding=4)
    panes = [flat("M0 -12V-50H40V-12zM0 -12V50H-40V-12z", SUN.light), line("M0 -46V42M-34 -12H34", width=2.5)]
    bows = [at(x, y, inked("M-8 -6L8 6V-6L-8 6z", BERRY.light, 2.5), turn=turn) for x, y, turn in ((2, 44, 80), (30, 41, 110))]
    return [line("M-14 28Q-12 50 14 43T48 46", width=3), bows, at(6, -9, part(shape, MINT, panes), turn=28)]


def train():
    return [
        cloud(-26, -43, 34, ink=3), part(polygon((-42, -28), (-18, -28), (-23, 0), (-37, 0), rounding=3), SUN),
        part(box(-50, -6, 70, 38, 14), LEAF), part(box(6, -32, 40, 64, 5), LEAF), part(box(0, -41, 52, 13, 6), BERRY),
        inked(box(16, -19, 20, 19, 4), pale(SKY.light), 3), wheel(-35, 37, 11), wheel(-9, 37, 11), wheel(27, 31, 17),
    ]


def rattle():
    return at(
        0, 0,
        line(circle(0, 44, 11), INK, 15), line(circle(0, 44, 11), MINT.light, 7), limb("M0 0V30", MINT, 9),
        part(circle(0, -28, 31), ROSE, line("M-34 -28H34", WHITE, 15), [flat(circle(x, -28, 4), SKY.dark) for x in (-16, 0, 16)]),
        both_sides(0, inked("M0 8l-16 -7v16z", SUN.light, 3)), shine(arc(0, -28, 22, -45, -10), 4),
        turn=-38,
    )


def stacking_rings():
    rings = ((34, 96, SKY), (14, 78, LEAF), (-6, 60, SUN), (-25, 42, ORANGE))
    return [part(circle(0, -41, 12), BERRY), [part(box(-width / 2, y - 7, width, 22, 11), tone) for y, width, tone in rings]]


def aeroplane():
    return [
        part(polygon((-6, -6), (14, -42), (28, -42), (20, -6), rounding=6), CORAL),
        part("M-44 2C-44 -20 0 -18 28 -10L40 -32H52L49 2C30 22 -44 30 -44 2z", SKY),
        [inked(circle(x, -2, 4.5), WHITE, 2.5) for x in (-26, -11, 4)],
        part(polygon((-14, 10), (8, 46), (26, 46), (14, 10), rounding=6), CORAL), inked(ellipse(-49, 3, 4, 24), SUN.light, 3),
    ]


def robot():
    return [
        line("M0 -36V-46"), inked(circle(0, -48, 5), BERRY.light, 3),
        both_sides(0, limb("M-24 8Q-42 8 -42 24", STEEL, 7), inked(circle(-42, 27, 7), CORAL.light, 3),
                   part(box(-23, 34, 18, 19, 4), CORAL)),
        part(box(-26, 0, 52, 38, 7), STEEL), flat(heart(0, 19, 11), BERRY.light), part(box(-31, -38, 62, 38, 10), MINT),
        [[inked(circle(x, -22, 7), WHITE, 2.5), bead_eye(x, -22, 3.5)] for x in (-13, 13)], smile(0, -10, 12, 2.5),
    ]


def rocking_horse():
    horse = [box(-26, -8, 62, 28, 14), "M-26 6L-28 -24L-44 -18Q-54 -24 -46 -33L-26 -46L-22 -53L-15 -44Q-4 -30 0 0z"]
    return [
        limb("M-16 14L-26 40M26 14L34 39", SNOW, 9), limb("M-48 33Q2 60 50 33", BERRY, 7), limb("M34 -2Q50 -6 48 14", LILAC, 8),
        limb("M-12 -43Q2 -32 4 -10", LILAC, 10), merged(horse, SNOW, shade=(3, 4), ink=3.5),
        inked("M0 -9H22V2Q11 14 0 2z", ROSE.light, 3), bead_eye(-28, -33, 3.5),
    ]


# By kind, from 1.
TOYS = (
    ball, duck, teddy, car, sailing_boat, space_rocket, drum, blocks,
    spinning_top, kite, train, rattle, stacking_rings, aeroplane, robot, rocking_horse,
)
