"""What the engine's system-font labels are set in."""

from kit.fonts import outline_font
from kit.text import CAPTION_FONT


def assets():
    yield outline_font("fonts/system.ttf", CAPTION_FONT)
    yield outline_font("fonts/fallback.ttc", "WenQuanYi Micro Hei")
