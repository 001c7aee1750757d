"""Words: Cherry Bomb for lettering, Quicksand Bold for small print. Both are centred on the point given."""

import functools
import subprocess
from xml.sax.saxutils import escape

from PIL import ImageFont

from .palette import INK, WHITE

LETTERING_FONT = "Cherry Bomb"
CAPTION_FONT = "Quicksand:bold"


@functools.cache
def font_file(font):
    found = subprocess.run(["fc-list", "-f", "%{file}\n", font], capture_output=True, text=True, check=True).stdout
    if not found:
        raise SystemExit(f"The font {font} is not installed")
    return min(found.splitlines())


@functools.cache
def load_font(font, size):
    return ImageFont.truetype(font_file(font), size)


def text_width(words, size, font=LETTERING_FONT):
    return load_font(font, 200).getlength(words) * size / 200


def lettering(words, x, y, size, colour=WHITE, *, fit=None, outline=INK, outline_width=None):
    """Outlined display letters. With `fit`, they shrink until they are no wider than that."""
    size = _fitted(words, size, fit, LETTERING_FONT)
    width = 2 * (outline_width or min(max(size * 0.085, 2.5), 6))
    stroke = f' stroke="{outline}" stroke-width="{width:g}" stroke-linejoin="round" paint-order="stroke"' if outline else ""
    return _text(words, x, y + 0.36 * size, size, f'font-family="Cherry Bomb" fill="{colour}"{stroke}')


def caption(words, x, y, size=28, colour=INK, *, fit=None):
    size = _fitted(words, size, fit, CAPTION_FONT)
    return _text(words, x, y + 0.35 * size, size, f'font-family="Quicksand" font-weight="bold" fill="{colour}"')


def _fitted(words, size, fit, font):
    return min(size, size * fit / text_width(words, size, font)) if fit else size


def _text(words, x, baseline, size, style):
    return f'<text x="{x:g}" y="{baseline:g}" font-size="{size:g}" text-anchor="middle" {style}>{escape(words)}</text>'
