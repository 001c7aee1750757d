"""Fishing: a kitten in a boat, the sea below her, and what lies in it."""

from kit.faces import little_face
from kit.files import Picture
from kit.paint import at, both_sides, clip, faded, flat, glow, gradient, inked, limb, line, shine, solid
from kit.palette import BERRY, CORAL, INK, LILAC, MINT, ORANGE, ROSE, SKY, SNOW, STEEL, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import bush, cloud, sun
from kit.shapes import arc, box, circle, curve, ellipse, polygon, star
from kit.text import lettering
from kit.things import sparkle
from kit import sound
from minigames.fishing.fish import FISH, golden
from minigames.shared import hot_air_balloon, little_rainbow, time_label

FOLDER = "MiniGames/Fishing/"
WIDTH = 720  # The widest screen's. A narrower one shows the middle.
# The scene is laid out over the middle 680 units, from x = 0; the fills reach out to the picture's edges.
LEFT = (680 - WIDTH) / 2
RIGHT = 680 - LEFT
# A tall screen gets more sky rather than more sea: in deeper water each cast takes so long that the target is out of reach.
SEA_HEIGHT = 760
SKY_HEIGHT = 1422 - SEA_HEIGHT
SURFACE = "#8FDDF0"
SAND = Tone("#FBE9BE", "#F0D59C")


def seaweed(x, y, height, tone):
    def blade(lean, share):
        points = [(x + lean * i + (7 if i % 2 else -7) * (i > 0), y - share * height * i / 4) for i in range(5)]
        return curve(*points)

    return [line(blade(-7, 0.7), tone.dark, 13), line(blade(8, 0.8), tone.dark, 13), line(blade(0, 1), tone.light, 15)]


def coral(x, y, scale, colour):
    branches = "M0 0V-84M0 -22Q-34 -24 -34 -62M0 -40Q30 -42 30 -74M-30 -40Q-52 -42 -54 -56M0 -12Q48 -10 50 -42"
    return at(x, y, line(branches, colour, 15), scale=scale)


def shoal(x, y):
    minnow = ellipse(0, 0, 10, 5) + polygon((6, 0), (17, -6), (17, 6))
    return [at(x + dx, y + dy, flat(minnow, WHITE, 0.22)) for dx, dy in ((0, 0), (30, -16), (34, 14), (64, -2), (70, 28))]


def sandcastle(x, y, colour, doorway):
    towers = [box(-70, -90, 40, 90), box(30, -90, 40, 90), box(-34, -64, 68, 64), box(-20, -130, 40, 80)]
    roofs = [polygon((cx - 28, top), (cx, top - 40), (cx + 28, top), rounding=5) for cx, top in ((-50, -88), (50, -88), (0, -128))]
    holes = [box(-14, -40, 28, 60, 14), box(-56, -72, 12, 22, 6), box(44, -72, 12, 22, 6), box(-6, -112, 12, 22, 6)]
    return at(x, y, [flat(part, colour) for part in towers + roofs], flat("".join(holes), doorway))


def sea():
    """A short screen shows only the lowest 660 units, so from there up it is all one colour, that of the sky's waves."""
    floor, deep, far = SEA_HEIGHT, "#5FB4E8", "#7CC6EE"
    return [
        flat(box(LEFT, 0, WIDTH, floor), SURFACE), gradient(box(LEFT, floor - 640, WIDTH, 640), SURFACE, "#74C8EE", deep),
        [glow(x, floor - up, radius, WHITE, 0.16) for x, up, radius in ((400, 442, 200), (120, 400, 160))],
        [shoal(x, floor - up) for x, up in ((540, 562), (90, 462), (330, 302))],
        [line(circle(x, floor - up, r), WHITE, 2, 0.3) for x, up, r in ((60, 570, 7), (48, 322, 8), (640, 382, 6))],
        flat(f"M{LEFT} {floor - 210}Q90 {floor - 270} 200 {floor - 170}T440 {floor - 160}T{RIGHT} {floor - 200}V{floor}H{LEFT}z", far),
        sandcastle(470, floor - 130, far, deep),
        seaweed(36, floor - 70, 250, pale(MINT, 0)), seaweed(640, floor - 70, 220, pale(MINT, 0)),
        seaweed(250, floor - 80, 100, MINT),
        coral(116, floor - 90, 1.1, pale(ROSE.light, 0.3)), coral(570, floor - 90, 0.85, pale(LILAC.light, 0.2)),
        flat(f"M{LEFT} {floor - 112}Q160 {floor - 136} 340 {floor - 108}T{RIGHT} {floor - 118}V{floor}H{LEFT}z", SAND.light),
        flat(f"M{LEFT} {floor - 40}Q200 {floor - 70} 380 {floor - 36}T{RIGHT} {floor - 50}V{floor}H{LEFT}z", SAND.dark, 0.6),
        [bush(x, floor - up, width, pale(LILAC, 0.45)) for x, up, width in ((30, 84, 110), (660, 70, 120))],
        [flat(ellipse(40 + i * 97 % 620, floor - 14 - i * 37 % 80, 6, 3), SAND.dark) for i in range(18)],
        at(62, floor - 36, flat(star(0, 0, 22), pale(CORAL.light, 0.3)), turn=14),
    ]


def lighthouse(x, y):
    tower = polygon((-17, 0), (-11, -58), (11, -58), (17, 0))
    return at(
        x, y,
        flat(tower, WHITE), clip(tower, line("M-20 -12h40M-20 -38h40", pale(CORAL.light, 0.2), 13)),
        flat(box(-9, -72, 18, 14), SUN.light), flat(polygon((-16, -70), (0, -86), (16, -70), rounding=3), pale(CORAL.light, 0.2)),
    )


def gull(x, y, scale):
    return at(x, y, line("M-24 0q12 -14 24 4q12 -18 24 -4", WHITE, 5), scale=scale)


def sky():
    """Drawn upwards from the sea. A short screen shows only the lowest 100 units below its head-up display."""

    def waves(top, shift):
        return f"M{LEFT - shift} {top}" + "q17 12 34 0" * 23

    heights = [
        at(150, -270, faded(0.85, little_rainbow()), scale=1.7), at(540, -330, faded(0.85, hot_air_balloon())),
        cloud(570, -190, 130), faded(0.6, cloud(350, -410, 150), cloud(60, -420, 110)),
        gull(360, -270, 1), gull(412, -236, 0.75),
    ]
    horizon = [
        sun(632, -64, 21), cloud(230, -70, 80), cloud(16, -68, 84),
        flat(ellipse(110, -8, 100, 26), SAND.dark), bush(150, -24, 50), at(104, -26, lighthouse(0, 0), scale=0.85),
        flat(waves(-24, 17) + f"V0H{LEFT - 17}z", pale(SURFACE, 0.4)), flat(waves(-13, 0) + f"V0H{LEFT}z", SURFACE), line(waves(-13, 0), WHITE, 3),
    ]
    return [
        gradient(box(LEFT, 0, WIDTH, SKY_HEIGHT - 140), SKY.light, pale(SKY.light, 0.3), pale(SKY.light, 0.62)),
        at(0, SKY_HEIGHT, gradient(box(LEFT, -150, WIDTH, 150), pale(SKY.light, 0.61), pale(SUN.light, 0.75)), heights, horizon),
    ]


def kitten_head(x, y):
    ear = solid(polygon((-28, 0), (-28, -38), (-2, -22), rounding=6), ORANGE, flat("M-22 -14V-27l10 7z", ROSE.light), shade=(0, 0))
    return at(
        x, y,
        both_sides(0, ear),
        solid(ellipse(0, 0, 34, 26), ORANGE, line("M0 -26v9M-10 -25l1 7M10 -25l-1 7", ORANGE.dark, 3.5), shade=(3, 4)),
        little_face(-5, 2, 40), line("M28 2l11 -2M28 9l10 3M-32 2l-9 -2", width=2),
    )


def boat():
    """The line hangs from (2, 24), the rod's tip; the water comes up to 112, and the catch lands at x 92."""
    hull = "M34 88Q130 100 226 86C222 116 206 134 184 134H80C56 134 40 114 34 88z"
    return [
        limb("M184 92Q214 84 208 56", ORANGE, 9, 3.5),
        solid(box(134, 62, 50, 46, 18), SNOW, line("M130 78h60M130 90h60", SKY.dark, 5), shade=(3, 0)),
        kitten_head(158, 52),
        solid(polygon((72, 68), (112, 68), (108, 100), (76, 100), rounding=4), MINT, shade=(4, 0), ink=3.5),
        limb("M138 85Q76 14 5 23", WOOD, 4, 2.8), inked(circle(131, 79, 8), ORANGE.light, 3),
        solid(hull, CORAL, line("M30 98Q130 110 230 96", WHITE, 7), shade=(4, 7)),
        line(circle(178, 113, 10), INK, 12), line(circle(178, 113, 10), WHITE, 7),
        line(circle(178, 113, 10), SUN.light, 7, dashes=(2, 13.7)),
        line("M44 129q12 8 24 0t24 2t24 0t24 0t24 0t24 0t24 -2", WHITE, 5, 0.9),
    ]


def hook():
    return [
        limb("M18 14V32C18 36 28 36 28 44C28 56 8 56 7 42l4 3", STEEL, 4, 2.6),
        solid(circle(18, 12, 10), SNOW, flat(box(6, 0, 24, 12), BERRY.light), shade=(1, 2), ink=3),
    ]


def oyster(gape):
    """`gape` runs from 0, shut, to 1, with the pearl in full view."""
    lid = "M-12 0C-50 -8 -42 -34 -26 -36Q-20 -48 -8 -44Q0 -52 8 -44Q20 -48 26 -36C42 -34 50 -8 12 0z"
    ribs = "M-8 -4L-25 -34M-3 -4L-8 -42M3 -4L8 -42M8 -4L25 -34"
    dish = solid("M-38 0Q0 -10 38 0C36 24 -36 24 -38 0z", LILAC, line("M-20 4l4 12M0 4v14M20 4l-4 12", LILAC.dark, 3),
                 shade=(0, 4), ink=3.5)
    if not gape:
        return at(44, 56, dish, at(0, 6, solid(lid, LILAC, line(ribs, LILAC.dark, 3), shade=(2, 4), ink=4), scale=(1, 0.7)))
    pearl = [solid(circle(0, -6 - 4 * gape, 13), SNOW, shade=(2, 3), ink=3), sparkle(14, -24, 11 * gape, SUN.light)]
    inside = solid(lid, pale(ROSE, 0.35), line(ribs, ROSE.light, 3), shade=(2, 2), ink=3.5)
    return at(44, 56, at(0, 0, inside, scale=(1, 0.5 + 0.55 * gape)), pearl, dish)


def bubble():
    return [flat(circle(20, 20, 17), WHITE, 0.2), line(circle(20, 20, 17), WHITE, 2.5, 0.85),
            shine(arc(20, 20, 11, -80, -20), 3.5, 0.9)]


def reel():
    """A ratchet that lasts the two seconds after which the game plays it again."""
    clicks = [(i / 12, (1 if i % 3 == 0 else 0.55) * sound.marimba(620 + 70 * (i % 3), 0.05)) for i in range(24)]
    return sound.mix(*clicks, (0, 0.05 * sound.hiss(1.98, 600, 1800) * sound.swell(1.98, 0.1, 0.1)))


def assets():
    yield Picture(FOLDER + "sea.png", (WIDTH, SEA_HEIGHT), at(-LEFT, 0, sea()))
    yield Picture(FOLDER + "bg.png", (WIDTH, SKY_HEIGHT), at(-LEFT, 0, sky()))
    yield Picture(FOLDER + "chuan.png", (230, 140), boat())
    # The line grows by its own height each tick, so this height is the hook's speed. At 4, good aim misses the target.
    yield Picture(FOLDER + "xian.png", (4, 6), flat(box(0.5, 0, 3, 6), INK))
    yield Picture(FOLDER + "gou.png", (36, 58), hook())
    yield Picture(FOLDER + "pao.png", (40, 40), bubble())

    for kind, draw in enumerate(FISH, 1):
        size, scale = ((82, 56), 0.75) if kind <= 5 else ((108, 72), 1)
        yield Picture(f"{FOLDER}y{kind}.png", size, at(size[0] / 2, size[1] / 2, draw(), scale=scale))
    for kind in (11, 12):
        for frame, wag in enumerate((0, 9, 0, -9), 1):
            yield Picture(f"{FOLDER}y{kind}_{frame}.png", (108, 72), at(54, 36, golden(kind, wag)))
    for frame, gape in enumerate((0, 0.45, 1), 1):
        yield Picture(f"{FOLDER}beike{frame}.png", (88, 78), oyster(gape))

    for points, tone in ((2, SNOW), (5, SUN), (10, ROSE)):
        yield Picture(f"{FOLDER}j{points}.png", (110, 64), lettering(f"+{points}", 55, 30, 56, tone.light))
    yield time_label(FOLDER + "j5s.png", 5)
    yield sound.Sound("lagan.mp3", reel())
