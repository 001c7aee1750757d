"""Pictures that belong to no one screen."""

from cast.stork import stork_head
from kit import glyph
from kit.files import STRIP_MARGIN, STRIP_WIDTH, Picture
from kit.paint import at, flat, inked, solid
from kit.palette import CREAM, LEAF, LILAC, MINT, ROSE, SKY, SUN, WHITE
from kit.shapes import box, heart, polygon
from kit.text import lettering
from kit.things import coin, gift
from kit.widgets import button, buttons, digits


def awning():
    """The strip along the top of the rooms."""
    flaps = range(-64, 640 + 64, 64)
    return at(STRIP_MARGIN, 0, [
        solid(f"M{x} -4h64v70a32 32 0 0 1 -64 0z", CREAM if x // 64 % 2 else ROSE, shade=(0, 7), ink=3) for x in flaps
    ])


def shield():
    shape = "M0 -27Q12 -19 23 -19Q25 16 0 28Q-25 16 -23 -19Q-12 -19 0 -27z"
    return [inked(shape, WHITE), flat(heart(0, 1, 12), ROSE.dark)]


def battery():
    bolt = polygon((5, -17), (-12, 3), (-1, 3), (-5, 17), (12, -4), (1, -4))
    return [inked(box(26, -8, 9, 16, 3), WHITE), solid(box(-32, -20, 60, 40, 9), LEAF), at(-2, 0, inked(bolt, SUN.light, 3))]


def counter_digit(digit):
    """Taller than the kit's, since the hall shows its level in them at less than half size. A pale edge keeps them
    apart from what they lie on, such as the coin beside a tool's price."""
    return [lettering(digit, 0, 0, 54, CREAM.light, outline=CREAM.light, outline_width=7.2), lettering(digit, 0, 0, 54)]


def assets():
    yield Picture("icon.png", (128, 128), solid(box(3, 3, 122, 122, 30), SKY, stork_head(84, 74, 0.45)))
    yield Picture("ui_ad.png", (STRIP_WIDTH, 100), awning())
    yield Picture("jinbi.png", (60, 60), coin(30, 30, 27))
    yield Picture("common/ui_gift.png", (104, 108), gift(52, 56))
    yield Picture("common/privacy.png", (96, 96), at(10, 10, button((80, 84), MINT, at(0, 0, shield(), scale=0.85))))
    yield Picture("ui_battery_icon.png", (96, 100), button((96, 100), SKY, battery()))
    yield from buttons("common/ui_btnn_1.png", "common/ui_btnn_2.png", (96, 100), LILAC, glyph.MORE)
    for digit in range(10):
        yield Picture(f"ul_lv-shuzi{digit}.png", (36, 56), at(20.9, 28, counter_digit(str(digit)), scale=(0.74, 1)))
    yield from digits("ui_gold_{}.png", (36, 48), SUN, first_number=1)
