"""The mothers' faces and hair. Everything is drawn about the point midway between her eyes; the chin is 84 below it."""

from typing import Callable, NamedTuple

from kit.faces import MOUTH, PUPIL, cheek
from kit.paint import at, both_sides, clip, flat, inked, line, merged, shine, solid
from kit.palette import CORAL, INK, LEAF, ROSE, SKY, SNOW, SUN, WHITE, blend, pale
from kit.shapes import box, circle, ellipse, polar

FACE = (
    "M-86 -14C-86 -76 -50 -100 0 -100C50 -100 86 -76 86 -14C88 20 82 42 64 60"
    "C46 77 22 84 0 84C-22 84 -46 77 -64 60C-82 42 -88 20 -86 -14z"
)
EYE_X, BROW_Y, MOUTH_Y = 42, -31, 50


def nothing(_mother):
    return None


class Hairdo(NamedTuple):
    """Each layer is a function of the mother."""

    behind: Callable
    crown: Callable
    over_shoulder: Callable = nothing
    ornament: Callable = nothing


def strands(mother, path):
    return line(path, mother.hair.dark, 3)


def gleam(mother, path):
    return line(path, pale(mother.hair.light, 0.34), 6)


def blossom(x, y, radius, tone, petals=5, turn=0):
    petal = solid(ellipse(0, -0.58 * radius, 2.05 * radius / petals, 0.46 * radius), tone, shade=(1.5, 2), ink=3)
    ring = [at(0, 0, petal, turn=i * 360 / petals) for i in range(petals)]
    return at(x, y, ring, inked(circle(0, 0, 0.28 * radius), SUN.light, 3), turn=turn)


def long_waves(mother):
    mane = (
        "M0 -120C70 -122 108 -76 108 -16C108 20 126 40 122 72C119 96 134 112 126 138C118 164 90 170 66 160H-66"
        "C-90 170 -118 164 -126 138C-134 112 -119 96 -122 72C-126 40 -108 20 -108 -16C-108 -76 -70 -122 0 -120z"
    )
    waves = both_sides(
        0, strands(mother, "M-102 38C-112 62 -100 80 -108 104C-113 120 -112 132 -104 144M-84 70C-88 90 -84 104 -90 122")
    )
    return solid(mane, mother.hair, flat(ellipse(0, 100, 70, 80), mother.hair.dark), waves, shade=(8, 8))


def side_sweep(mother):
    sweep = "M34 -84C16 -54 -26 -48 -56 -46C-74 -40 -82 -22 -86 4C-112 -30 -100 -116 -8 -121C12 -122 28 -118 36 -110z"
    side = "M30 -88C44 -60 76 -52 86 2C114 -36 92 -112 30 -116z"
    return [
        merged([sweep, side], mother.hair, shade=(3, 6), ink=0),
        line("M-86 4C-82 -22 -74 -40 -56 -46C-26 -48 16 -54 32 -85C44 -60 76 -52 86 2"),
        line("M-104 -44C-94 -92 -58 -122 0 -120C56 -122 94 -92 104 -44"),
        strands(mother, "M32 -86Q36 -102 30 -114M16 -90C0 -70 -30 -66 -58 -60"),
        gleam(mother, "M-78 -70Q-60 -98 -24 -104"),
    ]


def daisy(_mother):
    leaf = solid("M0 0Q16 -12 30 2Q14 14 0 0z", LEAF, shade=(0, 3), ink=3)
    return [at(80, -58, leaf, turn=62), blossom(72, -70, 24, SNOW, petals=8)]


def gathered(mother):
    nape = "C104 20 104 56 84 76Q40 84 0 70Q-50 76 -76 52C-98 34 -104 10 -104 -18"
    return solid(f"M0 -120C66 -120 104 -78 104 -18{nape}C-104 -78 -66 -120 0 -120z", mother.hair)


def parted_fringe(mother):
    half = "M0 -78C-14 -50 -44 -44 -66 -42C-78 -30 -82 -12 -85 8C-116 -30 -96 -122 0 -120z"
    band = "M-101 -42C-92 -124 92 -124 101 -42L94 -30C78 -104 -78 -104 -94 -30z"
    bow = [
        both_sides(0, solid("M0 0C-10 -22 -34 -24 -32 -2C-34 20 -10 18 0 0z", SKY, shade=(0, 4))),
        inked(circle(0, 0, 8), SKY.dark, 3.5),
    ]
    return [
        both_sides(0, solid(half, mother.hair, shade=(0, 6)), strands(mother, "M-14 -78C-26 -62 -46 -58 -68 -54")),
        gleam(mother, "M-58 -104Q-44 -113 -24 -113"),
        solid(band, SKY, shade=(0, 4), ink=3.5),
        at(-62, -92, bow, turn=-34),
    ]


def plait(mother):
    links = ((100, 162, 15), (102, 138, 18), (100, 112, 20), (94, 86, 22), (86, 60, 22))
    tuft = solid("M98 176C78 190 86 212 100 220C98 210 104 206 108 212C120 200 116 186 98 176z", mother.hair, shade=(3, 3))

    def link(x, y, radius):
        lobe = solid(ellipse(0, 0, 0.6 * radius, radius), mother.hair, shade=(3, 4), ink=3.5)
        return [at(x + 0.4 * radius, y + 6, lobe, turn=30), at(x - 0.4 * radius, y - 5, lobe, turn=-36)]

    return [tuft, [link(*place) for place in links], solid(box(86, 174, 26, 12, 6), ROSE, shade=(0, 3), ink=3)]


def curl(x, y, turn):
    return at(x, y, line("M-8 3a8 8 0 1 1 12 5", "#6B5068", 3), turn=turn)


def cloud_of_curls(mother):
    angles = range(-135, 136, 27)
    puffs = [circle(*polar(0, -20, 94, angle), 28) for angle in angles]
    curls = [curl(*polar(0, -20, 105, angle), angle) for angle in angles]
    return merged([circle(0, -20, 98), *puffs], mother.hair, curls, shade=(6, 8))


def headscarf(mother):
    ringlets = [circle(*polar(0, 6, 88, angle), 16) for angle in range(-72, 73, 18)]
    band = "M-98 -32C-94 -132 94 -132 98 -32L88 -26C70 -98 -70 -98 -88 -26z"
    dots = [flat(circle(*polar(0, -4, 94, angle), 3.5), WHITE) for angle in range(-60, 61, 15)]
    ear = solid("M0 0C-6 -26 -30 -36 -44 -28C-42 -8 -20 4 0 0z", CORAL, shade=(0, 5))
    return [
        clip(FACE, merged(ringlets, mother.hair, shade=(0, 0), ink=2)),
        solid(band, CORAL, dots, shade=(0, 5)),
        at(40, -92, both_sides(0, ear), solid(circle(0, 0, 10), CORAL, shade=(2, 3)), turn=22),
    ]


def bob_and_bun(mother):
    bob = (
        "M0 -116C68 -116 104 -76 106 -16C108 20 116 52 104 76C92 98 62 98 44 90H-44"
        "C-62 98 -92 98 -104 76C-116 52 -108 20 -106 -16C-104 -76 -68 -116 0 -116z"
    )
    return [
        solid(ellipse(0, -124, 42, 31), mother.hair, strands(mother, "M-16 -112Q-20 -136 -4 -150M12 -112Q22 -128 14 -148")),
        gleam(mother, "M-30 -130Q-27 -140 -18 -144"),
        solid(bob, mother.hair, both_sides(0, strands(mother, "M-98 34Q-100 66 -78 84")), shade=(7, 8)),
        [inked(circle(x, -116 + x * x / 260, 6), WHITE, 2.5) for x in (-33, 33, -22, 22, -11, 11, 0)],
    ]


def straight_fringe(mother):
    edge = (
        "M-86 6C-82 -14 -78 -32 -72 -44Q-52 -50 -34 -50L-28 -66L-22 -51Q10 -53 36 -50L42 -62L46 -49Q60 -48 72 -44"
        "C78 -32 82 -14 86 6"
    )
    return [
        flat(edge + "C108 -40 84 -106 0 -106C-84 -106 -108 -40 -86 6z", mother.hair.light),
        line(edge),
        gleam(mother, "M-74 -68Q-60 -90 -34 -95M-20 -97h6"),
    ]


def hibiscus(_mother):
    return blossom(84, -58, 26, ROSE, turn=14)


def plain_back(mother):
    return solid("M-100 -20C-104 -84 -56 -112 0 -112C56 -112 104 -84 100 -20L98 70Q60 84 0 84Q-60 84 -98 70z", mother.hair, shade=(6, 7))


def plain_fringe(mother):
    return solid("M-88 -6C-94 -76 -50 -108 0 -108C50 -108 94 -76 88 -6C80 -40 54 -64 16 -68C-18 -56 -58 -38 -88 -6z", mother.hair)


WAVES = Hairdo(long_waves, side_sweep, ornament=daisy)
PLAIT = Hairdo(gathered, parted_fringe, over_shoulder=plait)
CURLS = Hairdo(cloud_of_curls, headscarf)
BUN = Hairdo(bob_and_bun, straight_fringe, ornament=hibiscus)
PLAIN = Hairdo(plain_back, plain_fringe)  # Of no one: the hints' mother, who stands for any of them.


def bare_head(mother):
    """Without the features, which move, and without the hair behind her."""
    skin = mother.skin
    ear = [solid(ellipse(-87, 16, 12, 16), skin, shade=(0, 0)), line("M-90 10q-4 6 0 12", skin.dark, 3)]
    freckles = [flat(circle(x, y, 1.8), skin.dark) for x, y in ((-44, 30), (-35, 33), (-41, 38))]
    return [
        both_sides(0, ear),
        solid(FACE, skin, shade=(5, 5)),
        both_sides(0, cheek(-56, 37, 17), shine("M-62 34h2", 4, 0.55), mother.freckled and freckles, at(-90, 32, mother.earring)),
        line("M-6 29q6 6 12 0", blend(skin.dark, INK, 0.35), 3),
        mother.hairdo.crown(mother),
    ]


def _on_side(side, x, y, *drawing):
    """Features are drawn for the left of the picture, side -1, and mirrored for the right."""
    return at(side * x, y, drawing, scale=(-side, 1))


def open_eye(mother, side):
    white = "M-17 3C-18 -24 17 -25 17 4C17 23 -16 23 -17 3z"
    iris = [
        flat(ellipse(0, 1, 13.5, 16.5), blend(mother.iris, PUPIL, 0.35)),
        flat(ellipse(0, 6, 11, 10.5), pale(mother.iris, 0.12)),
        flat(ellipse(0, 0, 7.5, 9.5), PUPIL),
        flat(circle(-5, -6, 5) + circle(5.5, 8, 2.3), WHITE),
    ]
    lid = "M-18 5C-21 -26 18 -29 18 4C14 -20 -14 -19 -18 5z"
    return [
        _on_side(side, EYE_X, 2, flat(white, WHITE), clip(white, at(1.5, 0, iris, scale=(-side, 1)))),
        _on_side(side, EYE_X, 2, inked(lid, PUPIL, 2), line("M-15 -7q-4 -1 -5.5 -5M-11 -13q-4 -2 -5 -6.5", PUPIL, 2.6)),
    ]


def closed_eye(_mother, side, happy=False):
    lashes = "M-14 2l-6 -3" if happy else "M-13 10l-5 5M-6 13l-3 6"
    return _on_side(side, EYE_X, 0, line("M-17 8q17 -22 34 0" if happy else "M-17 6q17 15 34 0", PUPIL, 4.5), line(lashes, PUPIL, 2.6))


BROWS = {
    "calm": "M-16 3Q-3 -6 13 0",
    "raised": "M-16 0Q-3 -11 13 -4",
    "worried": "M-16 4Q2 3 13 -7",
    "straining": "M-16 5Q4 6 15 -4",
}


def brow(mother, side, mood="calm"):
    return _on_side(side, EYE_X, BROW_Y, line(BROWS[mood], blend(mother.hair.dark, PUPIL, 0.3), 4.5))


def smiling_lips(mother):
    lips = "M-17 -3Q-7 -5 -3 -4.5Q0 -2.5 3 -4.5Q7 -5 17 -3Q10 11 0 11Q-10 11 -17 -3z"
    crease = line("M-19 -4Q0 9 19 -4", blend(mother.lips, INK, 0.7), 3)
    return at(0, MOUTH_Y, flat(lips, mother.lips), crease, shine("M-4 7h5", 2, 0.5))


def laughing_mouth(mother):
    shape = "M-18 -5Q0 0 18 -5C17 23 -17 23 -18 -5z"
    inside = clip(shape, flat(ellipse(0, 16, 11, 8), ROSE.light), flat(box(-18, -6, 36, 9), WHITE))
    return at(0, MOUTH_Y, flat(shape, MOUTH), inside, line(shape, blend(mother.lips, INK, 0.45), 3.5))


def puffing_mouth(mother):
    """She breathes out through round lips: effort rather than pain."""
    shape = ellipse(0, 4, 9, 10)
    return at(
        0, MOUTH_Y,
        line(shape, mother.lips, 8),
        flat(shape, MOUTH),
        clip(shape, flat(ellipse(0, 13, 8, 6), ROSE.light)),
        line(shape, width=2.5),
    )


EXPRESSIONS = {
    "calm": (open_eye, "calm", smiling_lips),
    "happy": (open_eye, "raised", laughing_mouth),
    "delighted": (lambda mother, side: closed_eye(mother, side, happy=True), "raised", laughing_mouth),
    "asleep": (closed_eye, "calm", smiling_lips),
    "puffing": (open_eye, "worried", puffing_mouth),
}


def features(mother, expression):
    """What the game lays on a bare head as pictures of their own."""
    eye_of, mood, mouth_of = EXPRESSIONS[expression]
    return [[[brow(mother, side, mood), eye_of(mother, side)] for side in (-1, 1)], mouth_of(mother), mother.hairdo.ornament(mother)]
