"""Pieces of backgrounds. They are pale and have no ink, so that what can be touched stands out."""

import math

from .paint import at, clip, flat, glow, inked, line, merged
from .palette import CORAL, INK, LEAF, MINT, ROSE, SKY, SNOW, SUN, WHITE, WOOD, pale
from .shapes import box, circle, polar, polygon

FLAG_TONES = (ROSE, SUN, MINT, SKY, CORAL)


def cloud(x, y, width, tone=SNOW, ink=0):
    """Centred on (x, y), and a little over half as high as it is wide."""
    u = width / 100
    puffs = [circle(x - 20 * u, y - 2 * u, 19 * u), circle(x + 8 * u, y - 6 * u, 24 * u), circle(x + 30 * u, y + 7 * u, 16 * u)]
    return merged([box(x - 50 * u, y + 2 * u, 100 * u, 26 * u, 13 * u), *puffs], tone, shade=(2 * u, 4 * u), ink=ink)


def sun(x, y, radius):
    rays = [at(x, y, line(f"M0 {-1.3 * radius}v{-0.28 * radius}", pale(SUN.light, 0.25), radius / 6), turn=a) for a in range(0, 360, 36)]
    return [glow(x, y, 2.3 * radius, pale(SUN.light, 0.6), 0.7), rays, flat(circle(x, y, radius), pale(SUN.light, 0.15))]


def wedges(x, y, radius, count=12):
    """The shape of a wheel of rays."""
    half = 90 / count
    angles = (i * 360 / count for i in range(count))
    return "".join(polygon((x, y), polar(x, y, radius, a - half), polar(x, y, radius, a + half)) for a in angles)


def sunburst(x, y, radius, colour=WHITE, opacity=0.25, count=12):
    return flat(wedges(x, y, radius, count), colour, opacity)


def bush(x, y, width, tone=pale(LEAF, 0.2)):
    """Standing on (x, y)."""
    return cloud(x, y - 0.28 * width, width, tone)


def tree(x, y, height, tone=pale(LEAF, 0.2)):
    """Standing on (x, y)."""
    u = height / 100
    crown = [circle(x + dx * u, y - up * u, r * u) for dx, up, r in ((0, 74, 26), (-19, 52, 21), (19, 52, 21), (0, 50, 20))]
    return [flat(box(x - 5 * u, y - 40 * u, 10 * u, 40 * u, 3 * u), pale(WOOD.dark, 0.2)), merged(crown, tone, shade=(4 * u, 5 * u), ink=0)]


def flower(x, y, radius, colour=WHITE):
    petals = "".join(circle(*polar(x, y, 0.6 * radius, angle), 0.42 * radius) for angle in range(0, 360, 72))
    return [flat(petals, colour), flat(circle(x, y, 0.34 * radius), SUN.light)]


def bunting(left, right, y, sag, count, ink=0):
    """A string of little flags that hangs from the height y at both ends."""
    flags = []
    for i in range(count):
        along = (i + 0.5) / count
        shape, colour = polygon((-17, 0), (17, 0), (0, 38), rounding=4), FLAG_TONES[i % len(FLAG_TONES)].light
        flag = inked(shape, colour, ink) if ink else flat(shape, pale(colour, 0.25))
        slope = math.degrees(math.atan2(4 * sag * (1 - 2 * along), right - left))
        flags.append(at(left + along * (right - left), y + 4 * sag * along * (1 - along), flag, turn=slope))
    return [line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK if ink else WHITE, 3), flags]


def stripes(x, y, width, height, colour, period=80):
    """Wallpaper."""
    bands = "".join(box(left, y, period / 2, height) for left in range(int(x + period / 4), int(x + width), period))
    return [flat(box(x, y, width, height), colour), clip(box(x, y, width, height), flat(bands, WHITE, 0.22))]


def scatter(x, y, width, height, step, motif):
    """`motif(x, y)` repeated over an area, with every other row shifted by half a step."""
    return [
        motif(x + column * step + (row % 2) * step / 2, y + row * step)
        for row in range(int(height / step) + 1)
        for column in range(int(width / step) + 1)
    ]
