"""What all three rooms draw alike. A `drawing` given to these is centred on the origin."""

from kit.files import Picture
from kit.paint import at, clip, flat, glow, inked, line, sketched, solid
from kit.palette import INK, LEAF, LILAC, SKY, SNOW, SUN, WHITE, blend, pale
from kit.shapes import arc, box, circle, polygon
from kit.things import sparkle

HINT = (200, 170)
STEP_ICON = (96, 96)  # Fits a row of the notebook and a cell of the list that pays for the visit.
TOOL_FOR_SALE = (300, 216)  # Shown at 0.7, between a dialog's title and its price.


def grid(x, y, width, height, step):
    """The lines of tiles or of a screen, as a shape."""
    uprights = "".join(f"M{x + across} {y}v{height}" for across in range(0, width + 1, step))
    return uprights + "".join(f"M{x} {y + down}h{width}" for down in range(0, height + 1, step))


def hint(name, *drawing, tone=SKY, size=HINT):
    """The bubble that shows, without words, what to do with the tool in hand. The drawing has about 170 by 140."""
    window = box(14, 14, 170, 140, 30)
    bubble = [solid(box(4, 4, 190, 162, 40), SNOW, shade=(0, 5)), flat(window, pale(tone.light, 0.72))]
    return Picture(name, size, at(0, 0, bubble, clip(window, at(99, 84, drawing)), scale=size[0] / HINT[0]))


def anyone(*drawing):
    """A patient in a hint, in shades of one soft colour, since the hint does not know who is being treated. The
    tool and the spot that it goes to keep their colours."""
    return sketched(blend(INK, LILAC.dark, 0.35), WHITE, drawing)


def hint_arrow(x, y, turn=0, scale=1):
    """The "take it there" of a hint, about 40 long. Unturned, it points right."""
    shape = polygon((-19, -7), (1, -7), (1, -17), (21, 0), (1, 17), (1, 7), (-19, 7), rounding=3)
    return at(x, y, solid(shape, LEAF, shade=(0, 3), ink=3), turn=turn, scale=scale)


def step_icon(name, *drawing, tone=SKY):
    """A tool on a pale tile. The drawing has about 84 by 84."""
    return Picture(name, STEP_ICON, flat(box(3, 3, 90, 90, 26), pale(tone.light, 0.62)), at(48, 48, drawing))


def tool_for_sale(name, *drawing):
    """A locked tool in its shop window. The drawing has about 240 by 200."""
    glints = [sparkle(x, y, radius, SUN.dark) for x, y, radius in ((24, 60, 18), (276, 44, 14), (270, 168, 20), (40, 176, 11))]
    return Picture(name, TOOL_FOR_SALE, glow(150, 108, 108, SUN.light, 0.7), glints, at(150, 108, drawing))


def target(x, y, radius):
    """The ring that says "here". It shows on every skin and every dress, whichever way up it is."""
    r = radius - 7
    dashes = "".join(arc(x, y, r, start, start + 27) for start in range(0, 360, 45))
    return [
        flat(circle(x, y, r), SUN.light, 0.45),
        line(dashes, INK, 13), line(dashes, WHITE, 7),
        inked(circle(x, y, 0.26 * r), SUN.light, 3),
    ]


def target_marker(name, side):
    """A drop marker. Its square is also the area that takes the tool."""
    return Picture(name, (side, side), target(side / 2, side / 2, side / 2))
