"""The four babies, each with her mother's skin, hair and eyes.

All is drawn in the space of the body's picture. The rooms lay the eyes and the mouth on a face that has none, so
those pictures are cut out of that same space, at the places where the rooms put them.
"""

from typing import Callable, NamedTuple

from kit.faces import MOUTH, PUPIL
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, glow, inked, limb, line, merged, shine, solid
from kit.palette import BERRY, INK, LILAC, MINT, ROSE, SKINS, SKY, SNOW, STEEL, SUN, WHITE, Tone, blend, pale, tone_of
from kit.shapes import arc, blob, box, circle, crescent, drop, ellipse, heart, polar, star
from kit.things import gold_star

BABY_SIZE = (400, 672)
MIDDLE = 200
HEAD_CENTRE = (MIDDLE, 162)
EYE_SIZE = (100, 100)
MOUTH_HEIGHT = 72
MOUTH_Y = 252
LASH = blend(INK, PUPIL, 0.65)  # Darker than the ink, to show on every skin.
TEAR = Tone("#C9ECFF", SKY.light)

SKULL = "M200 9C290 9 344 72 346 156C347 176 352 192 350 212C344 280 276 310 200 310C124 310 56 280 50 212" \
        "C48 192 53 176 54 156C56 72 110 9 200 9z"


# Hair. Each style answers what lies behind the head and what lies on it. The forehead is bare almost to the crown: the
# thermometer and the fever patch land 86 below the top of the picture on a short screen, but only 31 on the tallest.

CROWN = "M52 156C40 60 104 3 200 3C296 3 360 60 348 156"  # From ear to ear; a hairline leads back.


def swept_hair(hair):
    cap = (CROWN + "C336 138 330 118 328 98C310 92 298 82 290 68L284 80C266 52 240 36 214 20"
           "C190 28 166 40 150 68L146 54C132 78 106 94 74 100C72 120 64 140 52 156z")
    clasp = merged([circle(*polar(314, 70, 14, angle), 10) for angle in range(0, 360, 72)], SNOW, shade=(1, 2), ink=3)
    gloss = line("M92 64Q112 36 146 23", pale(hair.light, 0.35), 7)
    return [], [solid(cap, hair, shade=(4, 7)), gloss, clasp, inked(circle(314, 70, 7), SUN.light, 3)]


def golden_curls(hair):
    cap = (CROWN + "C336 144 330 128 332 110C316 108 308 96 310 80C292 80 280 68 280 50C262 52 246 44 240 28"
           "C226 34 208 32 198 22C186 30 170 32 158 28C156 46 140 56 122 54C120 72 108 82 90 82"
           "C92 98 84 108 68 110C70 128 64 144 52 156z")
    ringlets = both_sides(MIDDLE, line("M74 92q-4 -12 6 -18M132 38q2 -12 14 -14", hair.dark, 3))
    loop = solid("M0 0C-12 -26 -42 -28 -42 -2C-42 24 -14 22 0 0z", SKY, line("M-8 -1l-14 -3", SKY.dark, 3), shade=(0, 5))
    bow = at(308, 54, both_sides(0, loop), solid(circle(0, 0, 10), SKY, shade=(2, 3)), turn=40)
    return [], [solid(cap, hair, ringlets, shade=(4, 6)), shine("M96 58Q106 44 118 38", 5, 0.6), bow]


def curly_puffs(hair):
    gloss = pale(hair.light, 0.28)

    def ringlet(x, y):
        return line(arc(x, y, 7, -110, 70), gloss, 3)

    puff = [circle(62, 50, 30)] + [circle(*polar(62, 50, 29, angle), 15) for angle in range(0, 360, 45)]
    behind = both_sides(MIDDLE, merged(puff, hair, ringlet(48, 38), ringlet(72, 28), ringlet(40, 64), shade=(0, 5)))
    curls = [(*polar(MIDDLE, 162, 145 - abs(angle) / 8, angle), 12 + abs(angle) / 8) for angle in range(-80, 81, 8)]
    rolls = merged([circle(*curl) for curl in curls], hair, [ringlet(x, y) for x, y, _ in curls[::2]], shade=(2, 5))
    return behind, [rolls, both_sides(MIDDLE, limb("M64 80Q74 56 94 46", SUN, 10, 3))]


def straight_fringe(hair):
    cap = (CROWN + "L347 170C334 150 326 120 322 88Q306 66 282 54L276 38L266 46Q246 36 226 32L222 20L214 30"
           "Q186 27 160 36L152 26L148 40Q104 54 78 88C74 120 66 150 53 170z")
    tuft = solid("M304 62C306 30 334 16 358 24C348 28 346 34 346 38C362 34 378 44 380 60C370 54 364 56 360 58C368 68 366 82 358 90"
                 "C352 74 336 72 322 78z", hair, shade=(0, 5))
    gloss = line("M106 44Q120 31 138 24", pale(hair.light, 0.3), 6)
    clasps = both_sides(MIDDLE, at(82, 64, gold_star(0, 0, 19), turn=-20))
    return both_sides(MIDDLE, tuft), [solid(cap, hair, shade=(4, 6)), gloss, clasps]


def blossom(x, y, radius):
    return blob(*(polar(x, y, radius * (0.62 if i % 3 == 0 else 1), 24 * i + 36) for i in range(15)))


class Baby(NamedTuple):
    skin: Tone
    hair: Tone
    iris: str
    hairstyle: Callable
    clothes: Tone
    badge: Callable  # The shape on the nappy.
    teeth: int
    # Bottom left corners, y up, as the rooms have them.
    right_eye: tuple
    left_eye: tuple
    mouth: tuple
    nose_y: int = 200  # A runny nose drips from just below.


BABIES = {
    1: Baby(SKINS[1], tone_of("#8A4B38"), "#9A5B32", swept_hair, ROSE, heart, 1, (81, 455), (216, 455), (137, 389), nose_y=191),
    2: Baby(SKINS[0], Tone("#FFD766", "#EDAE3F"), SKY.dark, golden_curls, SKY, star, 0, (86, 462), (214, 462), (155, 383)),
    3: Baby(SKINS[3], Tone("#3A2A35", "#271B25"), "#5E3620", curly_puffs, SUN, blossom, 2, (86, 462), (214, 462), (155, 383)),
    4: Baby(SKINS[2], Tone("#45344A", "#2F2234"), "#45A866", straight_fringe, MINT, crescent, 0, (88, 468), (216, 468), (160, 388)),
}



def no_hair(_hair):
    return None, None


# Whoever is being treated: the hints show this baby, sketched, so that they never show another baby than the patient.
ANY_BABY = Baby(SKINS[0], Tone("#B49AC2", "#9A7EAA"), "#6A5A78", no_hair, LILAC, heart, 0, (86, 462), (214, 462), (155, 383))


def crease(baby):
    return blend(baby.skin.dark, LASH, 0.3)


# Eyes, each about its own centre, as the one on the left of the screen.


def brow(baby, path):
    return line(path, blend(baby.hair.dark, baby.skin.dark, 0.35), 5)


def open_eye(baby):
    ball = ellipse(0, 0, 31, 32)
    gaze = [
        flat(circle(2, -1, 29), blend(baby.iris, PUPIL, 0.35)),
        clip(circle(2, -1, 27), flat(circle(2, 10, 24), baby.iris), flat(ellipse(2, 24, 16, 9), pale(baby.iris, 0.4))),
        flat(circle(2, -2, 17), PUPIL),
    ]
    lid = flat("M-33 8C-38 -22 -18 -36 1 -36C22 -36 35 -20 32 4C29 -18 18 -29 0 -29C-18 -29 -30 -16 -33 8z", LASH)
    lashes = line("M-30 -13l-10 -4M-24 -24l-8 -7", LASH, 3.5)
    return [flat(ball, WHITE), clip(ball, gaze), line(ball, crease(baby), 2), lid, lashes, brow(baby, "M-18 -47q16 -9 32 -3")]


def smiling_eye(baby):
    return [line("M-28 10Q0 -30 28 10M-24 3l-12 -4M-17 -4l-9 -8", LASH, 6), brow(baby, "M-18 -44q16 -11 32 -4")]


def closed_eye(baby):
    lashes = line("M-22 12l-8 8M-10 18l-4 10M5 19v10", LASH, 3.5)
    return [line("M-29 4Q0 32 29 4", LASH, 6), lashes, brow(baby, "M-18 -40q16 -8 32 -3")]


def crying_eye(baby, sob=0):
    """`sob` is 0 or 1: between the two, the lids squeeze and a tear rolls."""
    lids = line(f"M-26 {-13 + 3 * sob}Q2 -10 24 4Q0 3 -27 {13 - 2 * sob}", LASH, 6)
    tears = [(-33, 24, 8), (-41, -2, 4)] if sob else [(-32, 15, 6)]
    drops = [[solid(drop(*tear), TEAR, shade=(2, 2), ink=2.5), flat(circle(tear[0] - 2, tear[1] - 1, 1.8), WHITE)] for tear in tears]
    return [lids, drops, brow(baby, f"M-20 -32q20 2 34 {-13 - 3 * sob}")]


def sobbing_eye(baby):
    return crying_eye(baby, sob=1)


def eye_on(baby, side, look):
    """The baby's right eye is side -1, on the left of the screen."""
    x, y = MIDDLE + side * (baby.left_eye[0] - baby.right_eye[0]) / 2, BABY_SIZE[1] - baby.right_eye[1] - 42
    # The light comes from one side, so the glints are not mirrored with the eye.
    glints = look is open_eye and flat(circle(-9 - 2 * side, -11, 9) + circle(11 - 2 * side, 11, 4), WHITE)
    return at(x, y, at(0, 0, look(baby), scale=(-side, 1)), glints)


# Mouths, each about its own centre.


def open_mouth(shape, tongue_y, *inside):
    tongue = flat(ellipse(0, tongue_y, 20, 14), ROSE.light)
    return [flat(shape, MOUTH), clip(shape, tongue, inside), line(shape)]


def resting_mouth(baby):
    dimples = line("M-28 -3q2 -5 7 -6M28 -3q-2 -5 -7 -6", crease(baby), 3)
    return [open_mouth("M-20 -4Q0 3 20 -4C18 22 -18 22 -20 -4z", 20), dimples, line("M-7 24q7 3 14 0", baby.skin.dark, 3)]


def laughing_mouth(baby):
    teeth = [flat(box(13 * i - 6.5 * baby.teeth + 0.5, -14, 12, 16, 4), WHITE) for i in range(baby.teeth)]
    return open_mouth("M-30 -13Q0 -4 30 -13C40 -14 32 27 0 27C-32 27 -40 -14 -30 -13z", 24, teeth)


def crying_mouth(baby):
    return open_mouth("M0 -17C22 -17 34 4 33 17C32 28 16 21 0 21C-16 21 -32 28 -33 17C-34 4 -22 -17 0 -17z", 19)


def mouth_on(baby, look):
    return at(MIDDLE, MOUTH_Y, look(baby))


MOODS = {
    "calm": (open_eye, resting_mouth),
    "happy": (open_eye, laughing_mouth),
    "laughing": (smiling_eye, laughing_mouth),
    "asleep": (closed_eye, resting_mouth),
    "crying": (sobbing_eye, crying_mouth),
}


def face(baby, mood):
    eyes, mouth = MOODS[mood]
    return [eye_on(baby, -1, eyes), eye_on(baby, 1, eyes), mouth_on(baby, mouth)]


# The figure


def bare_head(baby):
    """Without eyes and mouth."""
    skin, y = baby.skin, baby.nose_y
    behind, hair = baby.hairstyle(baby.hair)
    ears = both_sides(MIDDLE, solid(ellipse(48, 190, 23, 27), skin, shade=(0, 5)), line("M46 178q-12 4 -6 20", crease(baby), 3))
    cheeks = both_sides(MIDDLE, glow(104, 228, 42, BERRY.light, 0.42), flat(circle(94, 220, 4) + circle(105, 216, 2.5), WHITE, 0.6))
    nose = [
        glow(MIDDLE, y - 3, 17, BERRY.light, 0.3),
        line(f"M187 {y + 2}q13 11 26 0", crease(baby), 3.5),
        flat(ellipse(196, y - 5, 4.5, 3), WHITE, 0.5),
    ]
    return [behind, ears, solid(SKULL, skin, cheeks, shade=(7, 9)), nose, hair]


def arm(baby):
    """Thrown up beside the head, with a small open hand."""
    shape = "M146 306C120 308 104 326 90 334C84 324 78 314 72 304L26 318C28 352 46 392 82 394C104 394 124 382 140 372z"
    fingers = [box(x, y, 16, 40, 8) for x, y in ((-29, -32), (-15, -42), (-1, -43))]
    thumb = blob((10, -12), (28, -26), (37, -16), (20, 10))
    hand = merged([ellipse(-3, -2, 27, 25), *fingers, thumb], baby.skin, shade=(0, 4), ink=3.5)
    lines = line("M-14 -30v10M0 -35v14", INK, 2.5), line("M-12 2q10 7 20 -2", baby.skin.dark, 3)
    return [solid(shape, baby.skin, shade=(0, 8)), line("M90 335q3 8 0 16", crease(baby), 3), at(47, 304, hand, lines, turn=-14)]


def leg(baby):
    """Bent like a frog's, in a knitted bootee."""
    shape = "M128 496C88 506 60 538 66 570C70 594 92 612 112 626L150 596C142 588 136 580 134 572C150 572 166 566 178 556z"
    foot = solid("M-25 0H25C30 14 30 40 8 44C-14 48 -48 48 -50 28C-51 14 -36 10 -25 0z", baby.clothes, shine("M-38 27q3 -6 10 -8", 4))
    ribs = line("".join(f"M{x} -9v14" for x in range(-18, 19, 12)), STEEL.light, 3)
    cuff = solid(box(-31, -13, 62, 22, 11), SNOW, ribs, shade=(0, 4))
    return [solid(shape, baby.skin, shade=(0, 8)), line("M134 572q-10 -2 -16 -9", crease(baby), 3), at(130, 610, foot, cuff, turn=-24)]


def nappy(baby):
    shape = "M102 474Q200 504 298 474C301 490 299 504 294 516C264 522 246 546 240 576Q200 592 160 576C154 546 136 522 106 516" \
            "C101 504 99 490 102 474z"
    band = line("M98 482Q200 514 302 482", baby.clothes.light, 20)
    frills = both_sides(MIDDLE, line("M106 516C136 522 154 546 160 576", pale(baby.clothes.light, 0.3), 16))
    poppers = both_sides(MIDDLE, inked(circle(130, 492, 5), WHITE, 2.5))
    return [solid(shape, SNOW, frills, band), poppers, inked(baby.badge(MIDDLE, 540, 17), baby.clothes.light, 3)]


def bare_body(baby):
    """The whole figure, without eyes and mouth."""
    trunk = "M140 290C112 320 104 360 100 410C96 446 98 476 108 504H292C302 476 304 446 300 410C296 360 288 320 260 290z"
    marks = [
        flat(ellipse(MIDDLE, 300, 86, 26), baby.skin.dark),
        line("M122 402q-5 20 -3 38", blend(baby.skin.light, SKINS[0].light, 0.3), 7),
        line("M193 447q7 9 14 0", crease(baby), 3.5),
    ]
    return [both_sides(MIDDLE, arm(baby), leg(baby)), solid(trunk, baby.skin, marks, shade=(9, 0)), nappy(baby), bare_head(baby)]


def _baby(patient):
    """A baby is given by her number in `BABIES`, or as a `Baby`."""
    return patient if isinstance(patient, Baby) else BABIES[patient]


def baby_head(patient, x, y, scale=1, mood="happy", turn=0):
    """Centred on (x, y), and about 350 by 310."""
    baby = _baby(patient)
    return at(x, y, at(-HEAD_CENTRE[0], -HEAD_CENTRE[1], bare_head(baby), face(baby, mood)), scale=scale, turn=turn)


def whole_baby(patient, x, y, scale=1, mood="happy", turn=0):
    """Centred on (x, y), and about 400 by 670."""
    baby = _baby(patient)
    return at(x, y, at(-MIDDLE, -BABY_SIZE[1] / 2, bare_body(baby), face(baby, mood)), scale=scale, turn=turn)


# Complaints


def rash(baby, x, y):
    """About 64 across."""
    spot = blend(BERRY.light, baby.skin.light, 0.1)
    spots = ((-2, -1, 5.5), (-16, -10, 4), (6, -17, 4.5), (17, -2, 4), (9, 15, 5), (-13, 13, 4), (-23, 3, 2.5), (-7, -22, 2.5))
    pimples = [[flat(circle(dx, dy, r), spot), line(circle(dx, dy, r), BERRY.dark, 1.5)] for dx, dy, r in spots]
    return at(x, y, glow(0, 0, 36, ROSE.light, 0.9), pimples)


def snot(x, y, length):
    """A drip that hangs from (x, y)."""
    neck, belly = 0.4 * length, 0.55 * length
    shape = f"M-5 2Q0 0 5 2C3 {neck} 8 {belly} 8 {length - 8}a8 8 0 0 1 -16 0C-8 {belly} -3 {neck} -5 2z"
    return at(x, y, solid(shape, Tone("#D5F59A", "#9AD765"), shade=(3, 2), ink=2.5), shine(f"M-3 {length - 11}v4", 3, 0.9))


def eye_gunk(x, y):
    """Sleepy crusts in the corners of the eye that is centred on (x, y), on a sore lower lid."""
    crusts = [merged([circle(-27, 17, 8), circle(-18, 26, 7), circle(-32, 8, 4)], SUN, shade=(1, 2), ink=2),
              merged([circle(27, 19, 7), circle(18, 27, 5)], SUN, shade=(1, 2), ink=2)]
    return at(x, y, line("M-30 14Q0 50 30 14", BERRY.light, 8, 0.6), crusts, inked(circle(1, 33, 3.5), SUN.light, 2))


EYE_PICTURES = {"1": smiling_eye, "2": crying_eye, "2_1": sobbing_eye, "3": open_eye, "4": closed_eye}
MOUTH_PICTURES = {"1": laughing_mouth, "2": crying_mouth, "3": resting_mouth}


def cut_out(name, corner, size, drawing):
    return Picture(name, size, at(-corner[0], corner[1] + size[1] - BABY_SIZE[1], drawing))


def assets():
    for patient, baby in BABIES.items():
        stem = f"baobao{patient}"
        yield Picture(f"{stem}.png", BABY_SIZE, bare_body(baby))
        yield Picture(f"{stem}_feizi.png", (72, 72), rash(baby, 36, 36))
        for state, look in EYE_PICTURES.items():
            yield cut_out(f"{stem}_youyan{state}.png", baby.right_eye, EYE_SIZE, eye_on(baby, -1, look))
            # The two rooms spell the crying left eye differently.
            for spelling in ("zouyan", "zuoyan") if state.startswith("2") else ("zouyan",):
                yield cut_out(f"{stem}_{spelling}{state}.png", baby.left_eye, EYE_SIZE, eye_on(baby, 1, look))
        mouth_size = (2 * (MIDDLE - baby.mouth[0]), MOUTH_HEIGHT)
        for state, look in MOUTH_PICTURES.items():
            yield cut_out(f"{stem}_zui{state}.png", baby.mouth, mouth_size, mouth_on(baby, look))

    # A tissue's reach is measured by a drip's picture, which is therefore wider and longer than the drip.
    yield Picture("biti1.png", (36, 52), snot(10, 0, 36))
    yield Picture("biti2.png", (36, 52), snot(10, 0, 28))
    yield Picture("yangong.png", EYE_SIZE, eye_gunk(50, 58))
