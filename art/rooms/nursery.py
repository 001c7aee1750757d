"""The baby-care room itself: a nursery, the cot, and the baby's giggle."""

from kit.faces import little_face
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, clip, faded, flat, gradient, limb, line, merged, solid
from kit.palette import CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import bunting, cloud, scatter, stripes, sun
from kit.shapes import blob, box, circle, crescent, ellipse, heart, polygon, star
from kit.sound import Sound, contour, hiss, mix, swell, voice

COT = (540, 940)  # The pillow is deep enough for the head on every screen: the baby lies 56 higher on the tallest.
WALL = pale(SKY.light, 0.62)
FLOOR_Y = 800


def soft(shape, tone, *pattern, shade=(4, 5)):
    return solid(shape, pale(tone, 0.25), *pattern, shade=shade, ink=0)


def teddy(x, y):
    """Sitting on (x, y)."""
    half = [soft(circle(-21, -84, 11), WOOD), flat(circle(-21, -84, 5), CREAM.dark), soft(ellipse(-26, -32, 9, 15), WOOD)]
    paws = both_sides(0, soft(ellipse(-20, -10, 13, 11), WOOD, shade=(0, 3)), flat(circle(-22, -10, 6), CREAM.light))
    buttons = ellipse(0, -61, 4, 3) + circle(-11, -70, 2.6) + circle(11, -70, 2.6)
    muzzle = [flat(ellipse(0, -58, 11, 9), CREAM.light), flat(buttons, pale(INK, 0.25))]
    bow = both_sides(0, flat(polygon((0, -41), (-14, -48), (-14, -34), rounding=3), ROSE.light))
    return at(x, y, both_sides(0, half), soft(ellipse(0, -24, 24, 24), WOOD), soft(ellipse(0, -66, 27, 24), WOOD), muzzle, paws, bow)


def stacking_rings(x, y):
    sizes = ((58, SKY), (47, LEAF), (36, SUN), (25, CORAL))
    rings = [soft(box(-w / 2, -15 * (i + 1), w, 15, 8), tone, shade=(0, 4)) for i, (w, tone) in enumerate(sizes)]
    return at(x, y, rings, soft(circle(0, -68, 9), ROSE, shade=(2, 2)))


def block(x, y):
    return at(x, y, soft(box(-22, -44, 44, 44, 8), LILAC), flat(heart(-1, -23, 12), WHITE))


def duck(x, y):
    body = merged([ellipse(0, -17, 25, 17), circle(-12, -42, 15), blob((14, -26), (31, -36), (24, -12))], SUN, shade=(2, 3), ink=0)
    beak, wing = flat(ellipse(-29, -39, 9, 5), CORAL.light), line("M-4 -18q10 10 19 -2", SUN.dark, 3)
    return at(x, y, beak, body, flat(circle(-16, -45, 2.4), pale(INK, 0.25)), wing)


def shelf(x, y, width, *toys):
    brackets = both_sides(x + width / 2, flat(polygon((x + 16, y), (x + 38, y), (x + 27, y + 30), rounding=6), WHITE))
    return [brackets, toys, solid(box(x, y, width, 13, 6), SNOW, shade=(0, 4), ink=0)]


def window(x, y):
    """Round, with a drowsy sun in it."""
    pane = circle(x, y, 68)
    view = [gradient(pane, pale(SKY.light, 0.15), pale(SKY.light, 0.6)), sun(x + 12, y - 12, 27),
            faded(0.55, little_face(x + 12, y - 11, 38, asleep=True)),
            cloud(x - 30, y + 36, 84), cloud(x + 46, y + 48, 70)]
    return [solid(circle(x, y, 80), SNOW, shade=(3, 4), ink=0), clip(pane, view)]


def nursery():
    width, height = BACKDROP
    paper = scatter(10, 20, width, 620, 72, lambda x, y: flat(star(x, y, 8), WHITE, 0.6))
    panels = [flat(box(x, 668, 44, 108, 8), CREAM.dark, 0.45) for x in range(8, width, 60)]
    boards = [line(f"M0 {y}h{width}", pale(WOOD.dark, 0.5), 2) for y in range(FLOOR_Y + 46, height, 46)]
    return [
        stripes(0, 0, width, FLOOR_Y, WALL), paper,
        flat(box(0, 640, width, 160), CREAM.light), panels, flat(box(0, 632, width, 16), WHITE),
        flat(box(0, FLOOR_Y, width, 280), pale(WOOD.light, 0.45)), boards, flat(box(0, FLOOR_Y - 8, width, 14), WHITE),
        [bunting(x, x + 240, 116, 26, 5) for x in (0, 240, 480)], window(360, 272),
        shelf(130, 372, 150, stacking_rings(170, 372), duck(246, 373)),
        shelf(440, 372, 150, teddy(486, 373), block(554, 372)),
        cloud(60, 470, 110), cloud(664, 540, 110),
    ]


def pillow():
    frill = [circle(x, y, 20) for x in range(100, 441, 34) for y in (132, 420)]
    frill += [circle(x, y, 20) for x in (84, 456) for y in range(157, 400, 34)]
    return [
        merged([box(84, 132, 372, 288), *frill], pale(ROSE, 0.55), shade=(0, 5), ink=0),
        solid(box(84, 130, 372, 290, 56), SNOW, shade=(6, 9), ink=0),
        line(box(98, 144, 342, 258, 44), pale(ROSE.light, 0.55), 3, dashes=(9, 11)),
    ]


def cot():
    """Seen from its foot, which the tray hides."""
    wood = Tone(pale(SUN.light, 0.35), pale(SUN.dark, 0.15))
    sheet = pale(LILAC.light, 0.7)
    motifs = scatter(66, 130, 420, 800, 68, lambda x, y: flat((crescent if y // 68 % 2 else star)(x, y, 11), WHITE, 0.9))
    headboard = "M22 140V76Q130 70 180 34Q270 -18 360 34Q410 70 518 76V140z"
    bumper = [
        soft(box(24, y, 42, 78, 20), MINT if i % 2 else SKY, flat(heart(48, y + 38, 7), WHITE), shade=(0, 6))
        for i, y in enumerate(range(100, 940, 72))
    ]
    side = [bumper, limb("M20 70V960", wood, 24, ink=0), solid(circle(21, 56, 20), pale(ROSE, 0.2), shade=(0, 5), ink=0)]
    hem = "M46 700Q270 724 494 700v44Q270 768 46 744z"
    checks = [line(f"M{x} 700v290", WHITE, 20, 0.3) for x in range(70, 500, 50)]
    checks += [line(f"M40 {y}h460", WHITE, 20, 0.3) for y in range(790, 990, 50)]
    blanket = [solid("M46 720H494V990H46z", pale(ROSE, 0.45), checks, shade=(0, 0), ink=0), solid(hem, SNOW, shade=(0, 6), ink=0)]
    return [
        solid(headboard, wood, shade=(0, -6), ink=0),
        flat(heart(270, 54, 22), ROSE.light), both_sides(270, flat(star(218, 62, 13) + star(180, 72, 8), WHITE)),
        solid(box(46, 96, 448, 900, 30), Tone(sheet, pale(LILAC.light, 0.45)), motifs, shade=(0, -10), ink=0),
        pillow(), at(0, -44, blanket), both_sides(270, side),
    ]


def giggle():
    """Four soft, falling chuckles and a coo. It is over well before the room plays it again."""

    def chuckle(hertz, seconds, seed):
        vowel = voice(seconds, contour(seconds, hertz, 1.09 * hertz, 0.9 * hertz), (850, 2000), vibrato=0.006)
        return mix((0, 0.07 * hiss(0.05, 900, 2600, seed) * swell(0.05, 0.02, 0.02)), (0.025, vowel))

    chuckles = [(0.135 * i, (1 - 0.12 * i) * chuckle(hertz, 0.095, i)) for i, hertz in enumerate((560, 590, 530, 480))]
    return mix(*chuckles, (0.6, 0.6 * voice(0.3, contour(0.3, 440, 540, 560, 470), (700, 1300))))


def assets():
    yield Picture("dimian.jpg", BACKDROP, nursery())
    yield Picture("chuang.png", COT, cot())
    yield Sound("babylaugh.mp3", giggle())
