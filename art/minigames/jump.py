"""Jump: a frog leaps from her pond and bounces up between the beanstalks."""

import math

from kit.faces import bead_eye, laugh, smile
from kit.files import Picture
from kit.paint import at, both_sides, faded, flat, gradient, inked, limb, line, merged, shine, solid, trinket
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
    STEEL,
    SUN,
    WHITE,
    WOOD,
    Tone,
    pale,
)
from kit.scenery import bush, cloud, flower
from kit.shapes import box, circle, curve, ellipse, polar, polygon, star
from kit.things import gift, love_heart, sparkle
from minigames.shared import BROWN, dots, drifting_clouds, smiling_star

FOLDER = "MiniGames/Jump/"
FROG = Tone("#6FD05A", "#45A847")
TILE = (60, 56)  # Sets the spacing of every pattern: the widest just fills 640.
STALKS = (960, 960)  # One length of the background, which repeats upwards and is not stretched to the screen's width.
POND = (720, 560)  # The foot of the start, which holds its shape: the tall screens see more sky above it.

# How far her body is lowered, and her left hand, knee and foot.
FROG_POSES = (
    (12, (-14, 38), (-38, 24), (-30, 41)),
    (4, (-34, 18), (-32, 28), (-24, 42)),
    (-2, (-37, -12), (-15, 30), (-13, 43)),
    (6, (-37, 4), (-36, 26), (-22, 36)),
    (-2, (-39, -6), (-27, 28), (-27, 42)),
)


def frog(x, y, scale=1, pose=4):
    """Centred on (x, y); about 92 by 100."""
    sink, hand, knee, foot = FROG_POSES[pose]
    leg = [
        limb(f"M-10 {18 + sink}L{knee[0]} {knee[1]}L{foot[0]} {foot[1] - 2}", FROG, 9, 3),
        solid(ellipse(foot[0] - 3, foot[1], 10, 5), FROG, shade=(1, 2), ink=3),
    ]
    arm = [limb(f"M-15 {10 + sink}L{hand[0]} {hand[1]}", FROG, 6, 3), inked(circle(*hand, 5.5), FROG.light, 3)]
    head = [
        merged([ellipse(0, -12, 31, 21), circle(-16, -30, 12), circle(16, -30, 12)], FROG, shade=(3, 3), ink=3.5),
        [[flat(circle(ex, -30, 8.5), WHITE), bead_eye(ex, -30, 5)] for ex in (-16, 16)],
        both_sides(0, flat(ellipse(-21, -10, 5.5, 4), ROSE.light)),
        laugh(0, -10, 22, 2.5) if pose > 1 else smile(0, -11, 22, 3),
    ]
    belly = solid(ellipse(0, 14, 19, 18), FROG, flat(ellipse(0, 17, 12, 13), pale(SUN.light, 0.55)), shade=(2, 2), ink=3.5)
    return at(x, y, both_sides(0, leg), at(0, sink, belly), both_sides(0, arm), at(0, sink, head), scale=scale)


# Things to bounce on. Each is drawn about the origin, within a tile.


def toadstool():
    cap = "M-27 2C-27 -32 27 -32 27 2Q27 7 20 7H-20Q-27 7 -27 2z"
    return [trinket(box(-10, 0, 20, 25, 8), CREAM), trinket(cap, BERRY, dots(WHITE, 4.5, (-14, -4), (0, -14), (14, -3)))]


def pumpkin():
    lobes = [trinket(ellipse(x, 5, rx, 20), ORANGE) for x, rx in ((-13, 14), (13, 14), (0, 11))]
    return [limb("M0 -14q0 -7 6 -8", LEAF, 5, 2.5), lobes, shine("M-21 1q1 -6 5 -9", 2.5)]


def doughnut():
    icing = flat("M-30 -26H30V4q-6 10 -13 5t-13 3t-15 -1t-19 -5z", ROSE.light)
    sprinkles = line("M-18 -6l3 -3M12 -14l4 1M16 0l3 -3M-10 5l4 1M-7 -16l4 -1", WHITE, 2.5)
    return [trinket(ellipse(0, 0, 27, 22), WOOD, icing, sprinkles), inked(ellipse(0, -4, 8, 5.5), WOOD.dark, 3)]


def melon():
    flesh = [
        flat(circle(0, -14, 23), CREAM.light), flat(circle(0, -14, 20), BERRY.light),
        dots(INK, 1.5, (-13, -8), (-5, -2), (5, -2), (13, -8)),
    ]
    return at(0, 0, trinket("M-27 -14a27 28 0 0 0 54 0z", LEAF, flesh), scale=(1, 1.25))


def jelly():
    mould = "M-22 16L-17 -13Q-15 -22 -7 -19Q0 -25 7 -19Q15 -22 17 -13L22 16Q0 24 -22 16z"
    return [
        inked(ellipse(0, 17, 28, 7), WHITE, 3), trinket(mould, LILAC, line("M-7 -18l-2 36M7 -18l2 36", LILAC.dark, 2.5)),
        shine("M-13 -10l-2 14", 3),
    ]


def cushion():
    pillow = "M-26 -20Q0 -13 26 -20Q20 0 26 20Q0 13 -26 20Q-20 0 -26 -20z"
    return [
        trinket(pillow, SKY, flat(star(0, 0, 11), WHITE)),
        [inked(circle(x, y, 3), SUN.light, 2) for x in (-25, 25) for y in (-20, 20)],
    ]


def daisy():
    petals = [circle(*polar(0, 0, 15, angle), 9) for angle in range(0, 360, 60)]
    return [merged(petals, pale(ROSE, 0.35), shade=(2, 3), ink=3), inked(circle(0, 0, 9), SUN.light, 3)]


def umbrella():
    canopy = "M-27 2C-27 -30 27 -30 27 2q-9 -7 -18 0q-9 -7 -18 0q-9 -7 -18 0z"
    return [line("M0 -25V19a5.5 5.5 0 0 1 -11 0", width=3.5), trinket(canopy, MINT, flat(ellipse(0, 2, 9, 25), WHITE))]


def cheese():
    side = trinket(
        polygon((-27, -4), (27, -4), (27, 21), (-27, 21), rounding=3), SUN, dots(SUN.dark, 4.5, (-14, 7), (3, 14), (15, 3)),
    )
    return [side, inked("M-27 -4L10 -21Q24 -17 27 -4z", pale(SUN.light, 0.4), 3)]


def spring():
    coil = limb("M-13 -10L13 -4L-13 2L13 8L-13 14L8 19", STEEL, 3.5, 2.2)
    return [coil, trinket(box(-19, 17, 38, 8, 4), SKY), trinket(box(-27, -24, 54, 14, 7), CORAL), shine("M-19 -19h12", 2.5)]


def log():
    bark = trinket(box(-27, -12, 50, 32, 12), BROWN, line("M-20 -2h16M-14 9h18", BROWN.dark, 2.5))
    sprig = trinket("M-8 -12Q-12 -26 -24 -23Q-22 -11 -8 -12z", LEAF)
    return [sprig, bark, inked(ellipse(16, 4, 11, 16), WOOD.light, 3), line(ellipse(16, 4, 4.5, 8), WOOD.dark, 2.5)]


def acorn():
    nut = trinket("M-17 -4C-19 16 -8 20 0 26C8 20 19 16 17 -4z", WOOD)
    scales = dots(WOOD.light, 2, (-13, -5), (0, -4), (13, -5), (-6, -12), (7, -12))
    cup = trinket("M-24 0C-24 -25 24 -25 24 0Q0 5 -24 0z", BROWN, scales)
    return [line("M0 -18q0 -6 5 -7"), nut, shine("M-11 8q1 5 4 8", 2.5), cup]


def present():
    return gift(0, 1, 0.52, LILAC)


def soft_heart():
    return love_heart(0, 0, 26)


def snail():
    body = merged([box(-27, 12, 50, 11, 5.5), box(11, -9, 15, 30, 7.5)], SUN, shade=(1, 3), ink=2.5)
    whorl = line("M-8 1a3 3 0 0 1 5 -2a7 7 0 0 1 -9 10a11 11 0 0 1 -3 -17", SKY.dark, 3)
    feelers = [line("M16 -11l-2 -10M22 -11l3 -10", width=2.5), dots(INK, 2.5, (14, -22), (25, -22))]
    return [feelers, body, trinket(circle(-8, -1, 18), SKY, whorl), bead_eye(20, -2, 2.4), line("M18 5q3 3 6 0", width=1.8)]


PLATFORMS = (
    toadstool, pumpkin, doughnut, melon, jelly, cushion, daisy, umbrella,
    cheese, spring, log, acorn, present, smiling_star, soft_heart, snail,
)


def beanstalk(x, phase):
    """It winds twice in one length of the background and is drawn past both ends, so the lengths join without a seam."""
    tone = pale(LEAF, 0.55)

    def across(y):
        return x + 26 * math.sin(4 * math.pi * y / STALKS[1] + phase)

    leaf = [flat("M0 0C14 -38 62 -36 88 -8C62 26 18 28 0 0z", tone.light), line("M4 0Q40 -8 70 -7", WHITE, 3, 0.5)]
    tendril = line("M0 0q34 4 42 -18a13 13 0 1 0 -22 -4", tone.dark, 4)
    shoots = (leaf, leaf, tendril, [tendril, flower(42, -24, 14)])
    growth = [
        at(across(120 * i), 120 * i, at(0, 0, shoots[(i // 2 + i) % 4], turn=-18), scale=(1 if i % 2 else -1, 1))
        for i in range(-1, 10)
    ]
    return [growth, limb(curve(*((across(y), y) for y in range(-120, STALKS[1] + 160, 40))), tone, 22, ink=0)]


def butterfly(x, y, tone):
    wings = both_sides(0, flat(ellipse(-10, -7, 10, 11) + ellipse(-8, 9, 7, 8), pale(tone.light, 0.45)))
    return at(x, y, wings, line("M0 -10v20", pale(tone.dark, 0.3), 4), turn=20)


def stalks():
    return [
        flat(box(0, 0, *STALKS), pale(SKY.light, 0.62)),
        faded(0.45, cloud(250, 180, 190), cloud(440, 640, 220), cloud(780, 380, 170)),
        beanstalk(44, 0), beanstalk(612, 2), beanstalk(930, 4),
        butterfly(430, 330, LILAC), butterfly(210, 800, CORAL),
        [sparkle(*place) for place in ((330, 60, 9), (190, 470, 11), (350, 900, 8), (760, 720, 10))],
    ]


def pond():
    """The bank that she starts from, at the foot of the screen. It is drawn as wide as the widest screen, which shows
    all of it, and the sky above it is left clear, so the beanstalks grow out of the bushes."""

    def bulrush(x, height, lean):
        return at(
            x, 420, line(f"M0 0v{-height}", pale(LEAF.dark, 0.2), 6), flat(box(-9, -height, 18, 50, 9), WOOD.light),
            turn=lean,
        )

    def lily_pad(x, y, width):
        return at(x, y, solid("M0 0L38 -11A50 17 0 1 0 48 -5z", pale(LEAF, 0.1), shade=(0, 3), ink=0), scale=width / 100)

    width, height = POND
    petals = [
        at(0, 0, flat(ellipse(0, -15, 8, 17), pale(ROSE.light, abs(turn) / 200 + 0.1)), turn=turn)
        for turn in (-66, 66, -33, 33, 0)
    ]
    ripples = line("M190 420h70M460 405h90M130 520h50M540 530h70M330 435h50M16 470h44M652 488h48", WHITE, 5, 0.55)
    bushes = ((10, 220, 0.3), (90, 290, 0.35), (630, 310, 0.35), (712, 230, 0.3), (230, 150, 0.2), (490, 130, 0.2))
    return [
        flat(ellipse(width / 2, 360, 340, 110), pale(MINT.dark, 0.4)),
        [bush(x, 340, bush_width, pale(LEAF, share)) for x, bush_width, share in bushes],
        flat(f"M0 320Q{width / 2} 290 {width} 320V{height}H0z", pale(LEAF.light, 0.3)),
        [flower(x, y, 11) for x, y in ((170, 340), (300, 328), (440, 334), (560, 344), (30, 348), (690, 350))],
        gradient(f"M0 400Q{width / 2} 320 {width} 400V{height}H0z", pale(SKY.light, 0.35), SKY.light), ripples,
        bulrush(66, 170, -4), bulrush(94, 130, 9), bulrush(652, 180, 3), bulrush(624, 124, -10),
        lily_pad(160, 465, 110), lily_pad(560, 460, 120), at(550, 460, petals), lily_pad(width / 2, 512, 220),
    ]


def assets():
    yield Picture(FOLDER + "bj1.png", STALKS, stalks())
    yield Picture(FOLDER + "bj3.png", POND, pond())
    for pose in range(len(FROG_POSES)):
        yield Picture(f"{FOLDER}dh{pose + 1}.png", (96, 100), frog(48, 50, pose=pose))
    for number, platform in enumerate(PLATFORMS, 1):
        yield Picture(f"{FOLDER}d{number}.png", TILE, at(TILE[0] / 2, TILE[1] / 2, platform()))
    yield from drifting_clouds(FOLDER, 2)
