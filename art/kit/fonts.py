"""Fonts that the game sets text in while it runs."""

from pathlib import Path, PurePosixPath

from .files import Data, Picture
from .palette import WHITE
from .text import font_file, lettering, text_width


def outline_font(name, font):
    """One of the system's fonts, under the name that the game asks for."""
    return Data(name, Path(font_file(font)).read_bytes())


def bitmap_font(name, characters, size, colour=WHITE):
    """A .fnt file and its sheet, in the game's lettering. All measures are design units."""
    margin, height = round(size * 0.14), 2 * round(size * 0.62)
    sheet_name = PurePosixPath(name).with_suffix(".png")
    lines, glyphs, left = [f"common lineHeight={height} pages=1", f'page id=0 file="{sheet_name.name}"'], [], 0
    for letter in characters:
        advance = round(text_width(letter, size) + margin / 2)
        width = advance + 2 * margin
        lines.append(
            f"char id={ord(letter)} x={left} y=0 width={width} height={height} xoffset={-margin} yoffset=0 xadvance={advance}"
        )
        glyphs.append(lettering(letter, left + width / 2, height / 2, size, colour))
        left += width
    return [Data(name, "\n".join(lines) + "\n"), Picture(str(sheet_name), (left + left % 2, height), glyphs)]
