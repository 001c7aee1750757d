"""The two tips that open a lock: their board, what they promise for a game or a video, and the padlock itself."""

from dialogs.alternative.coins import cartoon_on_television
from dialogs.parts import HEADING_Y, arrow, board, close_buttons, sparkles
from kit import glyph
from kit.faces import MOUTH, cheek, laugh, shut_eye, smile
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, glow, gradient, inked, limb, line, merged, shine, solid
from kit.palette import CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, WOOD, pale
from kit.scenery import scatter
from kit.shapes import arc, box, circle, ellipse, heart, polygon
from kit.text import caption, lettering
from kit.things import love_heart, padlock
from kit.widgets import buttons, plaque, worded
from screens.title import game_pad
from minigames.common.hud import bunting
from rooms.baby_care import eye_drops
from rooms.checkup_tools import coiled_stethoscope
from screens.hall import duck

FOLDER = "unlock/"
BOARD = (556, 552)
BUTTON = (280, 88)
PROMISE = (472, 256)


# The three prizes are drawn about the origin, in 170 by 180.
def opening_door():
    doorway = "M-54 84V-20a54 54 0 0 1 108 0V84z"
    room = [gradient(box(-60, -80, 120, 130), SUN.light, CREAM.light), flat(box(-60, 46, 120, 40), pale(ROSE.light, 0.3)),
            duck(18, 46, 0.66, ink=4.5), love_heart(16, -22, 15)]
    leaf = solid("M-54 84V-20Q-54 -56 -22 -58V66z", MINT, shade=(6, 0), ink=3.5)
    return [
        solid("M-68 84V-20a68 68 0 0 1 136 0V84z", LILAC, shade=(4, 0)), clip(doorway, room), line(doorway, width=3.5),
        leaf, inked(ellipse(-38, -12, 7, 13), pale(SKY.light), 2.5), inked(circle(-30, 24, 5), SUN.light, 2.5),
        shine(arc(0, -20, 61, -60, -22), 4), solid(box(-78, 78, 156, 13, 6), WOOD, shade=(0, 4), ink=3.5),
    ]


def tool_bag():
    tools = [at(-24, -30, coiled_stethoscope(), scale=0.62, turn=-10), at(46, -26, eye_drops(), scale=0.56, turn=14)]
    badge = [inked(circle(0, 50, 23), WHITE, 3), flat(heart(0, 51, 14), ROSE.dark)]
    return [
        inked(box(-68, -12, 136, 30, 12), MOUTH), tools,
        solid(polygon((-70, 8), (70, 8), (80, 88), (-80, 88), rounding=20), SKY, badge, shade=(6, 8)),
        solid(box(-76, 2, 152, 17, 8), SUN, shade=(0, 5), ink=3.5), shine("M-60 34l-3 24", 5),
    ]


def party_dress():
    hanger = [limb("M0 -62v-8c16 -4 12 -22 0 -22q-8 0 -10 8", STEEL, 3, 2.5), limb("M-30 -52L0 -63L30 -52", WOOD, 6, 3)]
    frill = [circle(x, 78 - x * x / 420, 12) for x in range(-66, 67, 22)]
    dots = scatter(-84, 18, 168, 60, 24, lambda x, y: flat(circle(x, y, 3.5), WHITE, 0.8))
    skirt = solid("M-24 -8H24Q60 18 74 62Q0 92 -74 62Q-60 18 -24 -8z", ROSE, dots, shade=(8, 5))
    bodice = solid("M-32 -54L-14 -58Q0 -42 14 -58L32 -54L24 -6H-24z", ROSE, shade=(5, 0))
    sleeve = at(-40, -42, solid(ellipse(0, 0, 16, 19), ROSE, shade=(2, 4), ink=3.5), turn=30)
    collar = inked("M0 -48Q-10 -50 -14 -59Q-28 -54 -20 -42Q-8 -32 0 -48z", WHITE, 3)
    loop = inked(polygon((0, -6), (-22, -18), (-22, 8), rounding=5), SUN.light, 3)
    return [
        hanger, merged(frill, SNOW, shade=(0, 4), ink=3.5), skirt, both_sides(0, sleeve), bodice,
        inked(box(-28, -12, 56, 12, 5), SUN.dark, 3), both_sides(0, collar, loop), inked(circle(0, -6, 6), SUN.light, 3),
    ]


# What to do, as a picture and in words.
GAME = (at(96, 106, game_pad(), scale=1.6, turn=-8), "Win a game")
VIDEO = (cartoon_on_television(96, 114), "Watch a video")
# What it opens.
ROOM = (opening_door, "to open this room!")
TOOL = (tool_bag, "to use this tool!")
CLOTHES = (party_dress, "to dress up!")

PROMISES = {
    "h1": (VIDEO, ROOM), "ui_wz_1": (GAME, ROOM),
    "h3": (VIDEO, TOOL), "h2": (GAME, TOOL),
    "h4": (VIDEO, CLOTHES), "h5": (GAME, CLOTHES),
}


def promise(task, reward):
    (picture, deed), (prize, purpose) = task, reward
    return [
        picture, arrow(234, 108, 0.85), at(370, 100, prize()), sparkles((282, 34, 13), (454, 22, 14)),
        caption(f"{deed} {purpose}", 236, 224, 31, fit=456),
    ]


def tip_board():
    garlands = both_sides(278, at(20, 94, bunting(0, 350, 0, 16, 8), scale=0.74))
    return [board(BOARD, ROSE, glow(278, 260, 190, WHITE), garlands), plaque(278, HEADING_Y, 372, 88),
            padlock(160, HEADING_Y - 5, 0.85), lettering("Locked", 306, HEADING_Y - 4, 52)]


def big_padlock(is_open):
    """It dozes while it is shut. Both fill one canvas, so that the body stays where it is."""
    shackle = "M-58 -10V-96a58 58 0 0 1 116 0v14" if is_open else "M-58 -10V-56a58 58 0 0 1 116 0V-10"
    keyhole = [flat(circle(0, 78, 13), INK), line("M0 80v24", width=11)]
    eyes = shut_eye(-40, 18, 15, happy=is_open, width=5)
    face = [both_sides(0, eyes, cheek(-66, 42, 16)), laugh(0, 38, 36) if is_open else smile(0, 40, 26, 5)]
    return at(
        170, 176,
        is_open and [sparkles((-132, -70, 26), (128, -118, 22), (140, -30, 16), (-140, 60, 14), (142, 96, 20))],
        limb(shackle, STEEL, 28, 5), solid(box(-104, -26, 208, 156, 38), SUN, shade=(10, 12), ink=5),
        shine("M-84 8q2 -14 18 -16", 8), face, keyhole,
    )


def assets():
    yield Picture(FOLDER + "xiaobanzi1.png", BOARD, tip_board())
    yield from close_buttons(FOLDER + "gb1.png", FOLDER + "gb2.png")
    for name, (task, reward) in PROMISES.items():
        yield Picture(f"{FOLDER}{name}.png", PROMISE, promise(task, reward))
    for name, words in (("ul", "Unlock"), ("gf", "Try it")):
        yield from buttons(f"{FOLDER}{name}1.png", f"{FOLDER}{name}2.png", BUTTON, LEAF, worded(BUTTON, words, glyph.PLAY))
    for number, is_open in ((1, False), (2, True)):
        yield Picture(f"{FOLDER}ui_suo{number}.png", (340, 320), big_padlock(is_open))
