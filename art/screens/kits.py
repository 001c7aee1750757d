"""What the reusable kits need: the grid chooser's header and cells, the hints of the tilt and shake tools, and the language files."""

from kit import glyph
from kit.files import Data, Picture
from kit.paint import at, solid
from kit.palette import CORAL, CREAM, LILAC, SUN
from kit.shapes import arc, polar, polygon
from kit.text import lettering
from kit.things import gold_star, sparkle
from kit.widgets import button, buttons, signed

TEXTS = {
    "title": ("Little Stork Hospital", "こうのとり びょういん"),
    "start": ("Start", "はじめる"),
    "games": ("Games", "ゲーム"),
    "coins": ("Coins", "コイン"),
    "level_up": ("Level up!", "レベルアップ！"),
    "well_done": ("Well done!", "よくできました！"),
    "done": ("Done", "おわり"),
    "cancel": ("Cancel", "やめる"),
}


def header():
    edge = "M-4 -4H644V108" + "a27 20 0 0 1 -54 0" * 12 + "z"
    return [solid(edge, LILAC, shade=(0, 7), ink=3), gold_star(84, 64, 30), sparkle(132, 40, 11), sparkle(40, 88, 9)]


def tilt_hint():
    """An arrow that bends over the tool, towards the side that it pours to."""
    head = polygon(polar(150, 150, 98, -38), polar(150, 150, 146, -38), polar(150, 150, 122, -58), rounding=5)
    return glyph.sign(arc(150, 150, 122, -40, 30), head, SUN.light, 14)


def shake_hint():
    """An arrow that points both ways."""
    half = [(-10, -26), (-26, -26), (0, -58), (26, -26), (10, -26)]
    return at(30, 62, solid(polygon(*half, *[(-x, -y) for x, y in half], rounding=5), SUN, shade=(4, 3)))


def assets():
    yield Picture("ui_slt.png", (640, 132), header())
    yield Picture("ui_choose.png", (300, 96), lettering("Choose", 150, 42, 66, fit=280))
    size = (84, 88)
    yield Picture("ui_cancel.png", size, button(size, CORAL, signed(size, glyph.CLOSE)))
    yield from buttons("ui_cell1.png", "ui_cell2.png", (176, 184), CREAM, radius=48)

    yield Picture("qmvr_gj_zsjt.png", (300, 300), tilt_hint())
    yield Picture("qmvr_gj_jt_1.png", (60, 124), shake_hint())
    yield Picture("qmvr_gj_jt_2.png", (60, 124), shake_hint())

    for column, name in enumerate(("en.txt", "jp.txt")):
        yield Data(name, "".join(f'"{key}" = "{texts[column]}";\n' for key, texts in TEXTS.items()))
