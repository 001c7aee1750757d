"""The pause menu, where a baby naps until play goes on."""

from cast.babies import baby_head
from dialogs.parts import HEADING_Y, board, sparkles
from kit import glyph
from kit.faces import cheek, shut_eye
from kit.files import Picture
from kit.paint import at, both_sides, flat, gradient, inked, limb, line, shine, solid
from kit.palette import CORAL, LEAF, LILAC, ROSE, SKINS, SKY, SNOW, SUN, WHITE, pale
from kit.scenery import cloud, scatter
from kit.shapes import arc, box, circle, star
from kit.text import lettering
from kit.widgets import buttons, plaque, worded
from minigames.common.pop_ups import happy_star

PANEL = (564, 660)
BUTTON = (360, 128)


def camera():
    body = [inked(box(-14, -30, 28, 16, 5), WHITE), inked(box(-36, -20, 72, 50, 12), WHITE)]
    return [body, inked(circle(0, 5, 16), SKY.light), shine(arc(0, 5, 9, -80, -10), 3, 0.9), flat(circle(25, -9, 4), CORAL.light)]


def dozing_moon(x, y):
    crescent = "M6 -50A50 50 0 1 0 50 6A34 34 0 0 1 6 -50z"
    face = [shut_eye(-24, 2, 8, width=3), cheek(-27, 20, 8), line("M-10 26q9 5 15 -3", width=3)]
    return at(x, y, solid(crescent, SUN, shade=(3, 5), ink=3.5), face)


def night():
    """Stars hang on threads, as over a cot."""
    hanging = [[line(f"M{x} 40V{y}", WHITE, 3), happy_star(x, y, radius, turn)]
               for x, y, radius, turn in ((72, 190, 26, -10), (170, 156, 30, 8), (396, 160, 30, -8), (494, 196, 26, 12))]
    twinkles = both_sides(282, sparkles((62, 300, 12), (76, 390, 8), (56, 456, 11), (122, 124, 7), colour=WHITE))
    return [gradient(box(0, 0, *PANEL), pale(LILAC.light, 0.15), pale(SKY.light, 0.45)), hanging, dozing_moon(284, 156), twinkles]


def nap():
    """Tucked up on a cloud."""
    stars = scatter(230, 530, 200, 80, 34, lambda x, y: flat(star(x, y, 7), WHITE, 0.85))
    quilt = solid("M238 548Q300 516 360 540Q404 548 402 584Q400 606 376 606H236z", ROSE, stars, shade=(4, 7), ink=3.5)
    snores = [lettering("z", x, y, size) for x, y, size in ((128, 540, 28), (98, 516, 38))]
    return [
        both_sides(282, cloud(70, 604, 190)), cloud(282, 612, 330), flat(box(0, 600, 564, 60), WHITE),
        solid(box(146, 546, 116, 60, 26), SUN, shade=(3, 6), ink=3.5), quilt, limb("M250 544Q262 574 248 600", SNOW, 14, 3.5),
        baby_head(2, 208, 548, 0.3, "asleep", turn=-22), solid(circle(268, 566, 11), SKINS[0], shade=(2, 2), ink=3), snores,
    ]


def assets():
    yield Picture("ui_tk_mbk.png", PANEL, board(PANEL, SKY, night(), nap()), line(box(22, 48, 520, 584, 38), width=3),
                  plaque(282, HEADING_Y, 372, 88, "Pause", ROSE))
    yield from buttons("ui_tk_home_1.png", "ui_tk_home_2.png", BUTTON, SUN, worded(BUTTON, "Home", glyph.HOME))
    yield from buttons("ui_tk_share_1.png", "ui_tk_share_2.png", BUTTON, LEAF, worded(BUTTON, "Share", camera()))
