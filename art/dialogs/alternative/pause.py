"""The pause menu, where a baby naps until play goes on."""

from cast.babies import baby_head
from dialogs.parts import *

PANEL = (564, 660)
BUTTON = (360, 128)


def camera():
    body = [inked(box(-14, -30, 28, 16, 5), WHITE), inked(box(-36, -20, 72, 50, 12), WHITE)]
    return [body, inked(circle(0, 5, 16), SKY.light), shine(arc(0, 5, 9, -80, -10), 3, 0.9), flat(circle(25, -9, 4), CORAL.light)]


def nap():
    snores = [lettering("z", x, y, size, SKY.light) for x, y, size in ((392, 166, 32), (424, 140, 44))]
    night = sparkles((130, 146, 15), (92, 184, 9), (478, 190, 12), (172, 120, 8))
    return [night, cloud(282, 192, 250, pale(LILAC, 0.6)), baby_head(2, 282, 164, 0.35, "asleep", turn=-8), snores]


def meadow():
    flowers = [flower(x, y, 15, tone.light)
               for x, y, tone in ((150, 584, ROSE), (240, 600, SKY), (330, 580, LILAC), (416, 598, ROSE))]
    return [flat(ellipse(282, 660, 380, 104), pale(LEAF.light, 0.45)), both_sides(282, bush(62, 600, 130)), flowers]


def assets():
    yield Picture("ui_tk_mbk.png", PANEL, board(PANEL, SKY, nap(), meadow()), plaque(282, HEADING_Y, 372, 88, "Pause"))
    yield from buttons("ui_tk_home_1.png", "ui_tk_home_2.png", BUTTON, SUN, worded(BUTTON, "Home", glyph.HOME))
    yield from buttons("ui_tk_share_1.png", "ui_tk_share_2.png", BUTTON, LEAF, worded(BUTTON, "Share", camera()))
