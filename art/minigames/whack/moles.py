"""The moles who pop out of the lawn with something to offer, and their holes."""

from kit import *

VELVET = Tone("#B08C9E", "#8F6B80")
EARTH = Tone("#CE9A68", "#AE7848")


def mole(x, y, *held, scale=1, tone=VELVET):
    """Centred on (x, y); about 112 by 136. `held` is drawn about the point between her paws, and fits a radius of 30."""
    body = "M-50 52V-12C-50 -84 50 -84 50 -12V52Q0 74 -50 52z"
    face = [
        both_sides(0, bead_eye(-19, -32, 5.5), cheek(-32, -16, 8), line("M-22 -14l-18 -3M-22 -9l-16 5", width=2)),
        flat(ellipse(0, -14, 19, 14), CREAM.light), inked(box(-5, -10, 10, 10, 2), WHITE, 2), smile(0, -11, 20, 2.5),
        inked(ellipse(0, -22, 9, 6.5), ROSE.light, 2.5),
    ]
    paw = [solid(ellipse(-36, 32, 13, 11), pale(ROSE, 0.45), shade=(1, 2), ink=3), line("M-31 28h6M-31 35h6", width=2)]
    return at(
        x, y, solid(body, tone, flat(ellipse(0, 42, 32, 34), pale(tone.light, 0.5))), shine("M-36 -40q6 -14 18 -18", 4, 0.4),
        face, at(0, 34, held), both_sides(0, paw), scale=scale,
    )


def hole(x, y, scale=1):
    """The mound and its dark opening, which is centred on (x, y); about 184 by 84."""
    return at(x, y, solid(ellipse(0, 8, 90, 40), EARTH), inked(ellipse(0, 0, 66, 22), "#6E4650", 3), scale=scale)


def hole_rim(x, y, scale=1):
    """The near half of the same mound, to be drawn over whoever is in the hole."""
    rim = "M-66 0A66 22 0 0 0 66 0H88.2A90 40 0 1 1 -88.2 0z"
    pebbles = [flat(ellipse(px, py, 6, 3.5), EARTH.dark) for px, py in ((-58, 27), (-16, 35), (34, 32), (68, 18))]
    return at(x, y, clip(rim, hole(0, 0)), line("M-66 0A66 22 0 0 0 66 0", width=3), line("M88.2 0A90 40 0 1 1 -88.2 0"), pebbles,
              scale=scale)
