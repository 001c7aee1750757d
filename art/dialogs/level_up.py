"""The dialog that sells the next level, and the medal that celebrates it."""

from dialogs.parts import arrow, board, rays
from kit.files import Picture
from kit.paint import at, both_sides, flat, line, merged, solid
from kit.palette import LEAF, LILAC, MINT, ROSE, SKY, SUN, WHITE, Tone, pale
from kit.shapes import box, circle, polar, polygon
from kit.text import caption, lettering
from kit.things import coin, gold_star
from kit.widgets import buttons, digits, plaque

PANEL = (560, 720)
LEVEL_TONES = {1: MINT, 2: SKY, 3: ROSE}


def rosette(radius, tone):
    """About the origin."""
    frill = [circle(*polar(0, 0, 0.8 * radius, angle), 0.2 * radius) for angle in range(0, 360, 24)]
    return [
        merged([circle(0, 0, 0.8 * radius), *frill], tone, shade=(0, 0), ink=min(4, radius / 12)),
        flat(circle(0, 0, 0.7 * radius), tone.dark),
        line(circle(0, 0, 0.8 * radius), WHITE, radius / 28, 0.8, dashes=(0.1, radius / 9)),
    ]


def medal():
    stars = [at(*polar(0, 0, 190 + 40 * (i % 2), 45 * i), gold_star(0, 0, 24 - 7 * (i % 2), tone), turn=45 * i)
             for i, tone in enumerate((SUN, SKY, SUN, LEAF, SUN, LILAC, SUN, ROSE))]
    return at(300, 300, rays(298), stars, rosette(124, ROSE))


def banner():
    tail = solid(polygon((8, 84), (100, 70), (100, 156), (8, 170), (40, 124), rounding=6), Tone(LILAC.dark, LILAC.dark))
    ribbon = solid("M66 40Q300 -16 534 40V138Q300 82 66 138z", LILAC, shade=(0, 10))
    return [both_sides(300, tail), ribbon, lettering("Level up!", 300, 62, 74, SUN.light)]


def assets():
    step = flat(box(48, 100, 464, 92, 46), pale(SUN.light, 0.55))
    yield Picture("bar.png", PANEL, board(PANEL, LILAC, step), plaque(280, 48, 340, 80, "Next level", ROSE))
    yield Picture("lv.png", (76, 56), lettering("Lv", 33, 28, 42))
    yield Picture("jiantou.png", (96, 76), arrow(50, 38))
    for level, tone in LEVEL_TONES.items():
        yield Picture(f"l_{level}.png", (84, 84), at(42, 42, rosette(37, tone), lettering(str(level), 0, 0, 46)))
    yield Picture("ul.png", (400, 80), caption("A new door opens!", 200, 18, 30))

    yield from buttons("enniu1.png", "enniu2.png", (280, 140), LEAF, radius=44)
    yield Picture("lu.png", (200, 48), lettering("Level up", 100, 20, 36))
    yield Picture("anniu1-jb.png", (64, 56), coin(37, 28, 25))
    yield from digits("anniu1-shuzi{}.png", (44, 54))

    yield Picture("level.png", (600, 180), banner())
    yield Picture("guang.png", (600, 600), medal())
    for digit in range(10):
        # The label overlaps its digits by 22, which moves a single one half of that to the right.
        yield Picture(f"ul_lv-dshuzi{digit}.png", (132, 150), lettering(str(digit), 55, 75, 140))
