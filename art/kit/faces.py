"""Eyes, cheeks and mouths. Each is centred on the point given."""

from .paint import at, both_sides, clip, flat, inked, line
from .palette import BERRY, INK, ROSE, WHITE
from .shapes import circle, ellipse

PUPIL = "#2E1B2C"
MOUTH = "#B83A5B"


def eye(x, y, radius, iris="#7A4A2E", look=(0, 0)):
    """A person's open eye. `look` turns it, in fractions of the radius."""
    r = radius
    ball = ellipse(0, 0, r, 1.08 * r)
    gaze = at(
        look[0] * r,
        look[1] * r,
        flat(ellipse(0, 0.06 * r, 0.76 * r, 0.86 * r), iris),
        flat(ellipse(0, 0.06 * r, 0.48 * r, 0.56 * r), PUPIL),
        flat(circle(-0.26 * r, -0.3 * r, 0.27 * r), WHITE),
        flat(circle(0.3 * r, 0.38 * r, 0.12 * r), WHITE),
    )
    lid = line(f"M{-r} {0.05 * r}A{r} {1.08 * r} 0 1 1 {r} {0.05 * r}", width=max(3, 0.2 * r))
    return at(x, y, flat(ball, WHITE), clip(ball, gaze), lid)


def bead_eye(x, y, radius):
    """The eye of a small creature or toy."""
    return [
        flat(ellipse(x, y, radius, 1.15 * radius), PUPIL),
        flat(circle(x - 0.3 * radius, y - 0.4 * radius, 0.38 * radius), WHITE),
    ]


def shut_eye(x, y, radius, happy=False, width=4):
    """Asleep or blinking; a happy one arches upwards."""
    return line(f"M{x - radius} {y}q{radius} {(-1.1 if happy else 0.9) * radius} {2 * radius} 0", width=width)


def cheek(x, y, radius):
    return flat(ellipse(x, y, radius, 0.66 * radius), BERRY.light, 0.38)


def smile(x, y, width, ink=4):
    return line(f"M{x - width / 2} {y - width / 8}q{width / 2} {width / 2} {width} 0", INK, ink)


def laugh(x, y, width, ink=4):
    """An open, happy mouth."""
    w = width / 2
    shape = f"M{-w} {-0.35 * w}Q0 {-0.1 * w} {w} {-0.35 * w}C{0.85 * w} {1.05 * w} {-0.85 * w} {1.05 * w} {-w} {-0.35 * w}z"
    tongue = clip(shape, flat(ellipse(0, 0.66 * w, 0.55 * w, 0.4 * w), ROSE.light))
    return at(x, y, inked(shape, MOUTH, ink), tongue, line(shape, width=ink))


def little_face(x, y, width, asleep=False):
    """A whole friendly face, for suns, stars, fruit and anything else that should seem alive."""
    w, ink = width / 2, min(4, max(2, width / 14))
    eyes = [
        shut_eye(side * 0.55 * w, -0.1 * w, 0.2 * w, width=ink) if asleep else bead_eye(side * 0.55 * w, -0.1 * w, 0.15 * w)
        for side in (-1, 1)
    ]
    return at(x, y, [cheek(side * 0.86 * w, 0.26 * w, 0.22 * w) for side in (-1, 1)], eyes, smile(0, 0.24 * w, 0.48 * w, ink))


def scowl(x, y, width, mouth=INK):
    """The cross face of whatever is to be avoided. On a dark thing, `mouth` is white."""
    side = [flat(circle(-11, -5, 6.5), WHITE), flat(circle(-10, -4, 3.4), PUPIL), line("M-19 -16l13 6", PUPIL, 3.5)]
    return at(x, y, both_sides(0, side), line("M-7 13q7 -7 14 0", mouth, 3), scale=width / 38)
