"""Jump ladder: a bunny hops up a staircase of clouds at sunrise."""

from kit import glyph
from kit.faces import bead_eye, cheek, laugh, scowl
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, clip, faded, flat, gradient, inked, limb, line, merged, shine, solid, trinket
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
    blend,
    pale,
)
from kit.scenery import cloud, flower, sun, sunburst, tree
from kit.shapes import arc, box, circle, ellipse, heart, polar, polygon, star
from kit.text import lettering
from kit.things import gold_star, sparkle
from kit.widgets import buttons
from minigames.shared import SOOT, STORM, hot_air_balloon, little_rainbow, smiling_star

FOLDER = "MiniGames/JumpLadder/"
FUR = Tone(WHITE, "#EBDDF0")

# How far she is stretched, how far her ears stream back, the angle of her arms and that of her feet.
BUNNY_POSES = ((1, 0, 35, 0), (0.88, -14, 60, 0), (1.03, -26, -40, 30), (1, 12, -10, -16))


def bunny(x, y, scale=1, pose=0):
    """Standing on (x, y) and facing right; about 84 by 140."""
    stretch, ears, arms, feet = BUNNY_POSES[pose]

    def ear(root, turn):
        inside = flat(ellipse(0, -21, 4.5, 15), pale(ROSE.light, 0.2))
        return at(root, -90, solid(ellipse(0, -20, 10.5, 24), FUR, inside, shade=(2, 2), ink=3.5), turn=turn + ears)

    def foot(across):
        return at(across, -11, solid(ellipse(4, 2, 13, 7.5), FUR, shade=(1, 2), ink=3.5), turn=feet)

    def arm(across, side):
        return at(across, -42, at(0, 0, limb("M0 0h12", FUR, 10, 3.2), turn=arms), scale=(side, 1))

    dungarees = [flat(box(-24, -31, 48, 30), SKY.light), flat(box(-11, -42, 24, 14, 4), SKY.light), flat(heart(1, -27, 6), WHITE)]
    face = [
        [[bead_eye(ex, -73, 4.4), cheek(ex + side * 7, -63, 6)] for ex, side in ((-7, -1), (18, 1))],
        flat(ellipse(6, -67, 3.6, 2.6), ROSE.dark),
        laugh(6, -60, 12, 2.2) if pose else line("M0 -62q3 4 6 -1q3 5 6 1", width=2.2),
    ]
    return at(
        x, y,
        solid(circle(-24, -21, 9), FUR, shade=(1, 2), ink=3.5),
        arm(-14, -1), arm(15, 1),
        solid(ellipse(0, -30, 21, 22), FUR, dungarees, ink=3.5),
        foot(-13), foot(9),
        ear(-10, -10), ear(13, 10),
        solid(ellipse(2, -71, 31, 26), FUR, shade=(3, 4), ink=3.5), face,
        scale=(scale, scale * stretch),
    )


# The puffs on top of each step: across, up and radius.
STEP_PUFFS = (
    ((-28, 6, 19), (2, 8, 22), (30, 4, 17)),
    ((-32, 2, 15), (-10, 9, 19), (22, 7, 21)),
    ((-22, 8, 22), (12, 8, 18), (35, 0, 14)),
    ((-35, 1, 14), (-13, 8, 17), (12, 9, 18), (35, 1, 14)),
)


def step_cloud(x, y, scale=1, variant=0, stormy=False):
    """Centred on (x, y), which is where feet and treats stand; about 112 by 70."""
    puffs = [circle(across, -up, radius) for across, up, radius in STEP_PUFFS[variant]]
    belly = [box(-53, -6, 106, 32, 16), circle(-18, 15, 16), circle(16, 15, 16)]
    tone = STORM if stormy else Tone(WHITE, pale((SKY, LILAC, MINT, ROSE)[variant].light, 0.45))
    return at(x, y, merged(puffs + belly, tone, shade=(3, 7), ink=3.5), scale=scale)


def bomb(x, y, scale=1):
    """Its ball, 52 across, is centred on (x, y); the spark is 44 above."""
    return at(
        x, y,
        limb("M5 -27q1 -12 13 -11", WOOD, 3, 2), at(4, -24, inked(box(-8, -6, 16, 12, 3), STEEL.dark, 3), turn=12),
        solid(circle(0, 0, 25), SOOT, shade=(3, 4), ink=3.5), shine(arc(0, 0, 19, -62, -28), 3.5, 0.5), scowl(0, 4, 33, WHITE),
        inked(star(21, -37, 11, 7), CORAL.light, 2), flat(circle(21, -37, 4), SUN.light),
        scale=scale,
    )


# The treats on the steps. Each is drawn about the origin, within 56 by 56.


def carrot():
    tops = [at(0, -12, trinket(ellipse(0, -9, 4.5, 9), LEAF), turn=turn) for turn in (-36, 36, 0)]
    root = trinket(
        "M-12 -8C-12 -19 12 -19 12 -8Q9 14 2 27Q0 30 -2 27Q-9 14 -12 -8z", ORANGE,
        line("M-11 -2h8M10 7h-8M-7 15h5", ORANGE.dark, 2.5),
    )
    return at(0, 1, tops, root, turn=32)


def strawberry():
    seeds = [flat(ellipse(sx, sy, 1.4, 2.2), CREAM.light) for sx, sy in ((-11, 0), (0, 2), (11, 0), (-6, 11), (6, 11), (0, 19))]
    return [
        trinket("M0 -16C28 -24 26 10 0 26C-26 10 -28 -24 0 -16z", BERRY, seeds),
        at(0, -16, inked(star(0, 0, 16), LEAF.dark, 3), scale=(1, 0.7)),
    ]


def lollipop():
    swirl = line("M0 -8a3 3 0 0 1 6 0a7 7 0 0 1 -14 0a10.5 10.5 0 0 1 21 0a14 14 0 0 1 -28 0", WHITE, 3.2)
    return at(0, 0, limb("M0 8v16", CREAM, 4, 2.5), trinket(circle(0, -8, 18), LILAC, swirl), turn=14)


def cherries():
    fruit = [[trinket(circle(cx, cy, 11.5), BERRY), shine(arc(cx, cy, 6, -80, -20), 2.5)] for cx, cy in ((-13, 12), (13, 14))]
    return [line("M-12 2Q-8 -14 3 -21Q10 -10 12 4", INK, 3), trinket("M3 -21Q14 -31 25 -19Q12 -11 3 -21z", LEAF), fruit]


def cupcake():
    case = trinket(polygon((-20, 3), (20, 3), (14, 26), (-14, 26), rounding=4), SKY, line("M-8 6l2 20M8 6l-2 20", SKY.dark, 2.5))
    icing = merged(
        [circle(-13, -1, 9), circle(13, -1, 9), circle(0, 1, 9), circle(0, -8, 12)], pale(ROSE, 0.3), shade=(2, 3), ink=3,
    )
    return [case, icing, inked(circle(0, -21, 5), BERRY.light, 2.5)]


def apple():
    body = trinket("M0 -12C20 -24 30 0 18 18Q10 28 0 23Q-10 28 -18 18C-30 0 -20 -24 0 -12z", LEAF)
    return [
        body, line("M0 -11q-1 -8 -5 -12", width=3), trinket("M1 -18Q6 -30 17 -25Q13 -15 1 -18z", MINT),
        shine("M-16 2q0 -7 5 -9", 3),
    ]


def ice_cream():
    cone = trinket(polygon((-14, -2), (14, -2), (0, 29), rounding=4), WOOD, line("M-10 2l14 14M10 2l-14 14", WOOD.dark, 2))
    scoop = merged([circle(0, -11, 14), circle(-11, -2, 5.5), circle(0, 0, 6), circle(11, -2, 5.5)], MINT, shade=(2, 3), ink=3)
    return [cone, scoop, shine(arc(0, -11, 9, -70, -15), 3)]


def sweet():
    wrapper = both_sides(0, trinket(polygon((-10, 0), (-27, -12), (-24, 0), (-27, 12), rounding=3), SUN))
    return at(0, 4, wrapper, trinket(ellipse(0, 0, 16, 14), CORAL, line("M-2 -14l-8 26M9 -14l-8 28", WHITE, 4)), turn=-24)


def banana():
    return [trinket("M12 -24l8 2C34 14 0 36 -25 16l0 -6C0 14 16 2 12 -24z", SUN, line("M17 -14C20 12 -2 24 -22 14", SUN.dark, 2))]


TREATS = (carrot, strawberry, lollipop, cherries, cupcake, apple, ice_cream, sweet, banana, smiling_star)


# What drifts by behind the staircase. Each is drawn about the origin, within 140 by 140.


def kite():
    sail = polygon((0, -48), (32, -14), (0, 36), (-32, -14), rounding=5)
    quarters = clip(sail, flat(box(0, -50, 40, 36) + box(-40, -14, 40, 52), pale(SUN.light, 0.2)))
    bows = [at(bx, by, flat("M-9 -6L9 6V-6L-9 6z", pale(ROSE.dark, 0.3)), turn=60) for bx, by in ((-22, 34), (-46, 50))]
    return [line("M0 14Q-6 34 -22 34T-46 50T-62 62", WHITE, 3), bows, at(16, -16, flat(sail, MINT.dark), quarters, turn=28)]


def sleepy_moon():
    crescent = flat("M14 -48A49 49 0 1 0 46 22A42 42 0 0 1 14 -48z", pale(SUN.light, 0.3))
    face = [line("M-30 0q7 7 14 0M-18 22q7 6 14 1", SUN.dark, 3), cheek(-30, 14, 7)]
    return [crescent, face, sparkle(34, -16, 12), sparkle(54, -40, 7)]


def airship():
    fins = flat(polygon((-34, -8), (-66, -36), (-58, -8), (-66, 20), rounding=5), pale(ROSE.light, 0.1))
    hull = solid(ellipse(6, -8, 58, 30), pale(LILAC, 0.15), line("M-52 -8H64", WHITE, 7, 0.7), ink=0)
    return [fins, flat(box(-12, 16, 42, 22, 9), CREAM.light), [flat(circle(wx, 29, 3.5), SKY.light) for wx in (-1, 9, 19)], hull]


def paper_plane():
    trail = line("M-66 52q26 4 28 -12t18 -14", WHITE, 3, dashes=(5, 8))
    folds = [
        flat("M60 -42L-6 32L-12 2z", pale(SKY.dark, 0.3)),
        flat("M60 -42L-44 -12L-12 2zM60 -42L0 8L34 26z", pale(SKY.light, 0.3)),
    ]
    return [trail, folds]


DECORATIONS = (hot_air_balloon, kite, little_rainbow, sleepy_moon, airship, paper_plane)


def explosion(frame):
    """A flash, a bang and a puff of smoke, which stays under the bunny's feet."""
    if frame < 2:
        radius = (64, 108)[frame]
        layers = ((1, CORAL.light), (0.7, SUN.light), (0.36, WHITE))
        return [
            line(star(0, 0, radius, 9, 0.62), width=8),
            [flat(star(0, 0, radius * share, 9, 0.62), colour) for share, colour in layers],
        ]
    puffs = [
        circle(across, 12 + down, r)
        for across, down, r in ((-48, 8, 24), (-22, -6, 27), (16, -6, 28), (48, 8, 24), (-18, 24, 24), (20, 24, 24))
    ]
    stars = [gold_star(*polar(0, 0, 88, angle), 13) for angle in (-100, -52, 48, 96)]
    return [merged(puffs, pale(STORM, 0.55), ink=3.5), stars]


def hop_sign(steps):
    """A button's face: the number, and a leap that clears that many clouds."""
    places = [(-44, 38), (44, 28)] if steps == 1 else [(-54, 38), (0, 34), (54, 28)]
    (x0, y0), (x1, y1) = places[0], places[-1]
    leap = f"M{x0} {y0 - 20}C{x0} -58 {x1} -62 {x1} {y1 - 34}"
    tip = polygon((x1 - 11, y1 - 36), (x1 + 11, y1 - 36), (x1, y1 - 19), rounding=2)
    return [[cloud(cx, cy, 44, ink=2.5) for cx, cy in places], glyph.sign(leap, tip, width=5), lettering(str(steps), -2, -4, 50)]


def sky():
    clouds = ((90, 430, 210), (640, 330, 170), (330, 230, 130), (660, 800, 200), (120, 800, 170))
    bank = [circle(x, 1050 - 46 * (i % 2), 96) for i, x in enumerate(range(0, 840, 120))]
    sparkles = ((170, 300, 10), (450, 330, 8), (260, 520, 8), (560, 520, 11), (400, 760, 8), (540, 210, 9))
    return [
        gradient(
            box(0, 0, *BACKDROP), pale(LILAC.light, 0.3), pale(ROSE.light, 0.5), pale(CORAL.light, 0.55),
            pale(SUN.light, 0.5),
        ),
        sunburst(520, 730, 1200, opacity=0.13, count=16), faded(0.8, sun(520, 730, 48)),
        faded(0.4, [cloud(*place) for place in clouds]), [sparkle(*place) for place in sparkles],
        merged(bank, Tone(CREAM.light, pale(ROSE.light, 0.7)), ink=0),
    ]


def home_hill():
    """Where the climb starts. It runs out to the right, so that no edge shows as it slides away."""
    grass = pale(LEAF, 0.3)
    door = "M-20 0v-26a20 20 0 0 1 40 0v26z"
    burrow = at(70, 176, line(door, CREAM.light, 10), flat(door, WOOD.light), flat(circle(10, -20, 3), WOOD.dark))
    flowers = ((40, 250), (96, 300), (150, 190), (560, 300), (610, 268), (330, 316), (690, 312))
    return [
        tree(500, 190, 120), tree(580, 214, 90),
        flat("M200 340C330 150 520 140 640 210S800 300 850 340z", pale(MINT.dark, 0.35)),
        tree(232, 150, 96, pale(ROSE, 0.3)),
        flat("M0 96C160 70 300 170 440 226S740 250 850 340H0z", grass.light),
        flat("M0 280Q200 230 420 300T850 340H0z", blend(grass.light, grass.dark, 0.35)),
        burrow, [flower(fx, fy, 11, pale(ROSE.light) if i % 2 else WHITE) for i, (fx, fy) in enumerate(flowers)],
    ]


def assets():
    yield Picture(FOLDER + "beijing.png", BACKDROP, sky())
    yield Picture(FOLDER + "zhongjing.png", (850, 340), home_hill())
    yield from buttons(FOLDER + "anniu3.png", FOLDER + "anniu4.png", (184, 144), SKY, hop_sign(1), radius=44)
    yield from buttons(FOLDER + "anniu1.png", FOLDER + "anniu2.png", (184, 144), ROSE, hop_sign(2), radius=44)
    for pose in range(len(BUNNY_POSES)):
        yield Picture(f"{FOLDER}ren{pose + 1}.png", (110, 148), bunny(66, 143, pose=pose))
    for variant in range(len(STEP_PUFFS)):
        yield Picture(f"{FOLDER}yun{variant + 1}.png", (120, 72), step_cloud(60, 36, variant=variant))
    yield Picture(FOLDER + "yun5.png", (120, 72), step_cloud(60, 36, stormy=True))
    yield Picture(FOLDER + "zd.png", (72, 88), bomb(36, 51))
    for number, treat in enumerate(TREATS, 1):
        yield Picture(f"{FOLDER}daoju{number}.png", (72, 84), at(36, 37, treat(), scale=1.12))
    for number, decoration in enumerate(DECORATIONS, 1):
        yield Picture(f"{FOLDER}beidaoju{number}.png", (140, 140), faded(0.8, at(70, 70, decoration())))
    for frame in range(3):
        yield Picture(f"{FOLDER}baozha_{frame + 1}.png", (224, 224), at(112, 112, explosion(frame)))
