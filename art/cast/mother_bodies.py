"""The mothers' bodies and clothes, seated and standing, about the same origin as their heads."""

import math
from typing import Callable, NamedTuple

from kit.faces import little_face
from kit.paint import at, both_sides, flat, inked, limb, line, merged, shine, solid
from kit.palette import CORAL, CREAM, INK, MINT, SNOW, WHITE, Tone, blend, pale
from kit.scenery import flower, scatter
from kit.shapes import arc, box, circle, curve, ellipse, heart, polar, star


class Outfit(NamedTuple):
    top: Tone
    skirt: Tone
    trim: Tone
    motif: Callable  # Draws one repeat of the cloth's print at (x, y).
    collar: Callable  # A function of the outfit.


def polka_dot(x, y):
    return flat(circle(x, y, 5), WHITE, 0.75)


def sailor_stripe(x, y):
    return line(f"M{x - 18} {y}q9 5 18 0t18 0", WHITE, 5)


def small_flower(x, y):
    return [flower(x, y, 9), flat(circle(x, y, 3), CORAL.light)]


def small_heart(x, y):
    return flat(heart(x, y, 6.5), WHITE, 0.75)


def small_star(x, y):
    return flat(star(x, y, 7), WHITE, 0.85)


def round_collar(outfit):
    flap = solid("M0 126C-12 122 -24 114 -29 102L-48 110C-50 142 -14 154 0 126z", SNOW, shade=(0, 4), ink=3.5)
    return [both_sides(0, flap), inked(circle(0, 152, 4.5), outfit.trim.light, 2.5)]


def sailor_collar(outfit):
    flap = solid(
        "M0 126Q-20 120 -28 102L-56 112Q-42 142 0 148z",
        SNOW,
        line("M-47 112Q-36 134 -6 140", outfit.top.dark, 3),
        shade=(0, 3),
        ink=3.5,
    )
    tie = solid("M0 144L-20 164L-7 170z", outfit.trim, shade=(0, 3), ink=3)
    return [both_sides(0, flap, tie), inked(circle(0, 145, 7), outfit.trim.light, 3)]


def beads(_outfit):
    tones = (CORAL, MINT, SNOW)
    outside_in = sorted(range(-5, 6), key=abs, reverse=True)
    return [inked(circle(*polar(0, 96, 38, 180 + 15 * i), 6), tones[abs(i) % 3].light, 2.5) for i in outside_in]


def scalloped_collar(outfit):
    scallops = [circle(*polar(0, 96, 42, angle), 10) for angle in range(114, 247, 22)]
    return [
        [solid(scallop, outfit.trim, shade=(0, 3), ink=3) for scallop in scallops],
        limb(arc(0, 96, 33, 104, 256), outfit.trim, 7, 3),
    ]


def tied_collar(outfit):
    bow = both_sides(0, limb("M0 131c-20 -10 -24 12 0 0l-9 20", outfit.trim, 3, 2.5))
    return [limb(arc(0, 96, 33, 104, 256), outfit.trim, 7, 3), bow]


def tapered(*stations):
    """The outline of a limb whose middle runs through the stations (x, y, radius), with round ends."""
    near, far = [], []
    for before, (x, y, radius), after in zip(stations[:1] + stations, stations, stations[1:] + stations[-1:]):
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        near.append(polar(x, y, radius, heading - 90))
        far.append(polar(x, y, radius, heading + 90))
    sides = curve(*near) + "L" + curve(*reversed(far))[1:] + "z"
    return [sides, circle(*stations[0]), circle(*stations[-1])]


# A hand that points down from a wrist at the origin, with its thumb on the right: (x, y, radius) along each part.
PALM = ((0, 0, 12.5), (0, 12, 15.5), (0, 22, 16.5))
FINGERS = (
    ((-12, 24, 5), (-15, 46, 4.2)),
    ((-4.5, 26, 5), (-6, 54, 4.5)),
    ((4, 26, 5), (3.5, 57, 4.5)),
    ((11.5, 24, 5), (13, 52, 4.5)),
    ((8, 8, 8), (20, 20, 6), (26, 33, 4.8)),
)
BETWEEN_FINGERS = (((-9.2, 36), (-10.8, 49)), ((-0.6, 38), (-1.2, 55)), ((7.9, 37), (8.4, 53)))


def arm(skin, stations, pointing, thumb=1, hand_size=1):
    """From shoulder to wrist, in one piece with a hand that is turned clockwise by `pointing` from hanging down."""
    wrist_x, wrist_y, _ = stations[-1]
    cos, sin = (hand_size * f(math.radians(pointing)) for f in (math.cos, math.sin))

    def placed(x, y, *radius):
        return (wrist_x + thumb * x * cos - y * sin, wrist_y + thumb * x * sin + y * cos, *(hand_size * r for r in radius))

    hand = [shape for part in (PALM, *FINGERS) for shape in tapered(*(placed(*station) for station in part))]
    creases = "".join(curve(placed(*root), placed(*tip)) for root, tip in BETWEEN_FINGERS)
    return [merged(tapered(*stations) + hand, skin, shade=(3, 4), ink=3.5), line(creases, blend(skin.dark, INK, 0.6), 2.2)]


def neck(skin):
    shape = "M-21 70V92Q-22 102 -40 108V150H40V108Q22 102 21 92V70z"
    return solid(shape, skin, flat(ellipse(0, 76, 40, 22), skin.dark), shade=(0, 0))


def cloth(shape, tone, outfit, *folds, shade=(9, 7)):
    """A piece of printed cloth."""
    return solid(shape, tone, scatter(-162, 130, 324, 330, 36, outfit.motif), folds, shade=shade)


def puff_sleeve(outfit, x, y, turn, scale=1):
    """Hangs from the shoulder at (x, y)."""
    puff = solid("M-27 42C-40 14 -28 -22 0 -22C28 -22 38 14 27 42z", outfit.top, line("M-10 38l-2 -12M8 38l2 -12", outfit.top.dark, 3))
    return at(x, y, puff, solid(box(-29, 37, 58, 13, 6), outfit.trim, shade=(0, 3), ink=3.5), turn=turn, scale=scale)


def sash(outfit, path, knot):
    loop = solid("M0 0C-8 -18 -28 -18 -26 0C-28 18 -8 16 0 0z", outfit.trim, shade=(0, 4), ink=3)
    return [limb(path, outfit.trim, 11, 3), at(*knot, both_sides(0, loop), inked(circle(0, 0, 6), outfit.trim.dark, 3), scale=0.85)]


def shoe(tone, x, y):
    return at(
        x, y,
        solid("M-22 -8Q0 2 22 -8C34 14 26 28 0 28C-26 28 -34 14 -22 -8z", tone, shade=(3, 5)),
        inked(circle(0, 4, 7), WHITE, 3),
    )


# Seated. The rooms' tools land on her chest (38, 172), her belly (12, 286) and her outstretched arm (-176, 290).
NECKLINE = "M-32 104C-26 136 26 136 32 104"
SEATED_SHOULDERS = NECKLINE + "L70 118C84 150 88 184 84 212"
BUMP = "M-96 288a102 88 0 0 0 204 0a102 88 0 0 0 -204 0z"  # Anticlockwise, so that it makes a hole in a shape.


def seated_legs(mother):
    shin = merged(tapered((-50, 410, 31), (-47, 446, 27), (-42, 484, 18)), mother.skin)
    return at(3, 0, both_sides(0, shin, shoe(mother.outfit.skirt, -43, 482)))


def outstretched_arm(mother):
    return arm(mother.skin, ((-74, 144, 23), (-100, 194, 22), (-127, 240, 19.5), (-162, 275, 18.5), (-196, 305, 13)), 42, thumb=-1)


def arm_on_bump(mother):
    return arm(mother.skin, ((76, 144, 23), (106, 194, 22), (131, 244, 20), (130, 284, 18), (108, 322, 13)), 52, thumb=-1)


def seated_body(mother):
    """In vest and shorts, which her clothes or her gown cover. The bump is bare for the gel."""
    skin = mother.skin
    return [
        seated_legs(mother),
        solid("M-74 200C-96 280 -126 400 -90 424H96C132 400 102 280 80 200z", SNOW),
        outstretched_arm(mother),
        neck(skin),
        solid(BUMP, skin, shade=(10, 12)),
        shine("M-70 284Q-66 258 -44 242", 8, 0.4),
        line("M5 312q7 8 14 0", blend(skin.dark, INK, 0.25), 3.5),
        solid(SEATED_SHOULDERS + "Q2 200 -80 212C-86 184 -84 150 -70 118z", SNOW),
    ]


def seated_sleeves(mother, outfit):
    return [arm_on_bump(mother), both_sides(0, puff_sleeve(outfit, -76, 140, 27)), outfit.collar(outfit)]


def seated_clothes(mother):
    """A dress that leaves the bump free."""
    outfit = mother.outfit
    hem = "Q102 448 66 438Q36 450 2 440Q-30 450 -62 438Q-96 448 -128 428"
    skirt = f"M-80 198H86C108 230 116 280 114 320C132 356 142 394 134 428{hem}C-136 394 -126 356 -106 320C-108 280 -100 230 -80 198z"
    folds = line("M-62 436q-8 -22 -2 -44M2 438v-36M66 436q8 -22 2 -44", outfit.skirt.dark, 3.5)
    return [
        cloth(skirt + BUMP, outfit.skirt, outfit, folds),
        cloth(SEATED_SHOULDERS + "L90 222Q2 200 -86 222L-82 208C-86 184 -84 150 -70 118z", outfit.top, outfit),
        sash(outfit, "M-86 220Q2 196 90 220", (-52, 212)),
        seated_sleeves(mother, outfit),
    ]


def gown(mother):
    """The hospital's own, in a pale shade of her colour."""
    tone = Tone(pale(mother.outfit.top.light, 0.5), pale(mother.outfit.top.dark, 0.42))
    outfit = Outfit(tone, tone, SNOW, small_star, tied_collar)
    shape = (
        SEATED_SHOULDERS + "C112 240 120 290 114 326C134 360 142 400 134 446Q2 470 -128 446"
        "C-136 400 -128 360 -108 326C-116 290 -108 240 -82 210C-86 184 -84 150 -70 118z"
    )
    roundness = [line("M-96 330C-66 388 72 388 102 330M-56 218Q2 200 60 218", tone.dark, 5), shine("M-78 284Q-74 256 -52 240", 8, 0.6)]
    return [cloth(shape, tone, outfit, roundness), flat(heart(4, 292, 24), mother.outfit.top.light), seated_sleeves(mother, outfit)]


# Standing. She is slighter than in the rooms, so that her bump or her baby shows above the reception desk.
STANDING_SHOULDERS = NECKLINE + "L56 114C66 140 68 164 64 186"
SOLES = 476


def standing_legs(mother):
    shin = merged(tapered((-30, 370, 21), (-28, 410, 19), (-26, 450, 14)), mother.skin)
    return both_sides(0, shin, at(-28, SOLES - 24, shoe(mother.outfit.skirt, 0, 0), scale=0.85))


def dress(mother, skirt, *folds):
    outfit = mother.outfit
    return [
        standing_legs(mother),
        neck(mother.skin),
        cloth(skirt, outfit.skirt, outfit, folds),
        cloth(STANDING_SHOULDERS + "Q0 176 -64 186C-68 164 -66 140 -56 114z", outfit.top, outfit, shade=(6, 0)),
    ]


def standing_sleeves(outfit):
    return [both_sides(0, puff_sleeve(outfit, -62, 132, 26, 0.84)), outfit.collar(outfit)]


def expecting(mother):
    """Her hands cradle her bump."""
    outfit = mother.outfit
    skirt = "M-62 180C-98 206 -102 260 -88 296C-98 330 -104 360 -106 388Q0 420 106 388C104 360 98 330 88 296C102 260 98 206 62 180z"
    roundness = [
        flat("M-92 262C-76 338 76 338 92 262C70 322 -70 322 -92 262z", outfit.skirt.dark),
        flat(ellipse(-10, 230, 58, 38), WHITE, 0.2),
        shine("M-58 232Q-52 210 -32 202", 7, 0.6),
    ]
    cradling = arm(
        mother.skin, ((-62, 136, 18), (-88, 180, 17.5), (-105, 218, 16), (-96, 248, 14.5), (-72, 268, 11)), -68, hand_size=0.85
    )
    return [
        dress(mother, skirt, roundness),
        sash(outfit, "M-63 185Q0 172 63 185", (0, 180)),
        both_sides(0, cradling),
        standing_sleeves(outfit),
    ]


def swaddled_baby(mother):
    """Asleep, with its head at the origin and its feet to the right."""
    stars = scatter(30, -30, 110, 70, 24, lambda x, y: flat(star(x, y, 6), mother.outfit.top.light))
    face = [
        solid(circle(0, 0, 34), mother.skin, shade=(3, 3), ink=3.5),
        line("M0 -33c-10 4 -9 15 0 13c5 -2 3 -7 0 -6", mother.hair.light, 4),
        little_face(0, 4, 50, asleep=True),
    ]
    wrap = "M-46 0C-46 -52 20 -54 50 -38C90 -36 138 -24 138 6C138 40 60 50 0 46C-28 44 -46 26 -46 0z"
    return [solid(wrap, CREAM, stars, line("M34 -40Q46 10 96 40", width=3)), at(0, 0, face, turn=-32)]


def with_baby(mother):
    skirt = "M-62 180C-76 240 -96 330 -104 388Q0 420 104 388C96 330 76 240 62 180z"
    return [
        dress(mother, skirt),
        at(-30, 202, swaddled_baby(mother), turn=8),
        arm(mother.skin, ((-62, 136, 18), (-88, 180, 17), (-99, 224, 16), (-76, 256, 15), (-36, 262, 11)), -98, hand_size=0.85),
        arm(mother.skin, ((62, 136, 18), (88, 180, 17), (106, 220, 16), (100, 250, 14), (76, 260, 11)), 110, -1, 0.85),
        standing_sleeves(mother.outfit),
    ]
