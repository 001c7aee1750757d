"""The delivery room's ten tools, and what they show once they are in place.

The room holds each tool by an anchor, and that point lands on the patient. So each is drawn about its working end,
and `held_at` puts that end on the anchor.
"""

from kit.faces import bead_eye, cheek, little_face
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, inked, limb, line, merged, mirrored, shine, solid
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
    Tone,
    pale,
)
from kit.scenery import scatter
from kit.shapes import arc, box, circle, cross, drop, ellipse, heart, polar
from kit.things import love_heart
from rooms.parts import grid

SCREEN = "#3D3560"
FLUID = pale(SKY, 0.25)
TOWEL = Tone("#FFE48A", "#F7C45A")

METER_SIZE = (200, 240)
GAUGE_SIZE = (20, 120)
GAUGE_FOOT = (0.6887 * METER_SIZE[0], (1 - 0.3292) * METER_SIZE[1])
MONITOR_SIZE = (220, 200)
TRACE_SIZE = (124, 70)
FORCEPS_SIZE = (100, 180)
SCISSORS_SIZE = (104, 170)


def held_at(name, size, anchor, *drawing):
    return Picture(name, size, at(anchor[0] * size[0], (1 - anchor[1]) * size[1], drawing))


def gauge_fill():
    width, height = GAUGE_SIZE
    return [flat(box(0, 0, width, height), BERRY.light), flat(box(14, 0, 6, height), BERRY.dark), shine(f"M6 4V{height - 4}", 3)]


def meter(reading=0):
    """A cuff for the arm, a column that shows the pressure, and a bulb to squeeze. Drawn on its canvas."""
    x, foot = GAUGE_FOOT
    width, height = GAUGE_SIZE
    glass = box(x - width / 2 - 1, foot - height - 2, width + 2, height + 4, 8)
    marks = "".join(f"M{x + side * 19} {foot - 10 - 20 * i}h{side * (9 if i % 2 else 5)}" for i in range(6) for side in (-1, 1))
    cuff = "M6 136Q44 146 82 136L86 200Q46 212 6 200z"
    stitches = line("M8 146Q44 156 82 146M8 190Q46 202 84 190", WHITE, 2.5, 0.8, dashes=(4, 6))
    return [
        limb("M52 202C54 236 116 236 122 190", LILAC, 6, 3),
        solid(cuff, SKY, stitches, flat(heart(45, 175, 13), WHITE)),
        limb("M172 186q16 0 12 14", LILAC, 5, 3),
        solid(box(x - 40, 18, 80, 180, 30), MINT, inked(box(x - 32, 28, 64, 142, 22), CREAM.light, 2.5)),
        line(marks, STEEL.dark, 3), flat(glass, WHITE),
        clip(box(0, foot - reading * height, 200, reading * height), at(x - width / 2, foot - height, gauge_fill())),
        line(glass, width=3),
        solid(circle(x, foot + 14, 15), BERRY, flat(heart(x, foot + 14, 7), WHITE), shade=(2, 3), ink=3),
        at(178, 215, solid(ellipse(0, 0, 15, 21), CORAL, shade=(3, 4), ink=3.5), shine("M-7 -2q0 -8 4 -11", 3), turn=24),
    ]


def heartbeat(width, height):
    """Two beats, from the left end of their base line."""
    beat = ((0.16, 0), (0.26, -0.14), (0.36, 0), (0.44, 0.2), (0.56, -0.5), (0.68, 0.42), (0.78, 0), (1, 0))
    return "M0 0" + "".join(f"L{(i + x) * width / 2:.1f} {y * height:.1f}" for i in (0, 1) for x, y in beat)


def electrode():
    """A sticky pad with a heart on it, hanging from its top."""
    return [
        limb("M0 84C0 150 -26 170 -18 240S26 360 8 450S-8 560 0 620", LEAF, 8, 3.5),
        solid(box(-11, 74, 22, 34, 8), SUN, shade=(3, 3), ink=3.5),
        solid(circle(0, 41, 42), SNOW, line(circle(0, 41, 35), STEEL.dark, 2.5, dashes=(3, 7)), shade=(4, 5)),
        solid(heart(0, 43, 28), BERRY, shade=(3, 4), ink=3),
        line("M-19 40h9l5 -10l8 21l6 -11h10", WHITE, 4),
    ]


def monitor():
    """Drawn on its canvas. The trace begins at 0.22 of its width and 0.65 of its height."""
    screen = box(30, 24, 160, 94, 18)
    return [
        solid(box(92, 156, 36, 28), STEEL), solid(box(58, 178, 104, 18, 9), STEEL, shade=(3, 4)),
        solid(box(12, 6, 196, 158, 32), SKY), shine(arc(44, 38, 24, -75, -20), 4),
        flat(screen, SCREEN), clip(screen, line(grid(30, 10, 160, 120, 20), WHITE, 1.5, 0.14)), line(screen),
        love_heart(50, 140, 14, BERRY), line("M78 135h36M78 145h24", WHITE, 4, 0.7),
        [inked(circle(x, 140, 9), tone.light, 3) for x, tone in ((146, SUN), (174, LEAF))],
    ]


def trace(colour):
    width, height = TRACE_SIZE
    path = heartbeat(width - 8, height - 10)
    return at(4, height / 2 + 1, line(path, colour, 8, 0.25), line(path, colour, 4))


def drip_bag(x, y, scale=1):
    """Hanging from (x, y); about 84 by 150."""
    bag = box(-40, 14, 80, 108, 24)
    water = [flat("M-44 44Q-20 34 0 44T44 44V130H-44z", FLUID.light), flat(box(30, 44, 14, 90), FLUID.dark, 0.6)]
    return at(
        x, y,
        line(circle(0, 7, 8)), solid(box(-10, 116, 20, 26, 6), LILAC, shade=(3, 3), ink=3.5),
        solid(bag, SNOW, water), little_face(-2, 78, 44), shine("M-29 56v14", 5),
        scale=scale,
    )


def butterfly():
    """The end of the drip, which settles on the arm. No needle shows."""
    spot = flat(circle(-24, 20, 6), WHITE, 0.8)
    wing = merged([ellipse(-21, 21, 19, 16), ellipse(-15, 43, 13, 12)], LILAC, spot, shade=(2, 3), ink=3.5)
    return [both_sides(0, wing), solid(box(-7, 3, 14, 54, 7), SUN, shade=(2, 2), ink=3.5)]


def drip():
    """The butterfly, and under it the little bag that the drops fall through."""
    water = flat("M-28 116Q-14 110 0 116T28 116V140H-28z", FLUID.light)
    return [
        limb("M0 50V120C0 200 -30 240 -40 330S10 520 -20 670", FLUID, 7, 3), butterfly(),
        solid(box(-9, 128, 18, 20, 5), LILAC, shade=(2, 2), ink=3),
        solid(box(-25, 72, 50, 62, 18), SNOW, water), inked(drop(0, 98, 8), SKY.light, 2.5),
    ]


def drip_plaster():
    """Holds the butterfly on the arm."""
    strip = solid(box(-29, -11, 58, 22, 10), CREAM, flat(heart(0, 0, 7), ROSE.dark), shade=(2, 3), ink=3)
    return at(32, 28, strip, [flat(circle(x, 0, 1.8), CREAM.dark) for x in (-20, -14, 14, 20)], turn=-25)


def oxygen_mask(hose="M0 52C0 104 50 100 120 100S230 126 320 124S460 100 520 106"):
    """Drawn about the mouth that it covers, which shows through."""
    cup = "M0 -34C14 -34 20 -16 32 -2C52 22 40 52 0 52C-40 52 -52 22 -32 -2C-20 -16 -14 -34 0 -34z"
    vents = "".join(circle(*polar(-22, 20, 5, angle), 1.8) for angle in range(0, 360, 120))
    return [
        limb(hose, MINT, 13, 3.5), line(hose, MINT.dark, 12, 0.55, dashes=(0.1, 18)),
        flat(cup, pale(SKY.light, 0.45), 0.72), line(cup, INK, 13), line(cup, MINT.light, 6),
        both_sides(0, flat(vents, SKY.dark), inked(box(-50, 8, 13, 18, 5), LEAF.light, 3)),
        shine("M-6 -20Q-12 -8 -20 2", 4),
        solid(box(-13, 38, 26, 28, 9), LEAF, shade=(3, 3), ink=3.5),
    ]


def forceps_arm(tone):
    """One arm, about its tip: a padded jaw above the hinge, and below it a finger ring on the other side."""
    jaw = "M-4 2C-20 2 -22 34 -12 52L-4 76L8 68C-2 50 -2 30 -1 8Q-1 2 -4 2z"
    return [
        limb("M0 68L19 120", STEEL, 8, 3.5),
        solid(jaw, STEEL, solid(box(-30, -4, 40, 40), tone, shade=(0, 4), ink=2.5), shade=(3, 2), ink=3.5),
        limb("M14 108H0", STEEL, 4, 2.5), limb(ellipse(25, 146, 16, 21), tone, 8, 3.5),
    ]


def forceps(tone):
    """The upper half, with the hinge, and the lower half."""
    return [forceps_arm(tone), inked(circle(0, 68, 7), tone.light, 3)], mirrored(0, forceps_arm(tone))


def scissors_half(tone):
    """A round-nosed blade and its handle, about the hinge."""
    blade = "M-10 8C-20 -20 -24 -52 -21 -74Q-18 -86 -9 -77L9 0z"
    hole = "M15 52a10 15 0 1 0 20 0a10 15 0 1 0 -20 0z"  # Wound against the handle, which cuts it out.
    handle = "M-9 4Q0 -4 10 2L20 22C48 22 54 74 28 80C4 84 0 50 2 34z" + hole
    return [
        solid(blade, STEEL, shine("M-15 -66Q-15 -40 -8 -16", 3, 0.9), shade=(4, 0), ink=3.5),
        solid(handle, tone, shade=(2, 3), ink=3.5),
    ]


def scissors():
    """The upper half, with the hinge, and the lower half."""
    return [scissors_half(CORAL), inked(circle(0, 0, 7), SUN.light, 3)], mirrored(0, scissors_half(CORAL))


def gauze():
    """A woven pad on two crossed plasters, about its middle. It waits in the dark, so its outline must say what it is."""
    holes = [flat(circle(side * x, y, 1.8), ROSE.dark) for side in (-1, 1) for x, y in ((44, -5), (44, 5), (53, 0))]
    plaster = solid(box(-63, -16, 126, 32, 16), pale(ROSE, 0.3), holes, shade=(0, 4), ink=3.5)
    pad = solid(box(-26, -26, 52, 52, 10), SNOW, line(grid(-30, -30, 60, 60, 10), STEEL.dark, 1.5, 0.55), shade=(4, 4), ink=3.5)
    return [at(0, 0, plaster, turn=-42), at(0, 0, plaster, turn=42), pad, flat(cross(0, 0, 14), LEAF.dark)]


def duck_face(x, y, scale=1):
    """What makes the towel's hood a duckling."""
    beak = solid(ellipse(0, 9, 17, 9), ORANGE, line("M-11 10q11 5 22 0", INK, 2), shade=(0, 3), ink=3 / scale**0.6)
    return at(x, y, [[cheek(side * 33, 8, 7), bead_eye(side * 22, -3, 4.5)] for side in (-1, 1)], beak, scale=scale)


def terry(x, y, width, height, step=26):
    """The loops of a towel's cloth."""
    return scatter(x, y, width, height, step, lambda cx, cy: line(f"M{cx} {cy}q4 5 8 0", TOWEL.dark, 2.5))


def hung_towel():
    """Over a little hanger, about its middle. The hook and the fringe tell it by its outline while it waits in the dark."""
    hanger = [limb("M-9 -62a10 10 0 1 1 9 10v8", STEEL, 4, 2.5), limb("M0 -45L-54 -22H54z", ROSE, 5, 3)]
    fringe = limb("".join(f"M{x} 58v13" for x in range(-31, 40, 14)), TOWEL, 4, 2.5)
    flaps = [
        solid(box(left, -29, 80, hem + 29, 7), TOWEL, line(f"M{left} {hem - 11}h80", WHITE, 7), shade=(4, 0))
        for left, hem in ((-36, 58), (-43, 36))
    ]
    return [hanger, fringe, flaps, duck_face(-3, -7, 0.9)]


def open_towel():
    cloth = box(-150, -150, 300, 300, 36)
    hood = clip(cloth, inked("M-160 -160H10L-160 10z", TOWEL.light))
    duckling = at(-102, -102, duck_face(0, 0), turn=-45)
    return at(0, 0, solid(cloth, TOWEL, terry(-150, -150, 300, 300)), hood, line(cloth), duckling, turn=45)


def assets():
    yield Picture("xueyayi.png", METER_SIZE, meter())
    yield Picture("xueyayi2.png", GAUGE_SIZE, gauge_fill())

    yield held_at("xindiantu.png", (152, 620), (0.3816, 0.9903), electrode())
    yield Picture("xindiantu1.png", MONITOR_SIZE, monitor())
    yield Picture("xindiantu2.png", TRACE_SIZE, trace(LEAF.light))
    yield Picture("xindiantu3.png", TRACE_SIZE, trace(ROSE.light))

    yield held_at("diaoping2.png", (276, 660), (0.7826, 1), drip())
    yield Picture("diaoping3.png", (64, 56), drip_plaster())
    # The room aims a little to the left of the mouth's middle.
    yield held_at("yangqizhao.png", (560, 200), (0.088, 0.7442), at(7, 0, oxygen_mask()))

    for number, tone in ((1, ROSE), (2, SKY)):
        for half, drawing in enumerate(forceps(tone), 1):
            yield held_at(f"niezi{number}_{half}.png", FORCEPS_SIZE, (0.5, 0.98), drawing)
    for name, drawing in zip(("JZshang.png", "JZxia.png"), scissors()):
        yield held_at(name, SCISSORS_SIZE, (0.5, 0.5), drawing)
    yield held_at("shabu.png", (108, 100), (0.5, 0.5), gauze())
    yield held_at("yujin1.png", (124, 156), (0.5, 0.5), hung_towel())
    yield held_at("yujin2.png", (404, 404), (0.5, 0.5), open_towel())
