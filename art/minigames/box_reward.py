"""The box reward: a little theatre, the surprise boxes on its stage, and what is shown once one is open."""

from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, glow, gradient, inked, line, shine, solid
from kit.palette import BERRY, CREAM, INK, LILAC, MINT, ROSE, SKY, SUN, WHITE, WOOD, pale
from kit.scenery import scatter, sunburst
from kit.shapes import box, circle, ellipse, polygon
from kit.text import lettering
from kit.things import gold_star, love_heart, sparkle
from kit.widgets import plaque
from minigames.common.hud import FOLDER
from minigames.common.pop_ups import confetti, happy_star
from minigames.sorting.toys import teddy
from minigames.whack.moles import hole, hole_rim, mole

BOARD = (620, 800)
BOX = (300, 400)  # Three stand side by side at half this size. The room above is for the lid to fly into.
STAGE_TOP = 590


def curtain():
    """The left one, tied back."""
    drape = "M10 10H170C160 190 110 310 58 372C76 440 78 520 70 604H10z"
    folds = line("M70 20C70 170 58 280 40 366M120 20C112 170 84 290 48 366M44 390q6 100 0 210", ROSE.dark, 4)
    tie = solid(box(-30, -10, 58, 20, 10), SUN, shade=(0, 4), ink=3)
    return [solid(drape, ROSE, folds, shade=(8, 0), ink=3.5), at(40, 374, tie, turn=8)]


def theatre():
    width, height = BOARD
    window = box(24, 24, width - 48, height - 54, 38)
    wall = [
        gradient(window, pale(SKY.light, 0.45), pale(SKY.light, 0.85), CREAM.light), sunburst(310, 400, 520, WHITE, 0.45, 14),
        glow(310, 400, 190, pale(SUN.light, 0.55), 0.9),
        [sparkle(x, y, r, pale(SUN.light, 0.15)) for x, y, r in ((180, 330, 15), (448, 312, 12), (478, 430, 16), (136, 446, 11))],
    ]
    boards = "".join(f"M{310 + 70 * i} {STAGE_TOP}L{310 + 92 * i} 730" for i in range(-4, 5))
    stage = [
        flat(box(0, STAGE_TOP, width, 140), pale(WOOD.light, 0.45)), line(boards, pale(WOOD.dark, 0.45), 3),
        line(f"M0 {STAGE_TOP}H{width}", pale(WOOD.dark, 0.25), 5), inked(box(0, 730, width, 60), WOOD.light, 3),
        [inked(circle(x, 750, 8), pale(SUN.light, 0.4), 2.5) for x in range(70, 560, 60)],
    ]
    valance = [solid(box(x, -20, 72, 96, 36), BERRY, shade=(0, 7), ink=3.5) for x in range(22, 590, 72)]
    frame = solid(box(2, 2, width - 4, height - 4, 56), LILAC, shade=(6, 10))
    return [frame, clip(window, wall, stage, both_sides(310, curtain()), valance), line(window)]


def lid():
    """About the middle of its lower edge."""
    crease = line("M-20 -60q-16 -20 -36 -24", SUN.dark, 7)
    bow = both_sides(0, solid("M0 -52C-20 -118 -92 -122 -84 -78C-80 -52 -36 -48 0 -52z", SUN, crease, ink=7))
    return [
        bow, solid(box(-128, -54, 256, 56, 16), MINT, shade=(8, 10), ink=7), inked(box(-22, -54, 44, 56), SUN.light, 6),
        solid(box(-22, -76, 44, 32, 14), SUN, ink=6), shine("M-108 -35h40", 9),
    ]


def surprise_box(lift=0, tilt=0, light=0):
    """`light`, from 0 to 1, is how much of the prize's glory comes out."""
    dots = scatter(-100, 30, 200, 130, 52, lambda x, y: flat(circle(x, y, 9), WHITE, 0.45))
    inside = inked(polygon((-110, 2), (-92, -30), (92, -30), (110, 2), rounding=6), SUN.light if light else "#4E8C8C", 7)
    halo = light and [glow(0, -40, 148 * light, SUN.light), sunburst(0, -30, 124 * light, WHITE, 0.7, 10)]
    stars = [gold_star(x * light, y * light, r) for x, y, r in ((-124, -44, 22), (-56, -50, 23), (52, -44, 25), (124, -38, 23))]
    body = [
        solid(box(-110, -4, 220, 170, 16), MINT, dots, shade=(12, 12), ink=7), inked(box(-22, -4, 44, 170), SUN.light, 6),
        solid(circle(0, 86, 52), ROSE, ink=6), lettering("?", 0, 84, 84),
    ]
    return at(
        150, 210, halo, inside if lift else flat(ellipse(0, 166, 136, 18), INK, 0.15), light and stars, body,
        at(0, 10 - lift, lid(), turn=tilt, scale=1 - lift / 500),
    )


def consolation():
    """The heading is in the middle, and a mole with a heart to give stands below it."""
    friend = at(230, 468, hole(), at(0, -54, mole(love_heart(0, 2, 30)), scale=1.15), hole_rim())
    return [lettering("Next time!", 230, 292, 66, SKY.light), friend]


def assets():
    yield Picture(FOLDER + "boxBar.png", BOARD, theatre())
    yield Picture(FOLDER + "choose.png", (420, 96), plaque(210, 46, 412, 88, "Pick a box!"))
    # On a tall screen the box opens high on the board, and the lid must stay below the title.
    frames = ({}, {"lift": 30, "tilt": -6}, {"lift": 72, "tilt": 9}, {"lift": 78, "tilt": -6, "light": 0.7},
              {"lift": 84, "tilt": 4, "light": 1})
    for number, pose in enumerate(frames, 1):
        yield Picture(f"{FOLDER}xz{number}.png", BOX, surprise_box(**pose))

    bits = confetti((70, 190), (120, 160), (150, 214), (370, 206), (404, 162), (452, 196), (40, 150), (484, 152))
    yield Picture(FOLDER + "congrat.png", (520, 230), bits, lettering("Hooray!", 260, 112, 78, SUN.light),
                  both_sides(260, happy_star(66, 118, 42, -14)))
    yield Picture(FOLDER + "sorry.png", (460, 580), consolation())
    yield Picture(FOLDER + "prize_teddy.png", (240, 250), at(120, 125, teddy(), scale=2.1))
