"""The badge of our page of games, and the offer to put a shortcut to it on the home screen."""

from kit import glyph
from kit.files import Picture
from kit.paint import at, flat, inked, line, shine, solid
from kit.palette import CORAL, INK, LEAF, LILAC, ROSE, SKY, SUN, WHITE, pale
from kit.shapes import box, circle, ellipse
from kit.text import caption, lettering
from kit.things import sparkle
from kit.widgets import button, buttons, panel, plaque, signed, worded

WORD = "MOREGAMES"


def balloons():
    """The portal's emblem, about 80 across."""
    bunch = ((-20, -4, -16, SUN), (20, -4, 16, LEAF), (0, -14, 0, ROSE))
    return [
        [line(f"M{x * 0.8} {y + 16}L0 36", width=2.5) for x, y, _, _ in bunch],
        [at(x, y, solid(ellipse(0, 0, 16, 19), tone, shade=(3, 3), ink=3), shine("M-9 -5q1 -6 6 -8", 3), turn=turn) for x, y, turn, tone in bunch],
    ]


def phone(*screen):
    """About 130 by 200."""
    return [solid(box(-64, -100, 128, 200, 24), LILAC), inked(box(-52, -82, 104, 156, 10), pale(SKY.light, 0.6), 3), flat(circle(0, 87, 6), WHITE), screen]


def app_icon(x, y, size):
    return at(x, y, solid(box(-50, -50, 100, 100, 26), SKY), balloons(), scale=size / 100)


def offer():
    others = [flat(box(x, y, 34, 34, 9), tone.light) for x, y, tone in ((-40, -70, ROSE), (6, -70, SUN), (-40, -22, LEAF), (6, 26, CORAL), (-40, 26, LILAC))]
    slot = line(box(6, -22, 34, 34, 9), INK, 3, dashes=(5, 7))
    return [
        panel(0, 44, 540, 556),
        plaque(270, 50, 340, 88, "More fun!"),
        app_icon(150, 232, 120),
        at(384, 232, phone(others, slot)),
        at(264, 232, glyph.sign("M-24 0h44M4 -17l18 17l-18 17", colour=SUN.light)),
        [sparkle(x, y, r, SUN.light) for x, y, r in ((84, 152, 16), (218, 156, 11), (92, 312, 11))],
        caption("Add our games to your screen?", 270, 372, 28, fit=440),
    ]


def assets():
    tones = (ROSE, SUN, LEAF, SKY)
    for i, letter in enumerate(WORD):
        # The badge stands the letters on an arc as long as their widths, so narrow, upright letters keep the word to
        # its top, where it can be read. All are of one size; the last letter of the first word has a wider canvas,
        # which makes the gap between the words.
        width, colour = (28 if i == 3 else 22), tones[i % len(tones)].light if i < 4 else WHITE
        yield Picture(f"zenqo/{i + 1}.png", (width, 36), at(11, 18, lettering(letter, 0, 0, 25, colour), scale=(0.76, 1)))
    for name, pressed in (("zenqo/ui_start.png", False), ("zenqo/ui_start1.png", True)):
        yield Picture(name, (160, 160), at(22, 22, button((116, 122), SKY, balloons(), pressed=pressed)))

    small = (84, 88)
    yield Picture("shortcut/add_2_screen.png", small, button(small, CORAL, at(0, 0, phone(), scale=0.28), at(0, 0, glyph.sign("M0 -8v14M-7 -1h14", colour=LEAF.light, width=4))))
    yield Picture("shortcut/ui_tkt.png", (540, 600), offer())
    yield Picture("shortcut/ui_gb.png", small, button(small, CORAL, signed(small, glyph.CLOSE)))
    yield from buttons("shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png", (240, 104), LEAF, worded((240, 104), "OK", glyph.TICK))
