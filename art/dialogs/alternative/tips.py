"""The two tips that open a lock: their board, what they promise for a game or a video, and the padlock itself."""

from dialogs.alternative.coins import cartoon_on_television
from dialogs.parts import *
from minigames.common.hub import doctors_bag, door, dress

FOLDER = "unlock/"
BOARD = (556, 524)
BUTTON = (280, 96)

# What to do, as a picture and in words.
GAME = (at(94, 84, game_pad(), scale=1.55, turn=-8), "Win a game")
VIDEO = (at(94, 92, cartoon_on_television(0, 0), scale=0.88), "Watch a video")
# What it opens.
ROOM = (door, "to open this room!")
TOOL = (doctors_bag, "to use this tool!")
CLOTHES = (dress, "to wear these clothes!")

PROMISES = {
    "h1": (VIDEO, ROOM), "ui_wz_1": (GAME, ROOM),
    "h3": (VIDEO, TOOL), "h2": (GAME, TOOL),
    "h4": (VIDEO, CLOTHES), "h5": (GAME, CLOTHES),
}


def promise(task, reward):
    (picture, deed), (prize, purpose) = task, reward
    return [
        picture, arrow(226, 86, 0.8), at(352, 82, prize(), scale=1.9), sparkles((286, 30, 13), (424, 24, 16)),
        caption(deed, 220, 178, 32), caption(purpose, 220, 214, 32),
    ]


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
    yield Picture(FOLDER + "xiaobanzi1.png", BOARD, board(BOARD, ROSE, glow(278, 230, 190, WHITE)),
                  plaque(278, HEADING_Y, 372, 88), padlock(160, HEADING_Y - 5, 0.85), lettering("Locked", 306, HEADING_Y - 4, 52))
    yield from close_buttons(FOLDER + "gb1.png", FOLDER + "gb2.png")
    for name, (task, reward) in PROMISES.items():
        yield Picture(f"{FOLDER}{name}.png", (440, 236), promise(task, reward))
    for name, words in (("ul", "Unlock"), ("gf", "Try it")):
        yield from buttons(f"{FOLDER}{name}1.png", f"{FOLDER}{name}2.png", BUTTON, LEAF, worded(BUTTON, words, glyph.PLAY))
    for number, is_open in ((1, False), (2, True)):
        yield Picture(f"{FOLDER}ui_suo{number}.png", (340, 320), big_padlock(is_open))
