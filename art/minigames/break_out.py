"""Break-out: a flying saucer bats a ball at a wall of bricks, far out among the planets."""

from kit import glyph
from kit.faces import little_face
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, faded, flat, gradient, inked, line, shine, solid
from kit.palette import BERRY, CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SUN, WHITE, Tone, pale
from kit.scenery import scatter
from kit.shapes import arc, box, circle, ellipse, heart, polygon, star
from kit.things import sparkle
from minigames.shared import rocket

FOLDER = "MiniGames/BreakOut/"
BRICK = (48, 24)
BAR = (640, 16)  # As long as twelve bricks and the two side walls, which are this bar at twice the thickness.

# Each colour of brick has a mark of its own.
BRICKS = (
    (ROSE, heart(0, 0, 6.5)),
    (SUN, star(0, 0.5, 8)),
    (LEAF, circle(-10, 0, 3) + circle(0, 0, 3) + circle(10, 0, 3)),
    (SKY, polygon((-9, 0), (0, -6.5), (9, 0), (0, 6.5), rounding=1.5)),
    (CORAL, box(-11, -2.5, 22, 5, 3)),
)


def brick(x, y, scale=1, variant=0):
    """Centred on (x, y); 48 by 24."""
    tone, mark = BRICKS[variant]
    return at(
        x, y, solid(box(-22.5, -10.5, 45, 21, 6), tone, at(0, -1, flat(mark, WHITE, 0.85)), shade=(2, 3), ink=2.5),
        scale=scale,
    )


def ball(x, y, scale=1):
    """Centred on (x, y); 24 across."""
    return at(x, y, solid(circle(0, 0, 10.4), BERRY, flat(star(0, 0, 7), WHITE), shade=(2, 2), ink=3), scale=scale)


def paddle(x, y, scale=1):
    """Centred on (x, y); 152 by 36, and flat on top, where the ball bounces."""
    hull = "M-62 -16H62C80 -16 76 4 58 8Q30 16 0 16T-58 8C-76 4 -80 -16 -62 -16z"
    lamps = both_sides(0, [inked(circle(lx, -3, 4.5), tone.light, 2) for lx, tone in ((-56, SUN), (-38, ROSE))])
    return at(
        x, y, solid(hull, MINT, shade=(2, 5), ink=3.5), shine("M-62 -11.5h34", 2.5), lamps, little_face(0, -2, 40),
        scale=scale,
    )


def bubble(tone, *contents):
    """A falling prize, on a canvas of 64 by 64."""
    return at(32, 32, solid(circle(0, 0, 29), pale(tone, 0.3), shade=(3, 4), ink=3), shine(arc(0, 0, 23, -70, -30), 3), contents)


def bar():
    """It tiles end to end: the walls are laid from it as long as they need to be."""
    width, height = BAR
    lights = [flat(box(x, 6, 16, 4, 1), pale(SUN.light, 0.3)) for x in range(8, width, 32)]
    return [
        flat(box(0, 0, width, height), INK), flat(box(0, 1.5, width, 13), LILAC.dark),
        flat(box(0, 1.5, width, 3), LILAC.light), lights,
    ]


def planet(x, y, radius, tone, ringed=False):
    r = radius
    bands = line(f"M{-r} {-0.45 * r}H{r}M{-r} {0.1 * r}H{r}", WHITE, 0.16 * r, 0.3)
    globe = solid(circle(0, 0, r), pale(tone, 0.35), bands, shade=(0.14 * r, 0.14 * r), ink=0)
    far, near = (line(f"M{-1.7 * r} 0a{1.7 * r} {0.45 * r} 0 0 {side} {3.4 * r} 0", CREAM.light, 0.16 * r) for side in (1, 0))
    return at(x, y, ringed and far, globe, ringed and near, turn=-18)


def space():
    dust = scatter(20, 20, 700, 940, 116, lambda x, y: sparkle(x + y * 7 % 53, y + x * 5 % 61, 4 + (x + y) % 7))
    comet = at(470, 700, flat("M0 -11L130 -2V2L0 11z", WHITE, 0.4), flat(star(0, 0, 19), pale(SUN.light, 0.4)), turn=-28)
    ground = Tone(pale(LILAC.light, 0.7), pale(LILAC.light, 0.45))
    craters = [
        solid(ellipse(x, y, r, 0.32 * r), Tone(ground.dark, pale(LILAC.light, 0.25)), shade=(0, -4), ink=0)
        for x, y, r in ((170, 985, 40), (330, 950, 26), (500, 975, 46), (620, 1020, 28), (360, 1035, 36))
    ]
    return [
        gradient(box(0, 0, *BACKDROP), "#B4B4F0", "#CDC2F6", pale(ROSE.light, 0.6)),
        faded(0.7, dust),
        faded(0.8, planet(230, 770, 46, CORAL, ringed=True), planet(540, 830, 24, SKY), planet(520, 420, 58, MINT), comet),
        flat(ellipse(360, 1130, 560, 220), ground.light), craters,
    ]


def assets():
    yield Picture(FOLDER + "bj.png", BACKDROP, space())
    yield Picture(FOLDER + "tiao.png", BAR, bar())
    yield Picture(FOLDER + "hengtiao.png", (152, 36), paddle(76, 18))
    yield Picture(FOLDER + "qiu.png", (24, 24), ball(12, 12))
    for variant in range(len(BRICKS)):
        yield Picture(f"{FOLDER}zhuankuai{variant + 1}.png", BRICK, brick(24, 12, variant=variant))
    yield Picture(FOLDER + "daoju1.png", (64, 64), bubble(SUN, rocket(0, 0, 0.62, 35)))
    yield Picture(FOLDER + "daoju2.png", (48, 80), rocket(24, 40))
    yield Picture(FOLDER + "daoju3.png", (64, 64), bubble(LEAF, ball(8, 5, 1.15), at(-12, -5, glyph.PLUS, scale=0.36)))
