"""The check-up room's wall and floor. The chair hides the middle; a tall screen shows the top and loses the sides."""

from cast.stork import stork_head
from kit.faces import little_face
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, clip, faded, flat, gradient, line, solid
from kit.palette import BERRY, CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, SUN, WHITE, WOOD, pale
from kit.scenery import bunting, cloud, scatter, stripes, sun, tree
from kit.shapes import box, circle, cross, ellipse, heart, polar, polygon

FLOOR = 740


def window(x, y, width, height):
    pane = box(x, y, width, height, 22)
    view = [
        gradient(pane, pale(SKY.light, 0.3), pale(SKY.light, 0.75)), sun(x + 0.7 * width, y + 54, 22),
        cloud(x + 44, y + 92, 80), flat(ellipse(x + 30, y + height + 10, 150, 54), pale(LEAF.light, 0.35)),
        tree(x + 0.74 * width, y + height - 16, 84, pale(LEAF, 0.15)),
    ]
    curtain = f"M{x - 16} {y - 18}h58C{x + 40} {y + 60} {x + 20} {y + 100} {x} {y + 120}l8 {height - 116}h-24z"
    return [
        clip(pane, view), line(pane + f"M{x + width / 2} {y}v{height}M{x} {y + height / 2}h{width}", WHITE, 9),
        flat(box(x - 20, y + height, width + 40, 15, 7), WHITE),
        both_sides(x + width / 2, solid(curtain, pale(SUN, 0.35), ink=0)),
        line(f"M{x - 24} {y - 18}h{width + 48}", pale(WOOD.dark, 0.2), 8),
    ]


def framed(x, y, width, height, tone, *picture):
    """Centred on (x, y), as is its picture."""
    canvas = box(-width / 2, -height / 2, width, height, 12)
    return at(x, y, flat(canvas, CREAM.light), clip(canvas, picture), line(canvas, pale(tone.light, 0.2), 9))


def growing_chart():
    """From a berry to a melon: how big the baby is."""

    def fruit(x, radius, tone):
        return [flat(circle(x, 27 - radius, radius), pale(tone.light, 0.25)), flat(ellipse(x + 4, 25 - 2 * radius, 6, 3), LEAF.light)]

    return [
        line("M-74 30H74", CREAM.dark, 4),
        fruit(-58, 8, BERRY), fruit(-22, 15, SUN), fruit(36, 29, LEAF),
        faded(0.55, little_face(36, -1, 34), little_face(-22, 12, 18)),
    ]


def wall_clock(x, y):
    marks = "".join(circle(*polar(x, y, 30, angle), 2.5) for angle in range(0, 360, 30))
    hands = line(f"M{x - 13} {y - 10}L{x} {y}l17 -16", pale(INK, 0.45), 4)
    return [flat(circle(x, y, 46), pale(CORAL.light, 0.3)), flat(circle(x, y, 38), WHITE), flat(marks, pale(SKY.dark, 0.3)), hands]


def cabinet(x, y):
    """Standing on (x, y)."""

    def drawer(top):
        return [flat(box(-54, top, 108, 44, 8), pale(SKY.light, 0.6)), flat(box(-14, top + 18, 28, 8, 4), WHITE)]

    def jar(middle, tall, tone):
        lid_and_sign = box(-11, -8, 22, 10, 3) + cross(0, tall / 2, 8)
        return at(middle, -180 - tall, flat(box(-15, 0, 30, tall, 8), pale(tone.light, 0.25)), flat(lid_and_sign, WHITE))

    return at(
        x, y,
        jar(-15, 50, ROSE), jar(25, 36, LILAC),
        solid(box(-66, -176, 132, 176, 10), SNOW, ink=0), [drawer(top) for top in (-164, -112, -60)],
        flat(box(-72, -184, 144, 13, 6), pale(SKY.light, 0.25)),
    )


def pot_plant(x, y):
    """Standing on (x, y)."""
    leaf = solid("M0 0C-30 -50 -22 -104 0 -136C22 -104 30 -50 0 0z", pale(LEAF, 0.25), line("M0 0V-104", WHITE, 2.5, 0.5), ink=0)
    leaves = [at(0, -50, leaf, turn=turn, scale=scale) for turn, scale in ((-44, 0.75), (44, 0.75), (-21, 0.95), (21, 0.95), (0, 1.1))]
    clay = pale(CORAL, 0.3)
    pot = solid(polygon((-32, -56), (32, -56), (24, 0), (-24, 0), rounding=6), clay, ink=0)
    return at(x, y, leaves, pot, flat(box(-37, -64, 74, 16, 7), clay.dark))


def room():
    boards = "".join(f"M0 {y}h720" for y in (800, 870, 950, 1040))
    panels = "".join(box(x, 622, 84, 88, 10) for x in range(-42, 720, 103))
    return [
        stripes(0, 0, 720, 600, pale(MINT.light, 0.15)),
        scatter(40, 40, 720, 520, 160, lambda x, y: flat(heart(x, y, 8), WHITE, 0.5)),
        flat(box(0, 600, 720, FLOOR - 600), CREAM.light), line(panels, CREAM.dark, 3, 0.7),
        flat(box(0, 590, 720, 14), pale(MINT.dark, 0.15)),
        flat(box(0, FLOOR, 720, 1080 - FLOOR), pale(WOOD.light, 0.45)), line(boards, pale(WOOD.dark, 0.5), 3),
        flat(box(0, FLOOR - 12, 720, 16), WHITE),
        flat(ellipse(360, 850, 310, 74), pale(ROSE.light, 0.5)), line(ellipse(360, 850, 288, 60), WHITE, 4, dashes=(10, 12)),
        bunting(0, 720, 96, 54, 13),
        framed(360, 300, 170, 96, LILAC, growing_chart()),
        wall_clock(520, 240),
        framed(116, 506, 96, 108, SUN, flat(box(-50, -56, 100, 112), pale(SKY.light, 0.55)), faded(0.6, stork_head(16, 6, 0.32))),
        window(536, 350, 150, 190),
        cabinet(636, 790), pot_plant(96, 776),
    ]


def assets():
    yield Picture("jianchashi.jpg", BACKDROP, room())
