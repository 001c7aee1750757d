"""The garden in which the quieter games are played: a fence, a clearing in a chain of daisies, and a flower bed."""

from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, flat, gradient, line, solid
from kit.palette import CORAL, LEAF, LILAC, MINT, ROSE, SKY, STEEL, SUN, WHITE, blend, pale
from kit.scenery import bush, cloud, flower, scatter, sunburst, tree
from kit.shapes import box, circle, ellipse, polar, polygon
from minigames.common.hud import FOLDER

GRASS = pale(LEAF.light, 0.55)
STEM = pale(LEAF.dark, 0.3)
PETALS = (WHITE, pale(ROSE.light, 0.4), WHITE, pale(LILAC.light, 0.3))
CLEARING = (360, 592)  # Where the games centre their grids, whatever the screen's shape.


def beyond_the_fence():
    pickets = [flat(polygon((x, 282), (x + 12, 266), (x + 24, 282), (x + 24, 340), (x, 340), rounding=4), WHITE)
               for x in range(8, 720, 44)]
    return [
        gradient(box(0, 0, 720, 340), pale(SKY.light, 0.25), pale(SKY.light, 0.75)),
        cloud(200, 196, 130), cloud(520, 176, 104), tree(70, 330, 210, pale(LEAF, 0.4)), tree(650, 330, 190, pale(ROSE, 0.45)),
        [bush(x, 334, 170, pale(MINT, 0.1)) for x in (190, 370, 540)],
        flat(box(0, 296, 720, 10), STEEL.light), pickets,
    ]


def grass():
    def tuft(x, y):
        return line(f"M{x + y * 7 % 47} {y + x * 3 % 41}l-5 -11m9 11v-15m4 15l5 -11", pale(LEAF.light, 0.25), 3.5)

    return [
        gradient("M0 336Q360 312 720 336V1080H0z", pale(GRASS, 0.25), GRASS),
        [line(f"M-40 {y}Q360 {y - 50} 760 {y}", WHITE, 70, 0.16) for y in range(450, 1100, 160)],
        scatter(30, 400, 700, 520, 132, tuft),
    ]


def clearing(radius=238):
    """It frames even the smallest grid, and is pale enough to lie under the largest."""
    leaves = [at(0, 0, flat(ellipse(0, side * 6 - radius, 11, 5), STEM), turn=angle + 7.5 + side)
              for angle in range(0, 360, 15) for side in (-1, 1)]
    daisies = [flower(*polar(0, 0, radius, 15 * i), 17, PETALS[i % 4]) for i in range(24)]
    return at(*CLEARING, flat(circle(0, 0, radius), blend(GRASS, pale(SUN.light, 0.7), 0.8)), sunburst(0, 0, radius, opacity=0.3),
              line(circle(0, 0, radius), pale(LEAF.light, 0.3), 26), leaves, daisies)


def tulip(x, y, tone, turn=0):
    """Standing on (x, y)."""
    cup = "M-17 -92l10 10l7 -14l7 14l10 -10C24 -50 -24 -50 -17 -92z"
    return at(x, y, line("M0 0V-62", STEM, 5), both_sides(0, flat("M0 0Q-2 -34 -24 -44Q-26 -10 0 0z", STEM)),
              solid(cup, pale(tone, 0.25), shade=(5, 3), ink=0), turn=turn)


def flower_bed():
    """Low in the middle, where the games stand things on the grass."""

    def ground(x):
        return 1046 - (x - 360) ** 2 / 1300

    tones = (SUN, ROSE, LILAC, CORAL, ROSE)
    tulips = [tulip(x, ground(x) + 14 * (i % 2), tones[i % 5], i * 7 % 15 - 7) for i, x in enumerate(range(24, 720, 48))]
    mounds = [(x, ground(x) + 34) for x in range(0, 721, 72)]
    hedge = flat("".join(box(x - 50, y - 50, 100, 240, 50) for x, y in mounds), pale(LEAF.light, 0.25))
    return [tulips, hedge, [flower(x, y - 20 + 12 * (i % 2), 11, PETALS[i % 4]) for i, (x, y) in enumerate(mounds)]]


def lawn():
    strays = [flower(x, y, 13, PETALS[i]) for i, (x, y) in enumerate(((66, 430), (668, 450), (650, 790), (70, 800)))]
    return [beyond_the_fence(), grass(), strays]


def assets():
    yield Picture(FOLDER + "gamebg.png", BACKDROP, lawn(), clearing(), flower_bed())
