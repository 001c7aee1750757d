"""The dialogs about coins: where to earn more, the price of a locked tool, and the news that there are too few."""

from dialogs.parts import arrow, board, coin_heap, coin_stack, games_buttons, heading, sparkles, wide_buttons
from kit.faces import MOUTH, bead_eye, cheek
from kit.files import Picture
from kit.paint import at, both_sides, flat, glow, inked, limb, line, solid
from kit.palette import CREAM, ROSE, SKY, SUN, WHITE
from kit.shapes import circle, ellipse
from kit.text import caption
from kit.things import coin, padlock
from screens.title import game_pad


def purse(x, y):
    """Open and empty, and a little sorry about it. About 140 by 130."""
    bag = "M-46 -26C-72 0 -76 58 -40 60H40C76 58 72 0 46 -26z"
    clasp = both_sides(0, solid(circle(-8, -58, 9), SUN, shade=(2, 2), ink=3))
    opening = [inked(ellipse(0, -30, 52, 22), MOUTH), limb(ellipse(0, -30, 52, 22), SUN, 6, 3)]
    face = [both_sides(0, bead_eye(-22, 20, 6), cheek(-38, 34, 9), line("M-31 9l13 -5", width=3)), line("M-9 40q9 -9 18 0", width=3.5)]
    return at(x, y, solid(bag, ROSE, shade=(7, 8)), clasp, opening, face)


def games_pay_coins():
    return [
        at(92, 108, game_pad(), scale=1.45, turn=-8),
        arrow(222, 114, 0.85),
        coin_heap(350, 166),
        sparkles((290, 74, 13), (420, 82, 16), (30, 62, 10)),
        caption("Play games to win coins!", 220, 208, 32, fit=430),
    ]


def too_few_coins(advice):
    missing = [[flat(circle(x, 128, 27), CREAM.dark, 0.6), line(circle(x, 128, 27), SUN.dark, 4, dashes=(6, 9))] for x in (302, 370)]
    return [
        purse(104, 134),
        coin(234, 128, 30),
        missing,
        caption("Not enough coins yet.", 220, 228, 32),
        caption(advice, 220, 268, 32),
    ]


def assets():
    heaps = [coin_stack(62, 496, 5, 26), coin_stack(108, 502, 2, 26), coin(160, 478, 24), coin(216, 490, 20)]
    yield Picture("bar_mm.png", (540, 520), board((540, 520), SUN, both_sides(270, heaps), coin(270, 480, 26)))
    yield heading("fc.png", "Free coins", ROSE)
    yield Picture("zi.png", (440, 240), games_pay_coins())
    yield from games_buttons("get1.png", "get2.png")

    yield Picture("jbbar.png", (540, 540), board((540, 540), SKY, glow(270, 180, 150, WHITE)))
    yield heading("tips.png", "Oh dear!", ROSE)
    yield Picture("uk_zi.png", (440, 340), at(0, 34, too_few_coins("Play games to win more!")))
    yield from games_buttons("uk_fc1.png", "uk_fc2.png")
    yield heading("ut.png", "New tool")
    yield from wide_buttons("unlock1.png", "unlock2.png", "Unlock", padlock(4, -1, 1.05))
