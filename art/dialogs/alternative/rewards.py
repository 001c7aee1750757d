"""The presents that the levels bring, and the digits of a level. Each present is drawn about the origin, in 112 by 112."""

from kit.faces import little_face, shut_eye
from kit.files import Picture
from kit.paint import at, both_sides, flat, inked, limb, line, merged, shine, solid
from kit.palette import (
    BERRY,
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    ORANGE,
    ROSE,
    SKINS,
    SKY,
    SNOW,
    STEEL,
    SUN,
    WHITE,
    WOOD,
    pale,
    tone_of,
)
from kit.shapes import box, circle, ellipse, heart, polygon
from kit.things import gold_star
from kit.widgets import digits
from minigames.sorting.toys import car, part, teddy
from rooms.baby_care import eye_drops, powder_box, puff

COCOA = tone_of("#8A4B38")


def note(x, y, scale=1):
    return at(x, y, line("M5 0v-22q4 6 11 7", width=3.5), flat(ellipse(0, 1, 7, 5.5), INK), scale=scale)


def balloons():
    def one(x, y, tone, turn):
        skin = part("M0 -28C32 -28 30 18 0 28C-30 18 -32 -28 0 -28z", tone)
        return at(x, y, inked("M0 25l6 9h-12z", tone.dark, 3), skin, shine("M-15 -10q2 -8 9 -10", 4), turn=turn)

    return [line("M-20 24L0 46L22 22M0 0V46q-8 4 -2 10", width=2.5),
            one(-29, -4, SKY, -20), one(30, -6, SUN, 20), one(0, -26, ROSE, 0)]


def doll():
    skin = SKINS[0]
    side = [limb("M-10 30v18", skin, 8, 3), inked(ellipse(-12, 51, 9, 5), BERRY.light, 3), limb("M-12 2L-30 18", skin, 8, 3),
            part(ellipse(-33, -20, 10, 16), ORANGE), inked(circle(-28, -36, 6), SKY.light, 3)]
    frock = part(polygon((-13, -6), (13, -6), (29, 36), (-29, 36), rounding=5), ROSE,
                 line("M-30 29H30", WHITE, 5), flat(heart(0, 13, 7), WHITE))
    fringe = flat("M-30 -28Q-8 -30 0 -42Q8 -30 30 -28V-60H-30z", ORANGE.light)
    return [both_sides(0, side), frock, solid(circle(0, -28, 26), skin, fringe, shade=(2, 2)), little_face(0, -20, 32)]


def music_box():
    lid = part(polygon((-38, -46), (34, -46), (38, 6), (-42, 6), rounding=8), LILAC,
               flat(box(-30, -38, 56, 38, 8), pale(SKY.light)))
    crank = [line("M38 28h12v-14", width=4), inked(circle(50, 11, 5), SUN.light, 3)]
    return [lid, line("M-2 6v-14"), gold_star(-2, -17, 16), crank,
            part(box(-44, 4, 84, 46, 9), LILAC, line("M-44 15h84", SUN.light, 5), flat(heart(-2, 32, 10), WHITE)),
            note(45, -26, 0.75)]


def guitar():
    body = merged([circle(0, 32, 29), circle(0, 2, 21)], ORANGE, shade=(3, 4), ink=3.5)
    pegs = both_sides(0, [inked(circle(-13, y, 3.5), CREAM.light, 2.5) for y in (-62, -52)])
    return at(-2, 2, body, inked(box(-6, -50, 12, 52), WOOD.light, 3), pegs, inked(box(-10, -68, 20, 24, 5), COCOA.light, 3),
              flat(circle(0, 12, 10), INK), inked(box(-12, 36, 24, 7, 3), COCOA.light, 2.5),
              line("M-2.5 -48V38M2.5 -48V38", WHITE, 1.3), turn=38, scale=0.95)


def puzzle_cube():
    def face(corner, across, down, tones):
        def point(i, j):
            return tuple(corner[k] + (i * across[k] + j * down[k]) / 3 for k in (0, 1))

        cells = (polygon(point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)) for j in range(3) for i in range(3))
        return [inked(cell, tone.light, 3) for cell, tone in zip(cells, tones)]

    return [
        face((0, -52), (46, 24), (-46, 24), [SUN] * 6 + [LEAF] * 3),
        face((-46, -28), (46, 24), (0, 56), [SNOW] * 3 + [BERRY] * 6),
        face((0, -4), (46, -24), (0, 56), [ORANGE, SKY, SKY] * 3),
    ]


def music_player():
    reels = [inked(circle(x, 8, 6), WHITE, 2.5) for x in (-11, 11)]
    keys = [inked(circle(x, 37, 5), tone.light, 2.5) for x, tone in ((-15, ROSE), (0, SUN), (15, LEAF))]
    return [limb("M-44 -4C-50 -66 50 -66 44 -4", STEEL, 6, 3), part(box(-30, -20, 60, 72, 11), SKY),
            inked(box(-22, -6, 44, 28, 7), CREAM.dark, 3), reels, keys, both_sides(0, part(box(-55, -14, 19, 36, 9), CORAL))]


def computer():
    keys = line("M-34 31h68M-38 39h76", LILAC.dark, 4, dashes=(4, 8))
    return [part(box(-44, -46, 88, 68, 9), LILAC), inked(box(-35, -37, 70, 50, 5), pale(SKY.light), 3), little_face(0, -13, 44),
            part(polygon((-44, 22), (44, 22), (56, 49), (-56, 49), rounding=5), SNOW, keys)]


def lipstick():
    stick = part("M-12 -10V-36Q-10 -44 8 -54Q12 -55 12 -48V-10z", BERRY)
    return [at(-12, 2, stick, part(box(-16, -14, 32, 26, 3), SUN),
               part(box(-20, 10, 40, 42, 7), ROSE, flat(heart(0, 31, 9), WHITE)), shine("M-5 -20v-14", 3), turn=-8),
            at(33, 26, part(box(-16, -26, 32, 52, 8), ROSE, line("M-18 16h36", SUN.light, 6)), turn=10)]


def eyebrow_pencil():
    pencil = [part(box(-9, -34, 18, 80, 3), COCOA), part(box(-10, 34, 20, 22, 5), SUN),
              solid(polygon((-9, -34), (0, -58), (9, -34)), CREAM, flat(box(-9, -60, 18, 13), COCOA.dark), shade=(0, 0), ink=3)]
    brow = "M-44 -10Q-26 -34 10 -22Q-22 -22 -44 -10z"
    lashes = line("M-32 12l-7 7M-22 16l-3 9M-10 16l2 9", width=2.5)
    swatch = part(circle(-15, 0, 41), SKINS[0], inked(brow, COCOA.light, 2), shut_eye(-17, 7, 19, width=3.5), lashes)
    return [swatch, at(31, 6, pencil, turn=-18, scale=0.88)]


PRESENTS = {
    "powder_1": at(0, -8, powder_box(), scale=0.8),
    "balloon": balloons(),
    "car": car(),
    "doll": doll(),
    "musicbox": music_box(),
    "bear": teddy(),
    "guitar": guitar(),
    "cube": puzzle_cube(),
    "drops": at(0, 0, eye_drops(), scale=0.64, turn=24),
    "walkman": music_player(),
    "puff_1": at(0, 0, puff(), scale=0.86),
    "computer": computer(),
    "lipstick": lipstick(),
    "eyebrow": eyebrow_pencil(),
}


def assets():
    for name, present in PRESENTS.items():
        yield Picture(f"rq_vmd_{name}.png", (148, 148), at(74, 74, present, scale=1.2))
    yield from digits("ui_xsts_gk_{}.png", (68, 88), first_number=1)
