"""Small things that turn up all over the game. Each is centred on the point given."""

from .paint import at, both_sides, flat, inked, limb, line, merged, shine, solid
from .palette import INK, ROSE, SKINS, STEEL, SUN, WHITE, pale
from .shapes import arc, box, circle, heart, star


def _ink_for(radius):
    return min(4, max(2, radius / 6))


def coin(x, y, radius):
    r = radius
    return [
        solid(circle(x, y, r), SUN, shade=(0.1 * r, 0.12 * r), ink=_ink_for(r)),
        line(circle(x, y, 0.7 * r), SUN.dark, 0.09 * r),
        flat(star(x, y + 0.02 * r, 0.56 * r), pale(SUN.light, 0.7)),
        line(star(x, y + 0.02 * r, 0.56 * r), SUN.dark, 0.07 * r),
    ]


def gold_star(x, y, radius, tone=SUN):
    return solid(star(x, y, radius), tone, shade=(0.1 * radius, 0.12 * radius), ink=_ink_for(radius))


def love_heart(x, y, radius, tone=ROSE):
    r = radius
    return [
        solid(heart(x, y, r), tone, shade=(0.12 * r, 0.14 * r), ink=_ink_for(r)),
        shine(arc(x - 0.44 * r, y - 0.28 * r, 0.3 * r, -85, -10), 0.13 * r),
    ]


def sparkle(x, y, radius, colour=WHITE):
    r = radius
    return flat(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}z", colour)


def padlock(x, y, scale=1):
    """About 56 by 70."""
    keyhole = [flat(circle(0, 9, 6), INK), line("M0 10v11", width=5)]
    return at(x, y, limb("M-15 -4v-10a15 15 0 0 1 30 0v10", STEEL, 7), solid(box(-26, -6, 52, 40, 10), SUN), keyhole, scale=scale)


def gift(x, y, scale=1, tone=ROSE):
    """About 92 by 100."""
    bow = both_sides(0, solid("M0 -24C-8 -50 -34 -52 -32 -34C-31 -24 -14 -22 0 -24z", SUN, shade=(0, 4)))
    return at(
        x, y, bow,
        solid(box(-38, -8, 76, 55, 9), tone, flat(box(-40, -8, 80, 11), tone.dark)),
        solid(box(-44, -25, 88, 22, 7), tone, shade=(3, 4)),
        inked(box(-8, -25, 16, 72), SUN.light),
        shine("M-35 -17h14", 4),
        scale=scale,
    )


def pointing_hand(x, y, scale=1, turn=0, tone=SKINS[0]):
    """The hand of every hint, about 76 by 112. Here (x, y) is the tip of the finger, which points up."""
    fingers = [box(-10, 0, 21, 70, 11), box(9, 34, 18, 40, 9), box(24, 39, 17, 38, 9), box(37, 46, 16, 36, 8)]
    palm = ["M-10 54h63v20q0 18 -12 26h-40q-10 -6 -14 -14l-15 -24c-5 -11 7 -18 14 -9l4 6z"]
    creases = line("M11 40v16M26 44v13M39 50v10", INK, 2.5)
    return at(x, y, merged(fingers + palm, tone, shade=(3, 3), ink=3.5), creases, inked(box(-4, 96, 50, 15, 6), WHITE), scale=scale, turn=turn)
