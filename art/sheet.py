#!/usr/bin/python3 -B
"""Draws a contact sheet of one module's pictures: art/sheet.py screens.title title.png"""

import argparse
import io
import re
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

import catalogue
from kit.files import Picture
from kit.text import CAPTION_FONT, load_font

WIDTH, GAP, LABEL = 1500, 12, 18
TABLE, TILE = "#8D7896", "#A592AD"


def tile(picture, scale):
    """The picture on a paler ground, which shows its padding, with its name and size below."""
    scale = min(scale, (WIDTH - 2 * GAP) / picture.width, 720 / picture.height)
    image = Image.open(io.BytesIO(picture.rasterise(scale))).convert("RGBA")
    label = f"{picture.name.rsplit('/')[-1]} {picture.width}x{picture.height}"
    font = load_font(CAPTION_FONT, 12)
    card = Image.new("RGBA", (max(image.width, int(font.getlength(label)) + 1), image.height + LABEL), TABLE)
    card.paste(TILE, (0, 0, *image.size))
    card.alpha_composite(image)
    ImageDraw.Draw(card).text((0, image.height + 1), label, "white", font)
    return card


def arrange(tiles):
    places, x, y, row_height = [], GAP, GAP, 0
    for card in tiles:
        if x + card.width > WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        places.append((x, y))
        x, row_height = x + card.width + GAP, max(row_height, card.height)
    sheet = Image.new("RGB", (WIDTH, y + row_height + GAP), TABLE)
    for card, place in zip(tiles, places):
        sheet.paste(card, place)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("module", choices=catalogue.module_names(), metavar="module")
    parser.add_argument("out")
    parser.add_argument("--only", default="", help="a pattern that the names must contain")
    parser.add_argument("--scale", type=float, default=1, help="pixels to a design unit")
    options = parser.parse_args()
    pictures = [a for a in catalogue.assets_of(options.module) if isinstance(a, Picture) and re.search(options.only, a.name)]
    with ThreadPoolExecutor() as pool:
        arrange(list(pool.map(lambda picture: tile(picture, options.scale), pictures))).save(options.out)


if __name__ == "__main__":
    main()
