"""The button that buys what a dialog offers. One development scene drags it as a handle."""

from kit import glyph
from kit.palette import LEAF
from kit.widgets import buttons, worded

SIZE = (220, 96)


def assets():
    yield from buttons("wvk_ui_get_1.png", "wvk_ui_get_2.png", SIZE, LEAF, worded(SIZE, "Get", glyph.TICK))
