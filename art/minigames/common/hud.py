"""What lies over every game: the head-up display, the count-down and the tapping finger."""

from kit import glyph
from kit.files import STRIP_MARGIN, STRIP_WIDTH, Picture
from kit.paint import at, both_sides, flat, gradient, inked, limb, line, solid
from kit.palette import BERRY, CORAL, CREAM, INK, LEAF, LILAC, SKY, SUN, WHITE, WOOD, pale
from kit.scenery import bunting, scatter, sunburst
from kit.shapes import box, circle, polygon, star
from kit.text import lettering
from kit.things import gold_star, pointing_hand
from kit.widgets import button, digits, signed
from kit.sound import Sound, bell, marimba, mix, pitch, run

FOLDER = "MiniGames/UICommon/"
COUNT_STEPS = (("daojishi_3", "3", CORAL, 190), ("daojishi_2", "2", SUN, 190), ("daojishi_1", "1", SKY, 190),
               ("GO", "Go!", LEAF, 110))


def marquee():
    stars = scatter(-48, 14, 768, 80, 64, lambda x, y: flat(star(x, y, 8), WHITE, 0.4))
    return at(STRIP_MARGIN, 0, gradient(box(-40, 0, 720, 100), LILAC.light, pale(LILAC.light, 0.3)), stars,
              [bunting(x, x + 320, 14, 28, 7, ink=3) for x in (-320, 0, 320, 640)])


def lamp_rail(y):
    """The rim of a bar as wide as the widest window, 16 high, with a row of fairground lamps."""
    return at(STRIP_MARGIN, 0, inked(box(-48, y, 736, 16), LILAC.dark, 3),
              [flat(circle(x, y + 8, 4), pale(SUN.light, 0.3)) for x in range(-48, 700, 32)])


def score_bar():
    """Its lowest 18 units are left clear, for the target to hang in and for games that reach up to it."""
    return at(STRIP_MARGIN, 0, flat(box(-40, 0, 720, 98), INK, 0.12), flat(box(-40, 0, 720, 86), CREAM.light),
              line("M-40 1.5H680", width=3), inked(box(-48, 84, 736, 8), LILAC.light, 3))


def alarm_clock(x, y):
    bells = both_sides(0, at(-19, -23, inked("M-11 3a11 11 0 0 1 22 0z", SUN.light, 3), turn=-38), line("M-15 21l-6 8"))
    return at(x, y, bells, solid(circle(0, 1, 26), CORAL, shade=(2, 3), ink=3.5), inked(circle(0, 1, 18), WHITE, 2.5),
              line("M0 -10V1l8 5", width=3.5))


def crown(x, y):
    shape = polygon((-15, 13), (-19, -11), (-8, -1), (0, -16), (8, -1), (19, -11), (15, 13), rounding=2)
    return at(x, y, solid(shape, SUN, shade=(2, 3), ink=3), flat(circle(0, 5, 3.5), BERRY.light))


def goal_flag(x, y, scale=1):
    """About 36 by 44."""
    cloth = solid("M-12 -19Q-2 -24 4 -17T18 -16V2Q10 6 4 0T-12 -1z", CORAL, shade=(1, 3), ink=3)
    return at(x, y, cloth, limb("M-13 -19V18", WOOD, 3, 2), scale=scale)


def heading(x, y, icon, word):
    """A small sign and its word, about 124 by 44 around (x, y)."""
    return at(x, y, at(-44, 0, icon), lettering(word, 16, 0, 28, INK, outline=None, fit=76))


SCORE_HEADING = heading(0, 0, gold_star(0, 1, 19), "Score")
BEST_HEADING = heading(0, 0, crown(0, 0), "Best")


def count_step(words, tone, size):
    burst = solid(star(130, 130, 128, 12, 0.84), tone, sunburst(130, 130, 130), shade=(6, 8), ink=5)
    return [burst, lettering(words, 130, 134, size, tone.dark, outline_width=7),
            lettering(words, 130, 126, size, outline_width=7)]


def tap_rings(x, y, colour=WHITE, scale=1):
    """Where a finger comes down."""
    return at(x, y, line(circle(0, 0, 24), colour, 6), line(circle(0, 0, 41), colour, 4, 0.65), scale=scale)


def edge_buttons(normal, pressed, size, margin, tone, *face, radius=1000):
    """A button with clear room to its left and right, for layouts that push its canvas against an edge."""
    key = (size[0] - 2 * margin, size[1])
    return [
        Picture(FOLDER + name, size, at(margin, 0, button(key, tone, face, pressed=down, radius=radius)))
        for name, down in ((normal, False), (pressed, True))
    ]


def assets():
    yield Picture(FOLDER + "ui_ad.png", (STRIP_WIDTH, 100), marquee())
    yield Picture(FOLDER + "gamebar1.png", (STRIP_WIDTH, 110), score_bar())
    yield from edge_buttons("pause1.png", "pause2.png", (100, 80), 12, SKY, signed((76, 76), glyph.PAUSE))
    yield Picture(FOLDER + "clock.png", (84, 72), alarm_clock(48, 36))
    yield Picture(FOLDER + "sc.png", (128, 44), at(64, 22, SCORE_HEADING))
    yield Picture(FOLDER + "hs.png", (128, 44), at(64, 22, BEST_HEADING))
    yield Picture(FOLDER + "targetbar.png", (280, 96), solid(box(3, 26, 274, 62, 31), CREAM, shade=(0, 5)),
                  both_sides(140, goal_flag(38, 56)))
    yield from digits(FOLDER + "time_{}.png", (32, 42))

    for name, words, tone, size in COUNT_STEPS:
        yield Picture(f"{FOLDER}{name}.png", (260, 260), count_step(words, tone, size))
    yield Picture(FOLDER + "shouzhi1.png", (240, 280), tap_rings(96, 76, scale=1.2), pointing_hand(98, 84, 1.6, -8))
    yield Picture(FOLDER + "shouzhi2.png", (240, 280), tap_rings(96, 76, scale=1.5), pointing_hand(96, 76, 1.54, -8))

    yield Sound("Common_countdown.mp3", marimba(pitch("G5"), 0.35))
    yield Sound("Common_countdown_go.mp3", mix((0, run(marimba, "C5 E5 G5", 0.05)), (0.15, bell(pitch("C6"), 0.7))))
    yield Sound("counter.mp3", marimba(pitch("D6"), 0.12))
